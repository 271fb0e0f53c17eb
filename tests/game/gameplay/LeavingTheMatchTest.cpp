// Leaving the batting scene drops the result screen the match still had on its way: it
// never pops up over whatever comes next.
#include <gtest/gtest.h>

#include "game/core/Constants.h"
#include "game/core/PrefKeys.h"
#include "game/core/ScreenIds.h"
#include "game/gameplay/GameManager.h"
#include "game/ui/MenuManager.h"
#include "game/ui/ScreenManager.h"
#include "tests/support/MatchWorld.h"

namespace {

TEST(LeavingTheMatch, DropsTheResultScreenStillOnItsWay) {
    for (bool leave : {false, true}) {
        testing_support::TestWorld t;
        t.prefs.SetInt(PrefKeys::TutorialManager, 5);
        Constants::selectedMode = "BeatYourBest";
        t.world.scenes().Register("MainMenu", [](engine::World&) {});
        testing_support::BuildMatch(t);
        t.Frames(2);
        GameManager::instance->OutWicket();  // the result screen opens 6 s later
        t.Seconds(2);
        if (leave) t.world.scenes().LoadScene("MainMenu");
        t.Seconds(6);
        EXPECT_EQ(MenuManager::Screens()->GetScreenStatus(ScreenId::kBeatYourBestResult)->activeSelf(), !leave);
    }
}

}  // namespace
