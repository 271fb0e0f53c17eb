// A match pauses when the window loses the focus, while its pause button is there to press.
#include <gtest/gtest.h>

#include "game/modes/HudManager.h"
#include "tests/scenes/HubWorld.h"

namespace {

using testing_support::HubWorld;

// Moves the hub into a running match. The panels are cleared only after the load has had its
// frame, so that the in-match screen is the one left showing when a test starts.
struct InMatch : HubWorld {
    InMatch() {
        Constants::sceneName = "Gameplay";
        world.scenes().LoadScene("Gameplay");
        Frames(1);
        screens->HideAllPanels();
        screens->ShowPanel(ScreenId::kInMatch);
    }
};

TEST(FocusPause, LosingTheFocusPausesAMatchWhosePauseButtonShows) {
    for (const bool buttonShown : {true, false}) {
        SCOPED_TRACE(buttonShown ? "pause button up" : "ball in play: no pause button");
        InMatch m;
        MenuManager::Hud()->PauseButtonHandler(buttonShown);
        m.world.ApplicationPause(true);
        m.Frames(1);
        EXPECT_EQ(m.Shown(ScreenId::kPause), buttonShown);
        // With the button up the pause freezes the match at 0; with it hidden, losing the focus
        // must leave the time scale at 1.
        EXPECT_EQ(m.world.clock().timeScale(), buttonShown ? 0 : 1);
        m.world.ApplicationPause(false);
        m.Frames(1);
        EXPECT_EQ(m.Shown(ScreenId::kPause), buttonShown) << "coming back leaves the match paused until RESUME";
    }
}

TEST(FocusPause, LosingTheFocusInTheMenusChangesNothing) {
    HubWorld h;
    h.screens->ShowPanel(ScreenId::kMainMenu);
    // No match is entered here, so there is none to freeze.
    h.world.ApplicationPause(true);
    h.Frames(1);
    EXPECT_FALSE(h.Shown(ScreenId::kPause));
    EXPECT_EQ(h.world.clock().timeScale(), 1);
}

}  // namespace
