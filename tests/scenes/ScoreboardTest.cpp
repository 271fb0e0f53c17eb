// Whole innings of the bot in the real batting scene under the real menu root: every
// scored ball shows on the scoreboard as the trace reports it, and the innings ends
// decided with its result screen after the right delay.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "app/BattingBot.h"
#include "app/MatchSetup.h"
#include "engine/core/Random.h"
#include "engine/core/Trace.h"
#include "game/core/Constants.h"
#include "game/core/PrefKeys.h"
#include "game/modes/HudManager.h"
#include "game/ui/MenuManager.h"
#include "game/ui/ScreenManager.h"
#include "tests/support/MatchWorld.h"
#include "tests/support/TestWorld.h"

namespace {

// Lets a bot bat an innings and compares the scoreboard with the trace as it goes. Each Case picks
// a mode, a target and a random seed, and the one parameterized test sets the HUD up for that
// mode, then steps frames until the world asks to quit. New trace lines are read right after the
// frame that wrote them, while the labels still show that ball. What the trace says about the
// decision and the result screen is kept and checked after the loop.
struct Case {
    const char* mode;
    int target;
    uint64_t seed;
};

class Scoreboard : public ::testing::TestWithParam<Case> {};

std::string Text(const engine::Ref<engine::Text>& label) { return label ? label->text : "<none>"; }

TEST_P(Scoreboard, EveryScoredBallShowsAsTracedAndTheInningsEndsDecided) {
    const Case c = GetParam();
    testing_support::TestWorld t;
    // Seeded before the match is built, so draws from this generator during the set-up follow from
    // the Case as well.
    engine::Random::Seed(c.seed);
    engine::Trace::OpenMemory();
    t.prefs.SetInt(PrefKeys::TutorialManager, 5);
    app::SetUpInnings(c.mode, std::nullopt, c.target);
    testing_support::BuildMatch(t);
    HudManager& hud = *MenuManager::instance->_hudManager;
    const bool challenge = std::string(c.mode) == "Chellenges";
    if (challenge) {
        hud.SetTarget(c.target);
        hud.HudUIChellenges();
    } else {
        hud.HudUIFiveOvers();
        Constants::totalTarget = c.target;
        hud.SetTargetRunsFiveOversMatch(c.target);
    }
    auto& bot = t.Object("Batting Bot").AddComponent<app::BattingBot>();
    bot.skill = 0.7f;
    bot.balls = Constants::totalBalls;

    // Index of the first unread trace line. It lives outside the frame loop, so no line is checked
    // twice.
    size_t seen = 0;
    int scored = 0;
    std::string status;
    // -1 stands for not seen yet; the check on shownAt at the end relies on it.
    double decidedAt = -1, shownAt = -1;
    int scheduledScreen = -1;
    float scheduledDelay = 0;
    // A cap of 108000 frames, so an innings that never finishes fails the quit check below instead
    // of hanging.
    for (int frame = 0; frame < 60 * 60 * 30 && !t.world.quitRequested(); ++frame) {
        t.Frames(1);
        const auto& lines = engine::Trace::Lines();
        for (; seen < lines.size(); ++seen) {
            const auto j = nlohmann::json::parse(lines[seen]);
            const std::string ev = j["ev"];
            if (ev == "score") {
                ++scored;
                const int runs = j["runs"], total = j["totalRuns"], ball = j["ballNumber"];
                SCOPED_TRACE("ball " + std::to_string(ball));
                if (challenge) {
                    ASSERT_GE(ball, 1);
                    ASSERT_LE(ball, 6);
                    // Balls count from 1 and labels from 0, so ball 6 is label 5; the asserts
                    // above keep the index in range.
                    EXPECT_EQ(Text(hud.ballScore[static_cast<size_t>(ball - 1)]), std::to_string(runs));
                    EXPECT_EQ(Text(hud.totalRun), std::to_string(total) + "/0");
                } else {
                    EXPECT_EQ(Text(hud.fiveOversTotalRuns), std::to_string(total) + "/0");
                    // Ball 6 reads "OVERS: 1.0" and ball 8 reads "OVERS: 1.2".
                    EXPECT_EQ(Text(hud.ballsCountFiveOvers),
                              "OVERS: " + std::to_string(ball / 6) + "." + std::to_string(ball % 6));
                }
            } else if (ev == "status") {
                EXPECT_TRUE(status.empty()) << "decided twice";
                status = j["status"];
                decidedAt = j["t"];
            } else if (ev == "screen_scheduled") {
                scheduledScreen = j["id"];
                scheduledDelay = j["delay"];
            } else if (ev == "screen" && j["shown"] == true && j["id"] == scheduledScreen) {
                shownAt = j["t"];
            }
        }
    }
    engine::Trace::Close();
    EXPECT_TRUE(t.world.quitRequested());
    EXPECT_GE(scored, 1);
    ASSERT_FALSE(status.empty()) << "the innings was never decided";
    const bool won = status == "won";
    const int winScreen = challenge ? 5 : 15;
    EXPECT_EQ(scheduledScreen, won ? winScreen : 3);
    // Only "lost" waits 5 seconds; "won" and any other status wait 6.
    EXPECT_FLOAT_EQ(scheduledDelay, won ? 6.0f : status == "lost" ? 5.0f : 6.0f);
    ASSERT_GE(shownAt, 0) << "the result screen never showed";
    EXPECT_NEAR(shownAt - decidedAt, scheduledDelay, 0.05);
}

// The mode becomes the test's name, so each Case needs a different mode made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(, Scoreboard, ::testing::Values(Case{"Chellenges", 14, 4}, Case{"FiveOversMatch", 45, 3}),
                         [](const auto& info) { return std::string(info.param.mode); });

}  // namespace
