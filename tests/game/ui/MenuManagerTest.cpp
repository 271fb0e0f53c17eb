/*
 * Launches the menu root in a fresh world and checks what the player would meet: the rating
 * prompt, the start-up screens, scene loads, delayed and hidden panels, the coin effect and the
 * tutorial buttons. Each test builds a Launch, moves simulated time forward with Frames or
 * Seconds, then reads the outcome from stored preferences, screen objects or trace lines kept in
 * memory. The root starts with the first frame after it is built, so preferences set between the
 * constructor and that frame count as already saved.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/tween/CollectEffect.h"
#include "engine/ui/UiRect.h"
#include "game/core/Constants.h"
#include "game/core/PrefKeys.h"
#include "game/core/ScreenIds.h"
#include "game/ui/MenuManager.h"
#include "game/ui/ScreenManager.h"
#include "scenes/MenuRoot.h"
#include "tests/support/TestWorld.h"

namespace {

// One launch of the game: a fresh world whose start-up scene builds the menu root.
struct Launch : testing_support::TestWorld {
    // The order matters. The trace opens first so that events from the start-up are captured, the
    // scene is registered before the root can ask for it, and the instance is read only once
    // building the root has published it. Passing false leaves the scene unregistered, so its load
    // has to fail.
    explicit Launch(bool withMenuScene = true) {
        engine::Trace::OpenMemory();
        if (withMenuScene)
            world.scenes().Register("MainMenu", [](engine::World& w) { w.CreateObject("Main Menu Scene"); });
        root = &scenes::BuildMenuRoot(world);
        menu = MenuManager::instance.get();
        screens = menu->_screenManager.get();
    }
    ~Launch() { engine::Trace::Close(); }

    // Matches literal text, so the two fields must stay next to each other, in this order and
    // without spaces. Each match adds 1 and every other line adds 0.
    int RatePrompts() const {
        int n = 0;
        for (const std::string& line : engine::Trace::Lines())
            n += line.find(R"("ev":"rate_prompt","from":"main_menu")") != std::string::npos;
        return n;
    }
    // Dereferences the status without a check, so the id must be a valid screen position; an
    // invalid one gives a null status.
    bool Shown(int id) const { return screens->GetScreenStatus(id)->activeSelf(); }

    engine::GameObject* root = nullptr;
    MenuManager* menu = nullptr;
    ScreenManager* screens = nullptr;
};

TEST(MenuManager, CreationPublishesTheRootAndKeepsItAcrossSceneLoads) {
    Launch l;
    EXPECT_EQ(MenuManager::instance.get(), l.root->GetComponent<MenuManager>());
    EXPECT_TRUE(l.root->persistent());
}

TEST(MenuManager, FirstLaunchNeverAsksForARatingTheSecondAsksThreeSecondsIn) {
    int storedRate = 0;
    {
        // The inner scope ends the first launch, and closes its trace, before the second opens its
        // own. Only storedRate crosses over, carried by hand into the second launch's preferences.
        Launch first;
        first.Seconds(10);
        EXPECT_EQ(first.RatePrompts(), 0);
        storedRate = first.prefs.GetInt(PrefKeys::MainMenuRate, -1);
        EXPECT_EQ(storedRate, 1);
    }
    Launch second;
    second.prefs.SetInt(PrefKeys::MainMenuRate, storedRate);
    second.Frames(1);  // the root starts
    // One frame and 2.9 seconds stay just short of three seconds, and the next 0.2 goes just past
    // it, so the prompt is pinned to that short gap.
    second.Seconds(2.9);
    EXPECT_EQ(second.RatePrompts(), 0);
    second.Seconds(0.2);
    EXPECT_EQ(second.RatePrompts(), 1);
    second.Seconds(10);
    EXPECT_EQ(second.RatePrompts(), 1) << "asked once a launch";
    EXPECT_EQ(second.prefs.GetInt(PrefKeys::MainMenuRate, -1), 1);
}

TEST(MenuManager, RateCheckArmsTheNewHighScoreBadgeOnlyFromStageOne) {
    // Only 1 moves on, to 2. A stored 0 stays 0, and a stored 2 stays 2, so a later launch does
    // not advance it again.
    for (auto [before, after] : {std::pair{0, 0}, std::pair{1, 2}, std::pair{2, 2}}) {
        Launch l;
        l.prefs.SetInt(PrefKeys::HighScoreOnce, before);
        l.Seconds(3.2);
        EXPECT_EQ(l.prefs.GetInt(PrefKeys::HighScoreOnce, -1), after) << "from " << before;
    }
}

TEST(MenuManager, StartUpLeavesTheStartScreenForTheMainMenuAndLoadsItsScene) {
    Launch l;
    EXPECT_TRUE(l.Shown(ScreenId::kStartup));
    EXPECT_FALSE(l.Shown(ScreenId::kMainMenu));
    l.Seconds(0.15);
    EXPECT_TRUE(l.Shown(ScreenId::kStartup));
    // Brings the total to 0.25 seconds; with the check at 0.15 this brackets the moment of the
    // switch.
    l.Seconds(0.1);
    EXPECT_TRUE(l.Shown(ScreenId::kMainMenu));
    EXPECT_FALSE(l.Shown(ScreenId::kStartup));
    l.Seconds(0.2);  // the background load completes on a later frame
    EXPECT_EQ(l.world.scenes().activeSceneName(), "MainMenu");
    EXPECT_NE(l.world.Find("Main Menu Scene"), nullptr);
    EXPECT_EQ(MenuManager::instance.get(), l.menu) << "the root survives the load";
    EXPECT_TRUE(l.Shown(ScreenId::kMainMenu));
}

TEST(MenuManager, AMissingMenuSceneIsReportedAndTheMenuStillShows) {
    // Declared before the launch so that an error logged at any point of the start-up is counted.
    engine::log::LogCapture logs;
    Launch l(false);
    l.Seconds(0.5);
    EXPECT_TRUE(l.Shown(ScreenId::kMainMenu));
    EXPECT_GE(logs.Count(engine::log::Level::Error), 1);
    EXPECT_NE(MenuManager::instance.get(), nullptr);
}

TEST(MenuManager, DelayedResultScreenWaitsGameTimeAndOutlivesASceneLoad) {
    Launch l;
    // Lets the start-up switch and its background load finish, so neither can be mistaken for the
    // delayed panel's behaviour.
    l.Seconds(1);
    l.screens->ShowPanel(ScreenId::kChallengeSuccess, 6.0f);
    l.Seconds(2);
    l.world.clock().SetTimeScale(0);
    l.Seconds(20);
    EXPECT_FALSE(l.Shown(ScreenId::kChallengeSuccess));
    l.world.clock().SetTimeScale(1);
    l.world.scenes().LoadScene("MainMenu");
    // Two seconds have counted so far, and the 20 at time scale zero add nothing. These 3.9 bring
    // the delay to 5.9 of 6, and the 0.2 below takes it past the end.
    l.Seconds(3.9);
    EXPECT_FALSE(l.Shown(ScreenId::kChallengeSuccess));
    l.Seconds(0.2);
    EXPECT_TRUE(l.Shown(ScreenId::kChallengeSuccess));
}

TEST(MenuManager, HideAllPanelsLeavesNoScreenShownPopupsIncluded) {
    Launch l;
    for (int id = 0; id < ScreenManager::kScreenCount; ++id) l.screens->ShowPanel(id);
    l.screens->HideAllPanels();
    for (int id = 0; id < ScreenManager::kScreenCount; ++id) EXPECT_FALSE(l.Shown(id)) << id;
}

TEST(MenuManager, CashAnimationFliesTheGivenNumberOfCoinsAndCleansUp) {
    Launch l;
    l.Frames(1);
    l.menu->PlayCashAnimation(15, {640, 360}, {1180, 680});
    // The pointer is good only until the wait below, after which the effect is gone from the
    // root's children.
    auto* effect = l.root->GetComponentInChildren<engine::CollectEffect>();
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->count(), 15);
    l.Seconds(4);
    EXPECT_EQ(l.root->GetComponentInChildren<engine::CollectEffect>(true), nullptr);
}

TEST(MenuManager, TutorialButtonsSetTheStageAndAnEndlessInnings) {
    Launch l;
    // These totals are static and outlive a test, so ordinary values are set first to prove that
    // PlayTutorial itself writes the million.
    Constants::totalBalls = 6;
    Constants::totalTarget = 20;
    l.menu->PlayTutorial();
    EXPECT_EQ(Constants::totalBalls, 1000000);
    EXPECT_EQ(Constants::totalTarget, 1000000);
    EXPECT_EQ(l.prefs.GetInt(PrefKeys::TutorialManager, -1), 0);
    l.menu->SkipTutorial();
    EXPECT_EQ(l.prefs.GetInt(PrefKeys::TutorialManager, -1), 1);
    // The methods must also be reachable by their names as strings, which the direct calls above
    // do not show.
    EXPECT_TRUE(l.menu->HasMethod("PlayTutorial"));
    EXPECT_TRUE(l.menu->HasMethod("SkipTutorial"));
}

}  // namespace
