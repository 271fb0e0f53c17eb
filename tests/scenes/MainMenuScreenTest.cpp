// The hub's screen 0: what the tutorial locks, and where every tile leads.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/economy/SpinningWheelController.h"
#include "game/menus/MainMenuScreen.h"
#include "game/minigame/MiniGameMultiplayer.h"
#include "tests/scenes/HubWorld.h"

namespace {

using testing_support::HubWorld;

// The steps sit on both sides of the threshold: 2 is still locked and 3 is open. Each case builds
// its own hub, because the step has to be in the preferences before the menu is built and shown.
TEST(MainMenu, TheModeAndShopButtonsStayGreyedUntilTheTutorialIsDone) {
    struct Case {
        int step;
        bool unlocked;
    };
    for (const Case c : {Case{0, false}, Case{2, false}, Case{3, true}, Case{5, true}}) {
        SCOPED_TRACE(c.step);
        HubWorld h(c.step);
        ASSERT_TRUE(h.Shown(ScreenId::kMainMenu));
        const auto locked = h.On<MainMenuScreen>(ScreenId::kMainMenu).LockedButtons();
        // Pins the size of the locked set, so a button that drops out of it fails here rather than
        // escaping the loop below. Adding a locked button means updating this number.
        ASSERT_EQ(locked.size(), 17u);
        for (engine::Button* b : locked) EXPECT_EQ(b->interactable(), c.unlocked) << b->name();
        // The challenges, beat-your-best and the mini game are open to everybody.
        for (const char* open : {"ChallengesButton", "BeatYourBestButton", "MiniGameButton"})
            EXPECT_TRUE(h.ButtonNamed(open)->IsInteractable()) << open;
        // The click result and the opened screen are checked together: a greyed button must both
        // refuse the press and leave its screen closed.
        EXPECT_EQ(h.Click("SingleWicketButton"), c.unlocked);
        EXPECT_EQ(h.Shown(ScreenId::kSingleWicketMatch), c.unlocked);
    }
}

TEST(MainMenu, TheTutorialDoneUnlocksTheButtonsAndTheRecordShowsWhenTheMenuIsNextShown) {
    HubWorld h(0);
    EXPECT_EQ(h.On<MainMenuScreen>(ScreenId::kMainMenu).highScore->text, "HIGH SCORE: 0");
    // The preferences are written behind the menu's back. The menu reads them when it is shown, so
    // the store button keeps its old state until the hide and show below.
    h.prefs.SetInt(PrefKeys::TutorialManager, 3);
    h.prefs.SetInt(PrefKeys::HighScoreBeatYourBest, 57);
    EXPECT_FALSE(h.ButtonNamed("StoreButton")->interactable()) << "nothing changes while the menu stays up";
    h.screens->HidePanel(ScreenId::kMainMenu);
    h.screens->ShowPanel(ScreenId::kMainMenu);
    EXPECT_TRUE(h.ButtonNamed("StoreButton")->interactable());
    EXPECT_EQ(h.On<MainMenuScreen>(ScreenId::kMainMenu).highScore->text, "HIGH SCORE: 57");
}

TEST(MainMenu, EachTileOpensItsScreen) {
    struct Case {
        const char* button;
        int opens;
        // Whether the main menu is still active after the press: most screens open over it, while
        // customization takes its place.
        bool menuStays;
    };
    const std::vector<Case> cases = {
        {"ChallengesButton", ScreenId::kChallenges, true},
        {"ExhibitionButton", ScreenId::kMatchSelection, true},
        {"ExhibitionPlayButton", ScreenId::kMatchSelection, true},
        {"SingleWicketIcon", ScreenId::kSingleWicketMatch, true},
        {"StoreText", ScreenId::kStore, true},
        {"CustomizeButton", ScreenId::kCustomization, false},
        {"NoAdsButton", ScreenId::kRemoveAdsCounterPopup, true},
        {"StatisticsButton", ScreenId::kStatistics, true},
        {"MainMenuSettings", ScreenId::kSettings, true},
        {"MainMenuStore", ScreenId::kStore, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // A fresh hub for each case, so a screen opened by an earlier tile cannot satisfy a later
        // check, as with the store, which two of the cases open.
        HubWorld h;
        ASSERT_TRUE(h.Click(c.button));
        EXPECT_TRUE(h.Shown(c.opens));
        EXPECT_EQ(h.Shown(ScreenId::kMainMenu), c.menuStays);
    }
}

TEST(MainMenu, PracticeOpensTheActivityScene) {
    HubWorld h;
    ASSERT_TRUE(h.Click("PracticeButton"));
    h.Frames(2);
    EXPECT_EQ(h.loads["Activity"], 1);
    EXPECT_FALSE(h.Shown(ScreenId::kMainMenu));
}

TEST(MainMenu, TheMiniGameGoesThroughTheOpponentSearchAndOneThatCannotLoadLeavesThePlayerOnTheMenu) {
    HubWorld h;
    ASSERT_TRUE(h.Click("MiniGameButton"));
    EXPECT_TRUE(h.Shown(ScreenId::kMultiplayerMatchmaking));
    EXPECT_FALSE(h.Shown(ScreenId::kMainMenu));
    EXPECT_FALSE(h.Shown(ScreenId::kLoading));
    EXPECT_FALSE(h.menu->battingSlider->activeSelf());
    // Three opponents found, then the loading screen (the search takes at most 9.5 s).
    bool loading = false;
    // Polls every 0.1 s for up to 100 steps, 10 s in all, just over the longest search. Stopping
    // at the first sight of the loading screen matters, since it is gone again soon after the
    // failed load.
    for (int step = 0; step < 100 && !loading; ++step) {
        h.Seconds(0.1);
        loading = h.Shown(ScreenId::kLoading);
    }
    ASSERT_TRUE(loading);
    EXPECT_FALSE(h.Shown(ScreenId::kMultiplayerMatchmaking));
    EXPECT_EQ(Constants::sceneName, "Mini Game");
    for (const std::string* name : {&Constants::opponent1Name, &Constants::opponent2Name, &Constants::opponent3Name})
        EXPECT_FALSE(name->empty());
    // Long enough for the loading screen to try the load and give up.
    h.Seconds(2);
    EXPECT_FALSE(h.Shown(ScreenId::kLoading));
    EXPECT_TRUE(h.Shown(ScreenId::kMainMenu));
    EXPECT_EQ(h.world.scenes().activeSceneName(), "MainMenu");
}

TEST(MainMenu, BackFromTheOpponentSearchReturnsToTheMenu) {
    HubWorld h;
    ASSERT_TRUE(h.Click("MiniGameButton"));
    h.Seconds(1);
    h.On<MiniGameMultiplayer>(ScreenId::kMultiplayerMatchmaking).PauseButtonPressed();
    EXPECT_TRUE(h.Shown(ScreenId::kMainMenu));
    EXPECT_FALSE(h.Shown(ScreenId::kMultiplayerMatchmaking));
    // Longer than the whole search can take, so a search left running would have reached the
    // loading screen by now.
    h.Seconds(12);
    EXPECT_FALSE(h.Shown(ScreenId::kLoading));
    EXPECT_TRUE(h.Click("MiniGameButton")) << "the tile leads to the search again";
    EXPECT_TRUE(h.Shown(ScreenId::kMultiplayerMatchmaking));
}

TEST(MainMenu, TheWheelButtonOpensThePrizeWheelOverTheMenu) {
    HubWorld h;
    // The controller must not exist beforehand, or the check after the click would prove nothing.
    ASSERT_FALSE(SpinningWheelController::instance);
    ASSERT_TRUE(h.Click("SpinWheelButton"));
    EXPECT_TRUE(SpinningWheelController::instance);
    // The wheel is not one of the numbered screens: going through every id shows that opening it
    // leaves the main menu as the only one active.
    for (int id = 0; id < ScreenId::kCount; ++id) EXPECT_EQ(h.Shown(id), id == ScreenId::kMainMenu) << id;
}

}  // namespace
