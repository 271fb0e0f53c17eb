// Entering a mode sets up its display from the mode table; the menus and a result
// screen's play-again enter the same way but for the new-high-score sign.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>

#include "engine/core/Random.h"
#include "game/gameplay/Constants.h"
#include "game/gameplay/PrefKeys.h"
#include "game/modes/HudManager.h"
#include "game/modes/MatchModes.h"
#include "game/ui/MenuManager.h"
#include "scenes/MenuRoot.h"
#include "tests/support/TestWorld.h"

namespace {

// A canvas with the tutorial finished and a mode id selected, ready for EnterMode. The id is taken
// as given, so a test can pass one that names no mode.
struct Entry : testing_support::TestWorld {
    explicit Entry(const char* mode) {
        prefs.SetInt(PrefKeys::TutorialManager, 5);
        scenes::BuildMenuRoot(world);
        hud = MenuManager::instance->_hudManager.get();
        Constants::selectedMode = mode;
    }
    // The values in Constants are static and outlive the world, so they are put back for whichever
    // test runs next in the same process.
    ~Entry() {
        Constants::selectedMode = "Chellenges";
        Constants::totalTarget = 0;
        Constants::highScoreIndicationOnce = true;
    }
    HudManager* hud = nullptr;
};

// Two separate markers are involved: the static flag is raised on both ways in, while the stored
// one goes from 1 to 2 only from the menu.
TEST(ModeEntry, OnlyTheMenusArmTheNewHighScoreSign) {
    for (ModeEntry how : {ModeEntry::FromMenu, ModeEntry::PlayAgain}) {
        SCOPED_TRACE(how == ModeEntry::FromMenu ? "from the menu" : "play again");
        Entry e("BeatYourBest");
        e.prefs.SetInt(PrefKeys::HighScoreOnce, 1);
        // Lowered first, so that finding it true shows EnterMode raised it.
        Constants::highScoreIndicationOnce = false;
        EnterMode(*e.hud, how);
        EXPECT_TRUE(Constants::highScoreIndicationOnce) << "every fresh innings may show the badge once";
        EXPECT_TRUE(e.hud->hudForBeatYourBest->activeSelf());
        EXPECT_EQ(e.prefs.GetInt(PrefKeys::HighScoreOnce, -1), how == ModeEntry::FromMenu ? 2 : 1);
    }
}

TEST(ModeEntry, SingleWicketDrawsItsTargetUnlessOneIsGivenAndShowsBothSides) {
    Entry e("SingleWicket");
    e.prefs.SetInt(PrefKeys::SelectedOpponent, 2);
    engine::Random::Seed(4);
    std::set<int> drawn;
    // Entering again and again through PlayAgain must give a new draw each time. From 6 to 19
    // there are 14 values, and 300 draws from a fixed seed are enough to meet them all.
    for (int i = 0; i < 300; ++i) {
        EnterMode(*e.hud, ModeEntry::PlayAgain);
        ASSERT_GE(Constants::totalTarget, 6);
        ASSERT_LE(Constants::totalTarget, 19);
        EXPECT_EQ(e.hud->singleWicketTarget->text, std::to_string(Constants::totalTarget));
        drawn.insert(Constants::totalTarget);
    }
    EXPECT_EQ(drawn.size(), 14u) << "every target from 6 to 19 comes up";
    // The opponent stored before the loop is still the one shown after 300 entries, so entering
    // this mode does not move the selection.
    EXPECT_EQ(e.hud->opponentNameSingleWicket->text, e.hud->playerNames[2]);
    EXPECT_EQ(e.hud->playerNameSingleWicket->text, "YOU");

    // A given target is the target, and no draw is spent on it.
    engine::Random::Seed(9);
    // Records the first number that seed 9 yields, after which the generator is seeded again. Had
    // EnterMode drawn a target and thrown it away, the final Range call would read a later number
    // of the sequence.
    const int next = engine::Random::Range(0, 1000);
    engine::Random::Seed(9);
    EnterMode(*e.hud, ModeEntry::FromMenu, 40);
    EXPECT_EQ(Constants::totalTarget, 40);
    EXPECT_EQ(e.hud->singleWicketTarget->text, "40");
    EXPECT_EQ(engine::Random::Range(0, 1000), next);
}

// The five-overs set-up writes a target of its own to the value and to the label, so a given one
// has to win in both places.
TEST(ModeEntry, AGivenTargetReplacesTheFiveOversDraw) {
    Entry e("FiveOversMatch");
    EnterMode(*e.hud, ModeEntry::FromMenu, 99);
    EXPECT_EQ(Constants::totalTarget, 99);
    EXPECT_EQ(e.hud->fiveOversTarget->text, "99");
    EXPECT_TRUE(e.hud->hudForFiveOversMatch->activeSelf());
}

TEST(ModeEntry, AnIdThatNamesNoModeSetsUpNothing) {
    Entry e("Unset");
    // An arbitrary value that must come through untouched, since no set-up runs.
    Constants::totalTarget = 17;
    // Switched off by hand, so that the check does not depend on which panels the canvas opens
    // with.
    for (const auto& panel : {e.hud->hudForChellenges, e.hud->hudForBeatYourBest, e.hud->hudForFiveOversMatch,
                              e.hud->hudForSingleWicketMatch})
        panel->SetActive(false);
    EnterMode(*e.hud, ModeEntry::FromMenu);
    EXPECT_EQ(Constants::totalTarget, 17);
    for (const auto& panel : {e.hud->hudForChellenges, e.hud->hudForBeatYourBest, e.hud->hudForFiveOversMatch,
                              e.hud->hudForSingleWicketMatch})
        EXPECT_FALSE(panel->activeSelf());
    // A null result is how an unknown id is reported, so callers have to test the pointer.
    EXPECT_EQ(CurrentMode(), nullptr);
}

}  // namespace
