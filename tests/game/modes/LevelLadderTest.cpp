// The challenge ladder: the grid's states and badges from the stored count, the advert
// unlock and its cap, the rule a win clears a level by, and starting a level.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Constants.h"
#include "game/core/ScreenIds.h"
#include "game/modes/Level.h"
#include "game/modes/LevelManager.h"
#include "game/modes/LevelProgress.h"
#include "game/modes/ObjectiveScreenListner.h"
#include "scenes/menu/LevelGridScreen.h"
#include "tests/support/MenuWorld.h"

namespace {

using testing_support::MenuWorld;

// What a button shows: '.' cleared, 'N' next, 'A' advert unlock offered, 'B' boss badge,
// '+' bonus badge, '#' locked; lower-case for the locked look under a badge.
char Look(const Level& level, bool clickable) {
    const bool number = level.levelNumber->activeSelf();
    // The order of the tests decides the letter. The advert offer comes first because it takes
    // precedence over a boss or bonus badge on the same level.
    if (level.watchAd->activeSelf()) return 'A';
    if (level.bossLevel->activeSelf()) return 'B';
    if (level.bonusLevel->activeSelf()) return '+';
    // A button with neither number nor badge should be locked. If it can still be clicked it
    // yields '?', which appears in no expected string, so the comparison fails visibly.
    if (!number) return clickable ? '?' : '#';
    // Cleared and next levels both show a number and differ only in the image colour.
    return level.gameObject().GetComponent<engine::Image>()->color == level.nextColor ? 'N' : '.';
}

struct Grid : MenuWorld {
    // Stores the count before showing the screen, because the grid takes its state from the
    // preference when it opens. Hiding it again makes the next call a fresh opening.
    std::string Looks(int cleared) {
        prefs.SetInt(PrefKeys::LevelManager, cleared);
        screens->ShowPanel(ScreenId::kChallenges);
        std::string out;
        for (auto& button : manager().allLevels)
            out += Look(*button->GetComponent<Level>(), button->GetComponent<engine::Button>()->interactable());
        screens->HidePanel(ScreenId::kChallenges);
        return out;
    }
    // The manager is looked up under the grid's own id, although the screen opened in Looks is the
    // challenges one.
    LevelManager& manager() { return On<LevelManager>(ScreenId::kLevelGrid); }
};

TEST(LevelGrid, ShowsClearedNextAdvertUnlockBossAndBonusLevelsFromTheStoredCount) {
    struct Case {
        int cleared;
        const char* looks;  // levels 1..50
    };
    // With n cleared, level n + 1 is next and n + 2 carries the advert offer. At 0 that is levels
    // 1 and 2; at 48 it is 49 and 50; at 49 level 50 is next and nothing is left to offer.
    const Case cases[] = {
        {0, "NA###B##+#B####B+###B###+B####B#+##B####B####B##+#"},
        {1, ".NA##B##+#B####B+###B###+B####B#+##B####B####B##+#"},
        {48, "................................................NA"},
        {49, ".................................................N"},
    };
    Grid g;
    ASSERT_EQ(g.manager().allLevels.size(), 50u);
    // One grid goes through all the counts, so a look left over from the previous count would show
    // up.
    for (const Case& c : cases) EXPECT_EQ(g.Looks(c.cleared), c.looks) << "cleared " << c.cleared;
    // A level under the advert offer loses its boss badge and shows it again no more.
    EXPECT_EQ(g.Looks(4).substr(0, 7), "....NA#");
}

TEST(LevelGrid, NumbersTheButtonsAndOnlyClearedAndNextLevelsArePlayable) {
    Grid g;
    g.Looks(3);
    const auto& levels = g.manager().allLevels;
    for (size_t i = 0; i < levels.size(); ++i) {
        // The number label is found by position, as the third child, so reordering a button's
        // children breaks this test.
        const auto* label = levels[i]->transform().GetChild(2).gameObject().GetComponent<engine::Text>();
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text, std::to_string(i + 1));
        // The index is zero-based: with three cleared, 0 to 2 are cleared levels and 3 is level 4,
        // the next one. Level 5, under the advert offer, cannot be pressed as a level.
        EXPECT_EQ(levels[i]->GetComponent<engine::Button>()->interactable(), i <= 3) << "level " << i + 1;
    }
}

TEST(LevelGrid, TheAdvertUnlockOpensOneMoreLevelUpToTheCap) {
    struct Case {
        int before, after;
    };
    // The count rises by one until 49, which leaves level 50 as the next one. A stored 60 is
    // already above the cap and is left alone, not pulled down.
    for (const Case c : {Case{0, 1}, Case{3, 4}, Case{48, 49}, Case{49, 49}, Case{60, 60}}) {
        Grid g;
        g.Looks(c.before);
        // Set before the call because the menu's reward method takes no argument; this value tells
        // it which reward is due.
        Constants::whichAd = LevelManager::kRewardKind;
        MenuManager::instance->GaveRewardToUser();
        EXPECT_EQ(g.prefs.GetInt(PrefKeys::LevelManager, -1), c.after) << "from " << c.before;
        // The event reports a real rise, so a reward at or above the cap must send none.
        EXPECT_EQ(g.Events("level").size(), c.after > c.before ? 1u : 0u);
    }
    // Fewer buttons than 49: the cap is the last button.
    Grid g;
    // With three buttons the first reward takes 2 to 3 and the second has to stay at 3, so the
    // limit is the smaller of 49 and the button count.
    g.manager().allLevels.resize(3);
    g.prefs.SetInt(PrefKeys::LevelManager, 2);
    g.manager().GaveRewardToUser();
    g.manager().GaveRewardToUser();
    EXPECT_EQ(g.prefs.GetInt(PrefKeys::LevelManager, -1), 3);
}

TEST(LevelProgress, AWinClearsOnlyTheLevelAfterTheClearedOnesAndNeverPast49) {
    struct Case {
        int cleared, won, after;
    };
    // With four cleared, winning 5 moves the count; replaying 3 or winning 6 out of turn does not.
    // Winning 50 at 49 stops at the cap, and level 0, meaning no level, clears nothing.
    const Case cases[] = {{0, 1, 1}, {4, 5, 5}, {4, 3, 4}, {4, 6, 4}, {48, 49, 49}, {49, 50, 49}, {0, 0, 0}};
    for (const Case& c : cases) {
        MenuWorld w;
        w.prefs.SetInt(PrefKeys::LevelManager, c.cleared);
        // The return value says whether the count rose, not whether the win was valid.
        EXPECT_EQ(LevelProgress::ClearAfterWin(c.won), c.after != c.cleared);
        EXPECT_EQ(w.prefs.GetInt(PrefKeys::LevelManager, -1), c.after) << c.cleared << " cleared, won " << c.won;
        const auto risen = w.Events("level");
        ASSERT_EQ(risen.size(), c.after != c.cleared ? 1u : 0u);
        if (!risen.empty()) EXPECT_EQ(risen[0]["cleared"], c.after);
    }
}

TEST(LevelGrid, PressingALevelSetsUpItsInningsAndLoadsTheBattingSceneBehindTheLoadingScreen) {
    Grid g;
    g.Looks(1);
    // Leftovers from another innings, to prove that pressing a level replaces both the ball count
    // and the runs.
    Constants::totalBalls = 30;
    Constants::totalRuns = 17;
    // The main menu is opened underneath as well, so the test can check that both screens give way
    // to the loading screen.
    g.screens->ShowPanel(ScreenId::kMainMenu);
    g.screens->ShowPanel(ScreenId::kChallenges);
    // Index 1 is level 2, the next one after a single cleared level. Click reports whether the
    // press was accepted.
    ASSERT_TRUE(g.manager().allLevels[1]->GetComponent<engine::Button>()->Click());
    EXPECT_EQ(Constants::currentLevelNumber, 2);
    EXPECT_EQ(Constants::selectedMode, "Chellenges");
    EXPECT_EQ(Constants::totalBalls, 6);
    EXPECT_EQ(Constants::totalRuns, 0);
    EXPECT_EQ(Constants::totalTarget, scenes::menu::LevelTarget(2));
    EXPECT_EQ(Constants::sceneName, "Gameplay");
    EXPECT_TRUE(g.Showing(ScreenId::kLoading));
    EXPECT_FALSE(g.Showing(ScreenId::kChallenges));
    EXPECT_FALSE(g.Showing(ScreenId::kMainMenu));
    // The load is not expected at once: frames have to pass behind the loading screen, and it must
    // then have happened exactly once.
    g.Frames(3);
    EXPECT_EQ(g.battingLoads, 1);
    // A locked level does nothing.
    EXPECT_FALSE(g.manager().allLevels[5]->GetComponent<engine::Button>()->Click());
}

TEST(LevelGrid, TheObjectiveNamesTheLevelAndWhetherItIsABossOrABonusLevel) {
    struct Case {
        int level;
        const char* name;
        const char* kind;
    };
    for (const Case c : {Case{1, "LEVEL 1", ""}, Case{6, "LEVEL 6", "BOSS LEVEL"}, Case{9, "LEVEL 9", "BONUS LEVEL"},
                         Case{41, "LEVEL 41", "BOSS LEVEL"}, Case{0, "", ""}}) {
        Grid g;
        // Called directly, which bypasses the button's lock, so level 41 can be tried with nothing
        // cleared. Level 0 gives empty labels.
        g.manager().PressedLevelButton(c.level);
        // Comes after the press and sets the target to 20, so the objective screen shows this
        // value for each level in the table.
        g.manager().ScoreSettings(20);
        g.screens->ShowPanel(ScreenId::kObjective);
        auto& objective = g.On<ObjectiveScreenListner>(ScreenId::kObjective);
        EXPECT_EQ(objective.challengesModeLevel->text, c.name);
        EXPECT_EQ(objective.challengesModeLevelKind->text, c.kind);
        EXPECT_EQ(objective.ChallengesModeTarget->text, "20");
        EXPECT_TRUE(objective.challengesBest->activeSelf());
    }
}

TEST(LevelTargets, RiseAlongTheLadderWithHarderBossAndEasierBonusLevels) {
    EXPECT_EQ(scenes::menu::LevelTarget(1), 12);
    // Compares two distant plain levels, since neighbours do not rise steadily: boss level 6 is
    // above level 7, and bonus level 9 is below level 8.
    EXPECT_GT(scenes::menu::LevelTarget(50), scenes::menu::LevelTarget(2));
    EXPECT_GT(scenes::menu::LevelTarget(6), scenes::menu::LevelTarget(7));  // boss
    EXPECT_LT(scenes::menu::LevelTarget(9), scenes::menu::LevelTarget(8));  // bonus
    // A challenge innings has 6 balls, so 6 * 6 = 36 is the most that sixes alone can score.
    for (int level = 1; level <= scenes::menu::kLevelButtons; ++level)
        EXPECT_LE(scenes::menu::LevelTarget(level), 36) << "six sixes at most";
}

}  // namespace
