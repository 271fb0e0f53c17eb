// Screens whose contents are still to come never trap a player: they close and let a
// frozen match carry on. A result screen always offers the same mode again.
#include <gtest/gtest.h>

#include <set>

#include "engine/ui/Button.h"
#include "game/core/Constants.h"
#include "game/core/PrefKeys.h"
#include "game/core/ScreenIds.h"
#include "game/modes/HudManager.h"
#include "game/modes/MatchModes.h"
#include "game/ui/MenuManager.h"
#include "game/ui/ScreenManager.h"
#include "scenes/MenuRoot.h"
#include "tests/support/TestWorld.h"

namespace {

// Counts loads of the Gameplay scene in place of building it, so a test can tell that a restart
// asked for the match. The loader is registered before the menu is built, and the menu's delayed
// LoadScene call is cancelled so it cannot fire in the middle of a test.
struct Root : testing_support::TestWorld {
    Root() {
        prefs.SetInt(PrefKeys::TutorialManager, 5);
        world.scenes().Register("Gameplay", [this](engine::World&) { ++battingSceneLoads; });
        scenes::BuildMenuRoot(world).GetComponent<MenuManager>()->CancelInvoke("LoadScene");
        screens = MenuManager::instance->_screenManager.get();
        Frames(1);
    }
    // Takes the first button of that name among the screen's children, hidden ones included, so a
    // screen need not be showing. The screen itself must exist; a missing button gives null, which
    // callers check before clicking.
    engine::Button* ButtonOn(int screen, const char* name) const {
        engine::GameObject* s = screens->GetScreenStatus(screen);
        for (auto* button : s->GetComponentsInChildren<engine::Button>(true))
            if (button->gameObject().name() == name) return button;
        return nullptr;
    }
    ScreenManager* screens = nullptr;
    int battingSceneLoads = 0;
};

TEST(EmptyScreens, ClosingOneHidesItAndUnfreezesTheMatch) {
    for (int screen : {ScreenId::kChallengesPopup, ScreenId::kMultiplayerPopup}) {
        SCOPED_TRACE(screen);
        Root r;
        r.screens->ShowPanel(screen);
        // One is also the normal time scale, so only a match frozen here first lets the check
        // below prove that closing did the unfreezing.
        r.world.clock().SetTimeScale(0);
        engine::Button* close = r.ButtonOn(screen, "CloseButton");
        ASSERT_NE(close, nullptr);
        ASSERT_TRUE(close->Click());
        EXPECT_EQ(r.world.clock().timeScale(), 1);
        // A popup's card slides away before its screen hides.
        r.Seconds(0.5);
        EXPECT_FALSE(r.screens->GetScreenStatus(screen)->activeSelf());
    }
}

TEST(EmptyScreens, ResultScreensPlayTheSameModeAgainWithAFreshDraw) {
    Root r;
    Constants::selectedMode = "FiveOversMatch";
    Constants::totalBalls = 30;
    HudManager& hud = *MenuManager::instance->_hudManager;
    // Repeats fall together in the set, so a size above 1 needs just two different targets in the
    // twenty draws; a chance repeat does no harm.
    std::set<int> targets;
    for (int round = 0; round < 20; ++round) {
        r.screens->ShowPanel(ScreenId::kFiveOversSuccess);
        engine::Button* again = r.ButtonOn(ScreenId::kFiveOversSuccess, "RestartButton");
        ASSERT_NE(again, nullptr);
        ASSERT_TRUE(again->Click());
        // The frame lets the load asked for by the click run, which is why twenty rounds end in
        // exactly twenty loads.
        r.Frames(1);
        EXPECT_GE(Constants::totalTarget, Rules(MatchMode::FiveOversMatch).drawnTarget->min);
        EXPECT_LE(Constants::totalTarget, Rules(MatchMode::FiveOversMatch).drawnTarget->max);
        EXPECT_EQ(hud.fiveOversTarget->text, std::to_string(Constants::totalTarget));
        targets.insert(Constants::totalTarget);
    }
    EXPECT_EQ(r.battingSceneLoads, 20);
    EXPECT_EQ(Constants::totalBalls, 30);
    EXPECT_GT(targets.size(), 1u) << "the target is drawn again on every restart";
    for (auto [result, again] :
         {std::pair{ScreenId::kLevelFailed, "RestartButton"}, std::pair{ScreenId::kChallengeSuccess, "RestartButton"},
          std::pair{ScreenId::kSingleWicketResult, "RematchButton"},
          std::pair{ScreenId::kBeatYourBestResult, "RestartButton"}})
        EXPECT_NE(r.ButtonOn(result, again), nullptr) << result;
}

}  // namespace
