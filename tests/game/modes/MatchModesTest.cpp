// Entering a mode sets up its display from the mode table; the menus and a result
// screen's play-again enter the same way but for the new-high-score sign.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>

#include "engine/core/Random.h"
#include "game/core/Constants.h"
#include "game/core/PrefKeys.h"
#include "game/modes/HudManager.h"
#include "game/modes/MatchModes.h"
#include "game/ui/MenuManager.h"
#include "scenes/MenuRoot.h"
#include "tests/support/TestWorld.h"

namespace {

// Builds the canvas with the tutorial finished and one mode selected, and puts the mode globals
// back afterwards.
struct Entry : testing_support::TestWorld {
    explicit Entry(const char* mode) {
        prefs.SetInt(PrefKeys::TutorialManager, 5);
        scenes::BuildMenuRoot(world);
        hud = MenuManager::instance->_hudManager.get();
        // EnterMode takes no mode argument and works from this id, so it must be set before a test
        // enters.
        Constants::selectedMode = mode;
    }
    // These globals outlive the world, so without this a test's mode or target would carry over
    // into whichever test runs next.
    ~Entry() {
        Constants::selectedMode = "Chellenges";
        Constants::totalTarget = 0;
        Constants::highScoreIndicationOnce = true;
    }
    HudManager* hud = nullptr;
};

TEST(ModeEntry, OnlyTheMenusArmTheNewHighScoreSign) {
    // The two ways in are run from the same starting state, so a difference in the stored value
    // comes from the way in.
    for (ModeEntry how : {ModeEntry::FromMenu, ModeEntry::PlayAgain}) {
        SCOPED_TRACE(how == ModeEntry::FromMenu ? "from the menu" : "play again");
        Entry e("BeatYourBest");
        e.prefs.SetInt(PrefKeys::HighScoreOnce, 1);
        // Starts as false so that the true expected below must have been set by entering the mode.
        Constants::highScoreIndicationOnce = false;
        EnterMode(*e.hud, how);
        EXPECT_TRUE(Constants::highScoreIndicationOnce) << "every fresh innings may show the badge once";
        EXPECT_TRUE(e.hud->hudForBeatYourBest->activeSelf());
        // Entering from the menu writes 2; play again leaves the 1 stored above.
        EXPECT_EQ(e.prefs.GetInt(PrefKeys::HighScoreOnce, -1), how == ModeEntry::FromMenu ? 2 : 1);
    }
}

TEST(ModeEntry, SingleWicketDrawsItsTargetUnlessOneIsGivenAndShowsBothSides) {
    Entry e("SingleWicket");
    e.prefs.SetInt(PrefKeys::SelectedOpponent, 2);
    engine::Random::Seed(4);
    std::set<int> drawn;
    // 300 draws over 14 values average about 21 of each, so with this seed the whole range is
    // expected to appear.
    for (int i = 0; i < 300; ++i) {
        EnterMode(*e.hud, ModeEntry::PlayAgain);
        ASSERT_GE(Constants::totalTarget, 6);
        ASSERT_LE(Constants::totalTarget, 19);
        EXPECT_EQ(e.hud->singleWicketTarget->text, std::to_string(Constants::totalTarget));
        drawn.insert(Constants::totalTarget);
    }
    EXPECT_EQ(drawn.size(), 14u) << "every target from 6 to 19 comes up";
    EXPECT_EQ(e.hud->opponentNameSingleWicket->text, e.hud->playerNames[2]);
    EXPECT_EQ(e.hud->playerNameSingleWicket->text, "YOU");

    // A given target is the target, and no draw is spent on it.
    engine::Random::Seed(9);
    // Notes the first value this seed yields, then seeds again. If EnterMode took even one draw,
    // the value read at the end would be a later one and would not match.
    const int next = engine::Random::Range(0, 1000);
    engine::Random::Seed(9);
    EnterMode(*e.hud, ModeEntry::FromMenu, 40);
    EXPECT_EQ(Constants::totalTarget, 40);
    EXPECT_EQ(e.hud->singleWicketTarget->text, "40");
    EXPECT_EQ(engine::Random::Range(0, 1000), next);
}

TEST(ModeEntry, FiveOversDrawsItsTargetFromTheModeTableRightAfterTheOpponent) {
    const TargetRange range = *Rules(MatchMode::FiveOversMatch).drawnTarget;
    EXPECT_EQ(range.min, 35);
    EXPECT_EQ(range.max, 74);
    Entry e("FiveOversMatch");
    const int pool = static_cast<int>(e.hud->playerAvatars.size());
    ASSERT_GT(pool, 0);
    for (unsigned seed : {1u, 2u, 3u, 11u, 40u}) {
        SCOPED_TRACE(seed);
        // Rehearses the draws by hand, then seeds again and lets EnterMode make them. Equal
        // results show the same draws in the same order.
        engine::Random::Seed(seed);
        engine::Random::Range(0, pool);  // the opponent's avatar
        // Range excludes its upper bound, so max + 1 = 75 is passed to make 74 reachable.
        const int expected = engine::Random::Range(range.min, range.max + 1);
        // One draw beyond the target. It matches later only if EnterMode took exactly two values
        // from the generator.
        const int after = engine::Random::Range(0, 1000);
        engine::Random::Seed(seed);
        EnterMode(*e.hud, ModeEntry::PlayAgain);
        EXPECT_EQ(Constants::totalTarget, expected);
        EXPECT_EQ(e.hud->fiveOversTarget->text, std::to_string(expected));
        EXPECT_EQ(engine::Random::Range(0, 1000), after) << "one opponent and one target drawn, in that order";
    }
}

TEST(ModeEntry, FiveOversDrawsNoTargetWhileTheTutorialHoldsTheDisplay) {
    Entry e("FiveOversMatch");
    // Written after the canvas was built, so the stage has to be read when the mode is entered and
    // not remembered from construction.
    e.prefs.SetInt(PrefKeys::TutorialManager, 0);
    // A recognisable value to be left untouched; it lies outside the five-overs range, so a draw
    // could not produce it.
    Constants::totalTarget = 23;
    engine::Random::Seed(5);
    const int next = engine::Random::Range(0, 1000);
    engine::Random::Seed(5);
    EnterMode(*e.hud, ModeEntry::FromMenu);
    EXPECT_EQ(Constants::totalTarget, 23);
    EXPECT_EQ(engine::Random::Range(0, 1000), next);
}

TEST(ModeEntry, AGivenTargetReplacesTheFiveOversDraw) {
    Entry e("FiveOversMatch");
    // The draw is still spent, as it always was, so the innings that follows plays the same.
    engine::Random::Seed(6);
    engine::Random::Range(0, static_cast<int>(e.hud->playerAvatars.size()));
    // The same bounds as the mode table, with the upper one exclusive. Changing the range there
    // means changing it here too.
    engine::Random::Range(35, 75);
    const int next = engine::Random::Range(0, 1000);
    engine::Random::Seed(6);
    // 99 is above the largest drawable target, 74, so finding it afterwards proves the given value
    // won over the draw.
    EnterMode(*e.hud, ModeEntry::FromMenu, 99);
    EXPECT_EQ(engine::Random::Range(0, 1000), next);
    EXPECT_EQ(Constants::totalTarget, 99);
    EXPECT_EQ(e.hud->fiveOversTarget->text, "99");
    EXPECT_TRUE(e.hud->hudForFiveOversMatch->activeSelf());
}

// The table says what a mode's display shows; the canvas must have built just that on the
// mode's panel, or a scored ball would write into nothing.
TEST(ModeEntry, EachModesPanelOnTheCanvasHasWhatItsRowWrites) {
    Entry e("Chellenges");
    for (const ModeRules& rules : AllModes()) {
        SCOPED_TRACE(rules.id);
        const ModeScoreboard& panel = e.hud->Panel(rules.mode);
        EXPECT_TRUE(panel.root);
        EXPECT_TRUE(panel.total);
        // A mode without ball cells must have an empty list, not one filled with unused cells.
        EXPECT_EQ(panel.ballCells.size(), rules.ballCells ? size_t{HudManager::kBallCells} : 0u);
        // Compared for equality, so a label that the row does not ask for fails just like one that
        // is missing.
        EXPECT_EQ(static_cast<bool>(panel.oversCounter), rules.countsOvers);
        EXPECT_EQ(static_cast<bool>(panel.target), rules.showsTarget);
        EXPECT_EQ(static_cast<bool>(panel.best), rules.keepsBest);
    }
}

TEST(ModeEntry, AnIdThatNamesNoModeSetsUpNothing) {
    Entry e("Unset");
    Constants::totalTarget = 17;
    // Hidden first, so that a panel found active afterwards can only have been opened by
    // EnterMode.
    for (const auto& panel : {e.hud->hudForChellenges, e.hud->hudForBeatYourBest, e.hud->hudForFiveOversMatch,
                              e.hud->hudForSingleWicketMatch})
        panel->SetActive(false);
    EnterMode(*e.hud, ModeEntry::FromMenu);
    EXPECT_EQ(Constants::totalTarget, 17);
    for (const auto& panel : {e.hud->hudForChellenges, e.hud->hudForBeatYourBest, e.hud->hudForFiveOversMatch,
                              e.hud->hudForSingleWicketMatch})
        EXPECT_FALSE(panel->activeSelf());
    // An unknown id gives a null pointer, so callers must test the result before using it.
    EXPECT_EQ(CurrentMode(), nullptr);
}

}  // namespace

// The match asks IsMode by the mode's name alone; the table's rows must carry those names.
TEST(ModeTable, EachRowCarriesTheNameTheMatchAsksBy) {
    for (const ModeRules& rules : AllModes()) {
        EXPECT_STREQ(rules.id, ModeId(rules.mode));
        Constants::selectedMode = rules.id;
        // Rows are told apart by address, which works because both loops walk the same table.
        // Exactly one mode may answer true for each id, so two rows sharing a name would fail.
        for (const ModeRules& other : AllModes()) EXPECT_EQ(IsMode(other.mode), &other == &rules) << rules.id;
    }
    Constants::selectedMode = "NoSuchMode";
    for (const ModeRules& rules : AllModes()) EXPECT_FALSE(IsMode(rules.mode));
}
