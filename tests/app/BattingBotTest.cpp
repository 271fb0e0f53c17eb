// The batting bot's phases follow the match it plays: a new ball finds it aiming, it is
// watching from the frame the batsman swings, each ball it sees over is counted, a wicket
// in a practice innings is answered by a revive, and the innings ends it finished.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "app/BattingBot.h"
#include "app/MatchSetup.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/core/Trace.h"
#include "engine/core/World.h"
#include "game/core/PrefKeys.h"
#include "game/gameplay/GameManager.h"
#include "game/gameplay/MatchView.h"
#include "tests/support/MatchWorld.h"
#include "tests/support/TestWorld.h"

namespace {

using app::BotPhase;

struct Innings {
    int deliveries = 0;     // new balls the view showed
    int aimingAtNew = 0;    // of those, ones the bot was aiming at in that frame
    int swings = 0;         // the bot came to watching
    int swingsAtNow = 0;    // of those, ones whose swing the batsman began in that frame
    int ballsOverSeen = 0;  // the bot came to a ball-over phase (or past one to the revive or the end)
    int revivals = 0;       // the bot came to the revive phase
    int reviveEvents = 0;
    int wickets = 0;
    int ballsOver = 0;
    bool finished = false;
    bool quit = false;
};

bool EndsABall(BotPhase from, BotPhase to) {
    const bool live = from == BotPhase::Aiming || from == BotPhase::Watching;
    return live && (to == BotPhase::BallOver || to == BotPhase::BallOverHeld || to == BotPhase::Reviving ||
                    to == BotPhase::Finished);
}

// A seeded practice innings of `balls` balls, the bot reviving after a wicket.
Innings Play(uint64_t seed, float skill, int balls) {
    testing_support::TestWorld t;
    engine::Random::Seed(seed);
    engine::Trace::OpenMemory();
    t.prefs.SetInt(PrefKeys::TutorialManager, 5);
    t.prefs.SetInt(PrefKeys::SoundManager, 1);
    app::SetUpInnings("", balls, std::nullopt);
    testing_support::BuildMatch(t);
    auto& bot = t.Object("Batting Bot").AddComponent<app::BattingBot>();
    bot.skill = skill;
    bot.balls = balls;
    bot.reviveAfterWicket = true;
    const MatchView view(t.world);
    Innings in;
    EXPECT_EQ(bot.phase(), BotPhase::Starting);
    BotPhase last = bot.phase();
    engine::GameObject* lastBall = nullptr;
    for (int frame = 0; frame < 60 * 60 * 20 && !t.world.quitRequested(); ++frame) {
        t.Frames(1);
        const BotPhase now = bot.phase();
        if (engine::GameObject* ball = view.DeliveredBall(); ball && ball != lastBall) {
            lastBall = ball;
            ++in.deliveries;
            in.aimingAtNew += now == BotPhase::Aiming;
        }
        if (now == last) continue;
        if (now == BotPhase::Watching) {
            ++in.swings;
            in.swingsAtNow += GameManager::instance->swingStartedAt == t.world.clock().time();
        }
        in.ballsOverSeen += EndsABall(last, now);
        in.revivals += now == BotPhase::Reviving;
        last = now;
    }
    for (const auto& line : engine::Trace::Lines()) {
        const auto j = nlohmann::json::parse(line);
        in.reviveEvents += j["ev"] == "revive";
        in.wickets += j["ev"] == "outcome" && j["kind"] == "wicket";
    }
    engine::Trace::Close();
    in.ballsOver = bot.ballsOver();
    in.finished = bot.phase() == BotPhase::Finished && bot.over();
    in.quit = t.world.quitRequested();
    return in;
}

TEST(BattingBot, ItsPhasesFollowEachBallOfTheInnings) {
    struct Case {
        uint64_t seed;
        float skill;
        int balls;
    };
    // A good batsman's innings, and a poor one's with wickets and revives in it.
    for (const Case& c : {Case{4, 0.8f, 8}, Case{3, 0.2f, 20}}) {
        SCOPED_TRACE("seed " + std::to_string(c.seed));
        const Innings in = Play(c.seed, c.skill, c.balls);
        EXPECT_TRUE(in.quit);
        EXPECT_TRUE(in.finished);
        EXPECT_EQ(in.ballsOver, c.balls);
        EXPECT_EQ(in.ballsOverSeen, in.ballsOver);
        EXPECT_GE(in.deliveries, c.balls);
        EXPECT_EQ(in.aimingAtNew, in.deliveries) << "every new ball finds the bot aiming";
        EXPECT_GT(in.swings, 0);
        EXPECT_EQ(in.swingsAtNow, in.swings) << "watching begins with the batsman's swing";
        EXPECT_EQ(in.revivals, in.reviveEvents);
        // The last ball's wicket ends the innings instead of being revived.
        EXPECT_GE(in.revivals, in.wickets - 1);
        if (c.skill < 0.5f) EXPECT_GT(in.wickets, 0) << "the poor batsman loses a wicket";
    }
}

}  // namespace
