// The practice scene played as a player plays it: each drill won and lost through its
// own controls, the drill counter across the reloads, the way into the real game and
// the time scale the scenes leave behind.
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/DrillBot.h"
#include "engine/core/Random.h"
#include "engine/core/Trace.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "game/activity/ActivityManager.h"
#include "game/activity/FielderCatchManager.h"
#include "game/activity/GamePlayManager.h"
#include "game/activity/KeeperCatchManager.h"
#include "game/activity/MovingBarManager.h"
#include "game/activity/MultiplayerBall.h"
#include "game/activity/ResetPosition.h"
#include "game/activity/RunningJoystick.h"
#include "game/core/Constants.h"
#include "game/core/PrefKeys.h"
#include "game/core/ScreenIds.h"
#include "game/ui/ScreenManager.h"
#include "scenes/activity/ActivityTuning.h"
#include "tests/support/PracticeWorld.h"

namespace {

using testing_support::TestWorld;
namespace tuning = scenes::activity;

constexpr int kDrills = 6;

// The practice scene with the trace in memory and the drill counter at `startAt`.
class Practice : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Trace::OpenMemory();
        ActivityManager::activityCount = 0;
    }
    void TearDown() override { engine::Trace::Close(); }

    void Open(int startAt = 0) {
        ActivityManager::activityCount = startAt;
        testing_support::BuildPractice(t);
        ASSERT_TRUE(ActivityManager::instance);
    }
    ActivityManager& activities() { return *ActivityManager::instance; }
    GamePlayManager& ui() { return *GamePlayManager::instance; }
    std::string CurrentName() {
        engine::GameObject* drill = activities().CurrentActivity();
        return drill ? drill->name() : "";
    }

    // Plays the current drill with the bot until it has ended and the next scene is up.
    bool PlayDrill(float skill, double maxSeconds = 40) {
        auto& object = t.Object("Drill Bot");
        t.world.DontDestroyOnLoad(object);
        auto& bot = object.AddComponent<app::DrillBot>();
        bot.skill = skill;
        for (int frame = 0; frame < maxSeconds * 60 && !bot.finished(); ++frame) t.Frames(1);
        EXPECT_TRUE(bot.finished());
        const bool won = bot.won();
        t.world.Destroy(object);
        t.Frames(1);
        return won;
    }

    // Steps frames until `done` holds (or `seconds` have gone by); false on a time-out.
    bool Until(const std::function<bool()>& done, double seconds = 30) {
        for (int frame = 0; frame < seconds * 60; ++frame) {
            if (done()) return true;
            t.Frames(1);
        }
        return done();
    }

    // The results the trace gave the drills, in order: "Running:start", ...
    std::vector<std::string> DrillResults() {
        std::vector<std::string> out;
        for (const auto& line : engine::Trace::Lines()) {
            const auto j = nlohmann::json::parse(line);
            if (j["ev"] == "drill") out.push_back(j["name"].get<std::string>() + ":" + j["result"].get<std::string>());
        }
        return out;
    }

    // Taps the bar's TAP button once its pin is inside `zone`.
    void TapInZone(engine::GameObject& panel, engine::GameObject& pin, BarZone zone) {
        ASSERT_TRUE(Until([&] { return panel.activeInHierarchy() && ZoneOf(pin.transform().localScale().x) == zone; }));
        engine::GameObject& tap = panel.transform().Find("TapHolder/TapButton")->gameObject();
        ASSERT_TRUE(tap.GetComponent<engine::Button>()->Click());
    }

    // Waits for the drill to end and the practice scene after it to be up.
    void UntilNextScene() {
        const int scenes = ActivityManager::scenesStarted;
        ASSERT_TRUE(Until([&] { return ActivityManager::scenesStarted > scenes && ActivityManager::instance; }));
        t.Frames(2);
    }

    TestWorld t;
};

TEST(TimingBar, ZonesMeetAtOneAndTwo) {
    struct Case {
        float value;
        BarZone zone;
    };
    for (const Case& c : {Case{0, BarZone::A}, Case{1, BarZone::A}, Case{1.0001f, BarZone::B}, Case{2, BarZone::B},
                          Case{2.0001f, BarZone::C}, Case{3, BarZone::C}})
        EXPECT_EQ(ZoneOf(c.value), c.zone) << c.value;
}

TEST_F(Practice, ASkilledPlayerWinsEveryDrillInOrderAndIsOfferedTheRealGame) {
    Open();
    EXPECT_EQ(activities().activityTotal(), kDrills);
    for (int i = 0; i < kDrills; ++i) {
        ASSERT_EQ(ActivityManager::activityCount, i);
        const std::string name = CurrentName();
        EXPECT_TRUE(activities().allActivities[static_cast<size_t>(i)]->activeSelf()) << name;
        EXPECT_FALSE(activities().practiceComplete->activeSelf()) << name;
        EXPECT_TRUE(PlayDrill(1.0f)) << name;
    }
    EXPECT_EQ(ActivityManager::activityCount, kDrills);
    // With every drill done the scene shows none, only the way into the real game.
    for (const auto& drill : activities().allActivities) EXPECT_FALSE(drill->activeSelf());
    EXPECT_TRUE(activities().practiceComplete->activeInHierarchy());
    const std::vector<std::string> expected = {
        "Running:start", "Running:success", "PickUp:start",   "PickUp:success",   "Throwing:start", "Throwing:success",
        "Keeping:start", "Keeping:success", "Catching:start", "Catching:success", "Bowling:start",  "Bowling:success"};
    EXPECT_EQ(DrillResults(), expected);
}

// However wild the player, every attempt ends, won or lost, and the practice goes on.
TEST_F(Practice, AWildPlayersAttemptsAllEndAndTheCounterOnlyMovesOnAWin) {
    engine::Random::Seed(11);
    Open();
    for (int attempt = 0; attempt < 12 && ActivityManager::activityCount < kDrills; ++attempt) {
        const int before = ActivityManager::activityCount;
        const bool won = PlayDrill(0.0f);
        EXPECT_EQ(ActivityManager::activityCount, before + (won ? 1 : 0));
    }
    int failures = 0;
    for (const std::string& r : DrillResults()) failures += r.ends_with(":failure");
    EXPECT_GT(failures, 0);
}

TEST_F(Practice, TheRunningDrillsCoinsStayEarnedWhenTheRunEndsOnACone) {
    Open();
    auto* stick = ui().joystick->GetComponent<RunningJoystick>();
    ASSERT_TRUE(stick);
    // Straight down the lane's middle over the first coin, then off into the cones.
    ASSERT_TRUE(Until([&] {
        const engine::Vec3 at = ui().joystickPlayer->transform().position();
        stick->Deflect(at.z < tuning::kCoinZ[0] + 1.5f ? engine::Vec2(-0.6f / 6, 1) : engine::Vec2(1, 0.4f));
        return ui().warnBG->activeSelf();
    }));
    EXPECT_GE(Constants::GetPref(PrefKeys::TotalCash), 1);
    const int cash = Constants::GetPref(PrefKeys::TotalCash);
    // The balance on the screen keeps up with every coin.
    EXPECT_EQ(t.world.Find("MenuRoot/InMatchScreen/TopBar/TotalCash")->GetComponent<engine::Text>()->text,
              std::to_string(cash));
    EXPECT_EQ(ui().warnBG->transform().GetChild(0).gameObject().GetComponent<engine::Text>()->text,
              "DON'T COLLIDE WITH CONE");
    UntilNextScene();
    // The same drill again, every coin back in its place; the balance keeps what was picked up.
    EXPECT_EQ(ActivityManager::activityCount, 0);
    EXPECT_EQ(CurrentName(), tuning::kRunning);
    int coinsShown = 0;
    for (engine::GameObject* coin : t.world.FindGameObjectsWithTag("Coins")) coinsShown += coin->activeSelf();
    EXPECT_EQ(coinsShown, static_cast<int>(std::size(tuning::kCoinZ)));
    EXPECT_EQ(Constants::GetPref(PrefKeys::TotalCash), cash);
    EXPECT_EQ(DrillResults(), (std::vector<std::string>{"Running:start", "Running:failure", "Running:start"}));
}

TEST_F(Practice, RunningIntoAConeOnTheWayToTheBallRestartsThePickUp) {
    Open(1);
    auto* stick = ui().joystick->GetComponent<RunningJoystick>();
    const engine::Vec3 cone = tuning::kPickUpCones[1];
    ASSERT_TRUE(Until([&] {
        const engine::Vec3 at = ui().joystickPlayer->transform().position();
        stick->Deflect(glm::normalize(engine::Vec2(cone.x - at.x, cone.z - at.z)));
        return ui().warnBG->activeSelf();
    }));
    UntilNextScene();
    EXPECT_EQ(ActivityManager::activityCount, 1);
    EXPECT_EQ(DrillResults(), (std::vector<std::string>{"PickUp:start", "PickUp:failure", "PickUp:start"}));
}

// Each bar drill lost by tapping in a zone that does not win it: the ball flies wide,
// short or past, the warning shows and the same drill comes back.
TEST_F(Practice, ABarDrillTappedOutsideItsGreenIsLostAndPlayedAgain) {
    struct Case {
        int drill;
        BarZone zone;
    };
    for (const Case& c : {Case{2, BarZone::A}, Case{2, BarZone::C}, Case{3, BarZone::A}, Case{3, BarZone::C},
                          Case{4, BarZone::A}, Case{4, BarZone::B}}) {
        SCOPED_TRACE("drill " + std::to_string(c.drill) + " zone " + std::to_string(static_cast<int>(c.zone)));
        ActivityManager::activityCount = c.drill;
        if (!ActivityManager::instance) {
            Open(c.drill);
        } else {
            t.world.scenes().LoadScene(SceneName::kActivity);
            t.Frames(2);
        }
        engine::GameObject* panel = nullptr;
        engine::GameObject* pin = nullptr;
        if (c.drill == 2)
            panel = &activities()._movingBarManager->gameObject(),
            pin = activities()._movingBarManager->movingPin.get();
        if (c.drill == 3)
            panel = &activities()._keeperCatchManager->gameObject(),
            pin = activities()._keeperCatchManager->movingPin.get();
        if (c.drill == 4)
            panel = &activities()._fielderCatchManager->gameObject(),
            pin = activities()._fielderCatchManager->movingPin.get();
        ASSERT_TRUE(panel && pin);
        TapInZone(*panel, *pin, c.zone);
        ASSERT_TRUE(Until([&] { return ui().warnBG->activeSelf(); }));
        EXPECT_EQ(ui().warnBG->transform().GetChild(0).gameObject().GetComponent<engine::Text>()->text,
                  "YOU JUST MISSED, LETS DO IT AGAIN");
        UntilNextScene();
        EXPECT_EQ(ActivityManager::activityCount, c.drill);
        EXPECT_EQ(DrillResults().back(), CurrentName() + ":start");
        EXPECT_EQ(DrillResults()[DrillResults().size() - 2], CurrentName() + ":failure");
    }
}

TEST_F(Practice, TheBowlingDrillWaitsForATapHighEnoughAndMissesWhenAimedWide) {
    Open(5);
    auto* surface = t.world.FindObjectOfType<MultiplayerBall>();
    ASSERT_TRUE(surface);
    ASSERT_TRUE(Until([&] { return surface->swipingTutorialImage->activeSelf(); }));
    EXPECT_EQ(engine::Time::timeScale(), 0);
    const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
    // A release in the lower 40 % of the screen leaves the run-up paused.
    surface->Release({w / 2, h * 0.39f});
    t.Frames(5);
    EXPECT_EQ(engine::Time::timeScale(), 0);
    EXPECT_TRUE(surface->swipingTutorialImage->activeSelf());
    // Far right of the stumps: the aim moves there, the run-up goes on, the ball goes by.
    surface->Release({w * 0.9f, h * 0.5f});
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_FALSE(surface->swipingTutorialImage->activeSelf());
    EXPECT_GT(surface->target->transform().position().x, 1);
    EXPECT_FLOAT_EQ(surface->target->transform().position().z, MultiplayerBall::kTargetDepth);
    ASSERT_TRUE(Until([&] { return ui().warnBG->activeSelf(); }));
    UntilNextScene();
    EXPECT_EQ(ActivityManager::activityCount, 5);
}

TEST(AimingPlane, MeetsRaysInFrontOfThemAndNoneAlongOrAway) {
    const AimingPlane plane;
    const auto hit = plane.Intersect({{1, 2, -10}, {0, 0, 1}});
    ASSERT_TRUE(hit);
    EXPECT_FLOAT_EQ(hit->z, 4.79f);
    EXPECT_FLOAT_EQ(hit->x, 1);
    EXPECT_FALSE(plane.Intersect({{0, 2, -10}, {1, 0, 0}}));   // along the plane
    EXPECT_FALSE(plane.Intersect({{0, 2, -10}, {0, 0, -1}}));  // away from it
}

// A ray along the aiming plane moves nothing but still lets the run-up go on.
TEST_F(Practice, AReleaseWhoseRayMissesThePlaneStillResumesTheRunUp) {
    Open(5);
    auto* surface = t.world.FindObjectOfType<MultiplayerBall>();
    ASSERT_TRUE(Until([&] { return surface->swipingTutorialImage->activeSelf(); }));
    const engine::Vec3 before = surface->target->transform().position();
    surface->plane.normal = {1, 0, 0};  // parallel to every ray the camera sends up the pitch...
    surface->plane.distance = -1000;    // ...and far off to the side of them
    surface->Release(
        {static_cast<float>(engine::Screen::width()) / 2, static_cast<float>(engine::Screen::height()) * 0.6f});
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_EQ(surface->target->transform().position(), before);
}

// The practice's pause menu: Home and Restart leave the frozen game for a scene that runs.
TEST_F(Practice, HomeFromThePauseLeavesForTheMenuWithTimeRunningAndTheCounterReset) {
    Open(3);
    engine::GameObject* pause = t.world.Find("PracticeInterface/PracticePauseButton");
    ASSERT_TRUE(pause);
    ASSERT_TRUE(pause->GetComponent<engine::Button>()->Click());
    EXPECT_EQ(engine::Time::timeScale(), 0);
    ASSERT_TRUE(t.world.Find("PracticeInterface/PausePanel/Card/HomeButton")->GetComponent<engine::Button>()->Click());
    ASSERT_TRUE(Until([&] { return t.world.scenes().activeSceneName() == SceneName::kMainMenu; }, 5));
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_EQ(ActivityManager::activityCount, 0);
    EXPECT_TRUE(MenuManager::Screens()->GetScreenStatus(ScreenId::kMainMenu)->activeSelf());
    EXPECT_FALSE(MenuManager::Screens()->GetScreenStatus(ScreenId::kInMatch)->activeSelf());
}

TEST_F(Practice, RestartFromThePauseBeginsThePracticeAgainWithTimeRunning) {
    Open(4);
    t.world.Find("PracticeInterface/PracticePauseButton")->GetComponent<engine::Button>()->Click();
    EXPECT_EQ(engine::Time::timeScale(), 0);
    t.world.Find("PracticeInterface/PausePanel/Card/RestartButton")->GetComponent<engine::Button>()->Click();
    t.Frames(2);
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_EQ(ActivityManager::activityCount, 0);
    EXPECT_EQ(CurrentName(), tuning::kRunning);
    // And the running drill's clock really moves: the runner gets somewhere.
    const engine::Vec3 start = ui().joystickPlayer->transform().position();
    ui().joystick->GetComponent<RunningJoystick>()->Deflect({0, 1});
    t.Seconds(0.5);
    EXPECT_GT(ui().joystickPlayer->transform().position().z, start.z + 1);
}

TEST_F(Practice, TheCatchPromptFreezesTheGameAndItsTapLetsTheBallFlyOn) {
    Open(4);
    FielderCatchManager& drill = *activities()._fielderCatchManager;
    ASSERT_TRUE(Until([&] { return drill.gameObject().activeSelf(); }));
    EXPECT_EQ(engine::Time::timeScale(), 0);
    // The bar runs on real time while the game waits for the tap.
    const float first = drill.movingPin->transform().localScale().x;
    t.Frames(10);
    EXPECT_NE(drill.movingPin->transform().localScale().x, first);
    TapInZone(drill.gameObject(), *drill.movingPin, tuning::kCatchingZone);
    EXPECT_EQ(engine::Time::timeScale(), 1);
    UntilNextScene();
    EXPECT_EQ(ActivityManager::activityCount, 5);
}

// StartRealMatch by where the practice stands and what the player had already won.
TEST_F(Practice, TheRealMatchButtonLeadsOnOnlyFromTheLastDrillAndKeepsLevelsWon) {
    struct Case {
        int count;         // the drill counter when it is pressed
        int storedBefore;  // "LevelManager"
        bool leads;
        int storedAfter;
    };
    const Case cases[] = {
        {kDrills, 0, true, 1},       // after the last success: the counter equals the number of drills
        {kDrills - 1, 0, true, 1},   // during the last drill
        {kDrills, 7, true, 7},       // a returning player's challenge progress stays
        {kDrills - 2, 0, false, 0},  // earlier: nothing but the time scale
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("count " + std::to_string(c.count) + ", stored " + std::to_string(c.storedBefore));
        Constants::SetPrefs(PrefKeys::LevelManager, c.storedBefore);
        if (!ActivityManager::instance || t.world.scenes().activeSceneName() != SceneName::kActivity) {
            Open(c.count);
        } else {
            ActivityManager::activityCount = c.count;
            t.world.scenes().LoadScene(SceneName::kActivity);
            t.Frames(2);
        }
        engine::Time::SetTimeScale(0);
        activities().StartRealMatch();
        EXPECT_EQ(engine::Time::timeScale(), 1);
        t.Frames(3);
        EXPECT_EQ(Constants::GetPref(PrefKeys::LevelManager), c.storedAfter);
        EXPECT_EQ(t.world.scenes().activeSceneName(), c.leads ? SceneName::kMainMenu : SceneName::kActivity);
        EXPECT_EQ(MenuManager::Screens()->GetScreenStatus(ScreenId::kChallenges)->activeSelf(), c.leads);
        if (c.leads) t.world.scenes().LoadScene(SceneName::kActivity), t.Frames(2);
    }
}

TEST_F(Practice, TheRealMatchButtonAfterTheLastDrillOpensTheChallengeMap) {
    Open(kDrills);
    engine::GameObject* button = t.world.Find("PracticeInterface/PracticeComplete/Card/StartRealMatch");
    ASSERT_TRUE(button && button->activeInHierarchy());
    ASSERT_TRUE(button->GetComponent<engine::Button>()->Click());
    ASSERT_TRUE(Until([&] { return t.world.scenes().activeSceneName() == SceneName::kMainMenu; }, 5));
    EXPECT_TRUE(MenuManager::Screens()->GetScreenStatus(ScreenId::kChallenges)->activeInHierarchy());
    EXPECT_EQ(Constants::GetPref(PrefKeys::LevelManager), 1);
}

// A practice entered frozen (from a pause or a popup elsewhere) starts running.
TEST_F(Practice, StartsAtTimeScaleOneWhateverFroze) {
    engine::Time::SetTimeScale(0);
    Open(0);
    EXPECT_EQ(engine::Time::timeScale(), 1);
}

// The fielder's spot goes back where it stood once the drill is put away.
TEST(ResetPosition, PutsItsObjectBackWhenHidden) {
    TestWorld t;
    engine::GameObject& spot = t.Object("Spot");
    spot.transform().SetPosition({1, 0, 2});
    spot.SetActive(false);
    spot.AddComponent<ResetPosition>();
    spot.SetActive(true);
    spot.transform().SetPosition({4, 0, 2});
    spot.transform().SetEulerAngles({0, 90, 0});
    spot.SetActive(false);
    EXPECT_EQ(spot.transform().position(), engine::Vec3(1, 0, 2));
    EXPECT_NEAR(spot.transform().eulerAngles().y, 0, 1e-4f);
}

}  // namespace
