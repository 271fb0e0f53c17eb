/*
 * Runs the opponent search of the mini game against the built menu and the registered game scenes,
 * from showing the search screen to the mini game being the active scene. The names found travel
 * through the static fields of Constants, where the result cards' texts are checked against them.
 * Where opponents are drawn to the end, the random generator is seeded before the search screen is
 * shown, so the draws repeat. The last test uses the same fixture for the popups that leave a
 * paused match for another mode.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/Constants.h"
#include "game/core/SceneNames.h"
#include "game/core/ScreenIds.h"
#include "game/minigame/MiniGame1Manager.h"
#include "game/minigame/MiniGameMultiplayer.h"
#include "game/ui/MenuManager.h"
#include "game/ui/ScreenManager.h"
#include "scenes/GameScenes.h"
#include "scenes/MenuRoot.h"
#include "tests/support/TestWorld.h"

namespace {

struct Search {
    Search() {
        scenes::RegisterAll(t.world.scenes());
        engine::GameObject& root = scenes::BuildMenuRoot(t.world);
        t.Frames(1);
        // The root's start-up step would otherwise run later and change the screens under a test
        // that shows its own. The frame before this lets the manager start, so there is a pending
        // call to cancel.
        root.GetComponent<MenuManager>()->CancelInvoke("LoadScene");
        screens = MenuManager::Screens();
        search = screens->GetScreenStatus(ScreenId::kMultiplayerMatchmaking)->GetComponent<MiniGameMultiplayer>();
    }
    // Owns the world that both pointers below look into, so they are valid only as long as this
    // member lives.
    testing_support::TestWorld t;
    ScreenManager* screens = nullptr;
    MiniGameMultiplayer* search = nullptr;
};

TEST(Matchmaking, ADrawSettlesOnePastTheLastAvatarShown) {
    // 12 % 8 is 4, the last picture shown after wrapping once, and the opponent is the one after
    // it, 5.
    EXPECT_EQ(MiniGameMultiplayer::DrawnOpponent(12, 8), 5);  // pictures 0..7, 0..4
    Search s;
    engine::Random::Seed(7);
    s.screens->ShowPanel(ScreenId::kMultiplayerMatchmaking);
    // One wait covers the whole search and the load after it, since the mini game must already be
    // the active scene below.
    s.t.Seconds(10.5);
    EXPECT_FALSE(Constants::opponent1Name.empty());
    EXPECT_FALSE(Constants::opponent3Name.empty());
    EXPECT_EQ(Constants::sceneName, SceneName::kMiniGame);
    EXPECT_EQ(s.t.world.scenes().activeSceneName(), SceneName::kMiniGame);
}

TEST(Matchmaking, TheMiniGameTileSearchesFirstAndTheResultCardsNameTheOpponentsFound) {
    Search s;
    engine::Random::Seed(5);
    s.screens->ShowPanel(ScreenId::kMainMenu);
    engine::Button* tile = nullptr;
    // Takes hidden buttons into account and keeps the last match, so it relies on the name being
    // unique in the canvas.
    for (engine::Button* b : MenuManager::instance->gameObject().GetComponentsInChildren<engine::Button>(true))
        if (b->name() == "MiniGameButton") tile = b;
    ASSERT_NE(tile, nullptr);
    ASSERT_TRUE(tile->Click());
    EXPECT_TRUE(s.screens->GetScreenStatus(ScreenId::kMultiplayerMatchmaking)->activeSelf());
    s.t.Seconds(12);
    ASSERT_EQ(s.t.world.scenes().activeSceneName(), SceneName::kMiniGame);
    ASSERT_TRUE(MiniGame1Manager::instance);
    MiniGame1Manager& game = *MiniGame1Manager::instance;
    // Both endings are called on the same game so that one run fills both cards; the loop below
    // then compares them with the same three names.
    game.LevelComplete();
    game.LevelFailed();
    const std::string found[] = {Constants::opponent1Name, Constants::opponent2Name, Constants::opponent3Name};
    for (const auto* card : {&game.panel.multiplayerNamesText, &game.panel.multiplayerNamesTextLevelFailed}) {
        // Each card has four rows. The opponents fill rows 1 to 3, so row 1 belongs to found[0]
        // and row 3 to found[2]; row 0 is left out of the comparison. The size must be asserted
        // before the rows are indexed.
        ASSERT_EQ(card->size(), 4u);
        for (size_t row = 1; row < 4; ++row) {
            EXPECT_FALSE(found[row - 1].empty()) << row;
            EXPECT_EQ((*card)[row]->text, found[row - 1]) << row;
        }
    }
    for (size_t row = 1; row < 4; ++row) EXPECT_FALSE(game.panel.multiplayerDistanceTextLevelFailed[row]->text.empty());
}

// Leaves at three moments of the search, early, midway and late, on one shared fixture. From the
// second pass on, the search is also being started again after it was called off.
TEST(Matchmaking, LeavingTheScreenCallsTheSearchOff) {
    Search s;
    for (float leaveAfter : {0.5f, 5.0f, 7.9f}) {
        s.screens->ShowPanel(ScreenId::kMultiplayerMatchmaking);
        s.t.Seconds(leaveAfter);
        s.search->PauseButtonPressed();
        // No delayed call may remain on the component, because one would go on with the search
        // after the screen is gone.
        EXPECT_FALSE(s.search->IsInvoking()) << leaveAfter;
        // Waits longer than a full search with its load, so anything that survived the cancel
        // would show up as the active scene.
        s.t.Seconds(12);
        EXPECT_NE(s.t.world.scenes().activeSceneName(), SceneName::kMiniGame) << leaveAfter;
        EXPECT_TRUE(s.screens->GetScreenStatus(ScreenId::kMainMenu)->activeSelf());
    }
}

}  // namespace

namespace {

// Each case stacks the popup over the pause screen and the match display, as in a paused innings,
// and one press has to undo all three layers, the stopped clock and the score.
TEST(ChangeModePopups, PlayLeavesTheInningsForTheirModeOverTheMainMenu) {
    const struct {
        int popup;
        const char* play;
        int destination;
    } cases[] = {
        {ScreenId::kChallengesPopup, "ChallengesPopupPlay", ScreenId::kChallenges},
        {ScreenId::kMultiplayerPopup, "MultiplayerPopupPlay", ScreenId::kSingleWicketMatch},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.popup);
        Search s;
        // A score other than zero, so the reset checked below can be told from a value that was
        // never set.
        Constants::totalRuns = 17;
        s.screens->ShowPanel(ScreenId::kInMatch);
        s.screens->ShowPanel(ScreenId::kPause);
        s.screens->ShowPanel(c.popup);
        // Time stands still as in a pause. If the press did not set the scale back to 1, the menu
        // it leads to would stay frozen.
        s.t.world.clock().SetTimeScale(0);
        engine::GameObject* popup = s.screens->GetScreenStatus(c.popup);
        engine::Button* play = nullptr;
        for (engine::Button* b : popup->GetComponentsInChildren<engine::Button>())
            if (b->name() == c.play) play = b;
        ASSERT_NE(play, nullptr);
        ASSERT_TRUE(play->Click());
        EXPECT_EQ(s.t.world.clock().timeScale(), 1);
        EXPECT_EQ(Constants::totalRuns, 0);
        EXPECT_FALSE(popup->activeSelf());
        EXPECT_FALSE(s.screens->GetScreenStatus(ScreenId::kPause)->activeSelf());
        EXPECT_FALSE(s.screens->GetScreenStatus(ScreenId::kInMatch)->activeSelf()) << "the match's display goes too";
        EXPECT_TRUE(s.screens->GetScreenStatus(ScreenId::kMainMenu)->activeSelf());
        EXPECT_TRUE(s.screens->GetScreenStatus(c.destination)->activeSelf());
        // Gives the scene change a few frames to take effect before the active scene is read; the
        // panels above are already right when the click returns.
        s.t.Frames(3);
        EXPECT_EQ(s.t.world.scenes().activeSceneName(), SceneName::kMainMenu);
    }
}

}  // namespace
