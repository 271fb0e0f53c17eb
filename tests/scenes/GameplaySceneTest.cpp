#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <map>
#include <nlohmann/json.hpp>

#include "app/BattingBot.h"
#include "app/MatchSetup.h"
#include "engine/core/Random.h"
#include "engine/core/Trace.h"
#include "game/core/Constants.h"
#include "game/core/PrefKeys.h"
#include "game/gameplay/CameraShake.h"
#include "game/gameplay/GameManager.h"
#include "scenes/GameplayScene.h"
#include "tests/support/MatchWorld.h"
#include "tests/support/TestWorld.h"

namespace {

// A seeded innings of the bot in the real batting scene; returns how the balls ended.
std::map<std::string, int> PlayInnings(uint64_t seed, int balls, std::vector<std::string>* lines = nullptr) {
    testing_support::TestWorld t;
    engine::Random::Seed(seed);
    engine::Trace::OpenMemory();
    t.prefs.SetInt(PrefKeys::TutorialManager, 5);
    t.prefs.SetInt(PrefKeys::SoundManager, 1);
    t.prefs.SetInt(PrefKeys::CommentaryManager, 1);
    app::SetUpInnings("", balls, std::nullopt);
    testing_support::BuildMatch(t);
    auto& bot = t.Object("Batting Bot").AddComponent<app::BattingBot>();
    bot.skill = 0.7f;
    bot.balls = balls;
    bot.reviveAfterWicket = true;  // a practice innings, as `--balls` without `--mode` plays it
    for (int frame = 0; frame < 60 * 60 * 20 && !t.world.quitRequested(); ++frame) t.Frames(1);
    EXPECT_TRUE(t.world.quitRequested());
    std::map<std::string, int> out;
    for (const auto& line : engine::Trace::Lines()) {
        auto j = nlohmann::json::parse(line);
        if (j["ev"] == "outcome") ++out[j["kind"].get<std::string>()];
        // A stuck ball bowled again keeps its number.
        if (j["ev"] == "delivery") out["deliveries"] = std::max(out["deliveries"], j["ball"].get<int>());
    }
    if (lines) *lines = engine::Trace::Lines();
    engine::Trace::Close();
    return out;
}

TEST(GameplayInnings, BotInningsShowsSixesFoursAndMissedBalls) {
    std::vector<std::string> first;
    const auto outcomes = PlayInnings(1, 24, &first);
    EXPECT_EQ(outcomes.at("deliveries"), 24);
    EXPECT_GE(outcomes.count("six") ? outcomes.at("six") : 0, 1);
    EXPECT_GE(outcomes.count("four") ? outcomes.at("four") : 0, 1);
    EXPECT_GE(outcomes.count("missed") ? outcomes.at("missed") : 0, 1);
}

TEST(GameplayInnings, SameSeedSameInnings) {
    std::vector<std::string> a, b;
    PlayInnings(7, 6, &a);
    // Process-wide match state carries over between innings, as in the game: start both alike.
    Constants::ballNumber = 0;
    Constants::totalBoundaries = 0;
    Constants::isFindDistance = Constants::isBallPlayed = Constants::isBallGrounded = false;
    // The batting joystick's last aim, and its wait after the last swing of the first innings.
    Constants::waitForNextShot = false;
    Constants::directionAngleForShot = 0;
    GameManager::six = GameManager::four = GameManager::missed = GameManager::fielding = 1;
    PlayInnings(7, 6, &b);
    ASSERT_FALSE(a.empty());
    for (size_t i = 0; i < std::min(a.size(), b.size()); ++i) ASSERT_EQ(a[i], b[i]) << "line " << i;
    EXPECT_EQ(a.size(), b.size());
}

// Between balls the main camera goes back to the place the scene built it at, however
// the last ball moved it.
TEST(GameplayInnings, MainCameraComesBackToWhereTheSceneBuiltIt) {
    testing_support::TestWorld t;
    t.prefs.SetInt(PrefKeys::TutorialManager, 5);
    testing_support::BuildMatch(t);
    t.Frames(1);
    GameManager& game = *GameManager::instance;
    ASSERT_TRUE(game.mainCamera);
    const engine::Vec3 home = game.mainCamera->transform().localPosition();
    game.mainCamera->transform().SetLocalPosition(home + engine::Vec3(3, -2, 5));
    game.SwitchToBallFollowCamera();
    game.SwitchToMainCamera();
    EXPECT_EQ(game.mainCamera->transform().localPosition(), home);
    EXPECT_TRUE(game.mainCamera->activeSelf());
}

// A struck ball shakes the main camera. However much of the shake was left, the next
// ball is watched from the batting pose: back in place, turned as the scene built it,
// and still through the bowler's whole run-up.
TEST(GameplayInnings, TheNextRunUpIsWatchedFromTheSettledBattingCamera) {
    struct Case {
        const char* what;
        double shownFor;  // seconds the main camera shook before the follow camera took over; -1: never
    };
    const Case cases[] = {{"the follow camera took over mid-shake", 0.35}, {"the whole shake seen", -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::TestWorld t;
        t.prefs.SetInt(PrefKeys::TutorialManager, 5);
        testing_support::BuildMatch(t);
        t.Frames(1);
        GameManager& game = *GameManager::instance;
        engine::Transform& camera = game.mainCamera->transform();
        const engine::Vec3 home = camera.localPosition();
        const engine::Quat pose = camera.localRotation();
        auto* shake = game.mainCamera->GetComponent<CameraShake>();
        ASSERT_NE(shake, nullptr);
        shake->ShakeCamera();
        if (c.shownFor >= 0) {
            t.Seconds(c.shownFor);
            game.SwitchToBallFollowCamera();
        }
        t.Seconds(3);  // the struck ball's flight and the wait for the next ball
        game.PrepareNextDelivery();
        for (int frame = 0; frame < 60 * 3; ++frame) {
            t.Frames(1);
            ASSERT_TRUE(game.mainCamera->activeInHierarchy());
            ASSERT_LT(glm::distance(camera.localPosition(), home), 1e-4f) << "frame " << frame;
            ASSERT_GT(std::abs(glm::dot(camera.localRotation(), pose)), 1 - 1e-6f) << "frame " << frame;
        }
    }
}

// A match entered from a frozen scene (left from its pause, or with a popup up) starts
// running: the objective's countdown and the bowling go on game time.
TEST(GameplayInnings, StartsAtTimeScaleOneAndLeavesItThereWhenLeftFrozen) {
    testing_support::TestWorld t;
    t.prefs.SetInt(PrefKeys::TutorialManager, 5);
    engine::Time::SetTimeScale(0);
    testing_support::BuildMatch(t);
    t.Frames(2);
    EXPECT_EQ(engine::Time::timeScale(), 1);
    engine::Time::SetTimeScale(0);
    t.world.Destroy(GameManager::instance->gameObject());
    t.Frames(1);
    EXPECT_EQ(engine::Time::timeScale(), 1);
}

}  // namespace
