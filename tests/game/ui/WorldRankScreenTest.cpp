// The world-rank climb: the board as it opens, the free and the advert climb's numbers
// (each button offering the rank its climb ends on),
// the position that never goes below 1 on the board, and the rank that stops at the
// 32-bit limit.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "engine/core/Random.h"
#include "game/core/Constants.h"
#include "game/core/ScreenIds.h"
#include "game/menus/WorldRankScreen.h"
#include "tests/support/MenuWorld.h"

namespace {

using testing_support::MenuWorld;

// Fixes the random gains: each maximum is one above its minimum and is itself excluded, so a range
// of 5 to 6 yields exactly 5. The exact numbers in the tests below depend on this.
struct Board : MenuWorld {
    explicit Board(int rankGain = 5, int numberGain = 3) {
        rank().minUpgradeRank = rankGain;
        rank().maxUpgradeRank = rankGain + 1;
        rank().minUpgradeNumber = numberGain;
        rank().maxUpgradeNumber = numberGain + 1;
    }
    WorldRankScreen& rank() const { return On<WorldRankScreen>(ScreenId::kWorldRank); }
    // Every label is followed by a space, the last one included, so expected strings end with a
    // space too.
    std::string Column(const std::vector<engine::Ref<engine::Text>>& labels) const {
        std::string out;
        for (const auto& l : labels) out += l->text + " ";
        return out;
    }
    // Returns -1 for a key that was not stored, which keeps a missing value apart from a stored
    // rank of 0.
    int Stored(std::string_view key) const { return prefs.GetInt(key, -1); }
};

TEST(WorldRank, TheFirstShowingReadsRanksFromZeroAndPositionsFrom10099) {
    Board b;
    b.prefs.SetString(PrefKeys::PlayerName, "ASHA");
    b.screens->ShowPanel(ScreenId::kWorldRank);
    // Showing the board is enough to write the starting rank and position, before any climb.
    EXPECT_EQ(b.Stored(PrefKeys::Rank), 0);
    EXPECT_EQ(b.Stored(PrefKeys::Number), 10099);
    // The player's row comes first; from there ranks count up while positions count down, ending
    // at 4 and 10095 in the fifth row.
    EXPECT_EQ(b.Column(b.rank().rankList), "0 1 2 3 4 ");
    EXPECT_EQ(b.Column(b.rank().numberList), "10099 10098 10097 10096 10095 ");
    EXPECT_EQ(b.rank().playerName->text, "ASHA");
    // A gain of 5 climbs 3 ranks for free, and 2 x 5 less 2 for the advert.
    EXPECT_EQ(b.rank().upgradeRankText->text, "3");
    EXPECT_EQ(b.rank().upgradeRankTextDouble->text, "8");
    EXPECT_FALSE(b.rank().crossBtn->activeSelf());
    for (const auto& name : b.rank().nameList) EXPECT_FALSE(name->text.empty());
}

TEST(WorldRank, AClimbLowersThePositionRaisesTheRankAndEndsWithTheBadge) {
    struct Case {
        bool advert;
        int rankBefore, rankGain, numberGain;
        int rankAfter, badge;
    };
    // A free climb ends at the old rank plus the gain, less 2: 0 + 5 - 2 = 3. The advert doubles
    // that sum with the old rank included, not just the gain: 2 x (10 + 5) - 2 = 28. The badge
    // shows the difference from the old rank, here 28 - 10 = 18.
    const Case cases[] = {
        {false, 0, 5, 3, 3, 3},    // two less than offered
        {false, 7, 2, 4, 7, 0},    // a gain of 2 ends at once
        {true, 10, 5, 3, 28, 18},  // 10 + 2 x 5, less 2
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.advert ? "advert" : "free") + " from rank " + std::to_string(c.rankBefore));
        Board b(c.rankGain, c.numberGain);
        b.prefs.SetInt(PrefKeys::Rank, c.rankBefore);
        b.prefs.SetInt(PrefKeys::Number, 5000);
        b.screens->ShowPanel(ScreenId::kWorldRank);
        // The button pressed names the rank the climb ends on.
        const std::string offered = (c.advert ? b.rank().upgradeRankTextDouble : b.rank().upgradeRankText)->text;
        EXPECT_EQ(offered, std::to_string(c.rankAfter));
        if (c.advert) {
            // The kind must be set before the reward is given, since it tells the menu which
            // reward the finished advert pays for.
            Constants::whichAd = WorldRankScreen::kRewardKind;
            MenuManager::instance->GaveRewardToUser();
        } else {
            b.ButtonOn(ScreenId::kWorldRank, "UpgradeRankButton")->Click();
        }
        // Both buttons go as soon as either climb begins, so the other cannot be used on top of
        // it.
        EXPECT_FALSE(b.rank().upgradeRankButton->activeSelf());
        EXPECT_FALSE(b.rank().upgradeRankButtonWatchAd->activeSelf());
        b.Seconds(8);
        EXPECT_EQ(b.Stored(PrefKeys::Number), 5000 - c.numberGain);
        EXPECT_EQ(b.Stored(PrefKeys::Rank), c.rankAfter);
        EXPECT_EQ(b.rank().rankPlusText->text, "+" + std::to_string(c.badge));
        EXPECT_TRUE(b.rank().rankPlus->activeSelf());
        EXPECT_TRUE(b.rank().crossBtn->activeSelf());
        const auto climbs = b.Events("rank");
        ASSERT_EQ(climbs.size(), 1u);
        EXPECT_EQ(climbs[0]["rank"], c.rankAfter);
        EXPECT_EQ(climbs[0]["number"], 5000 - c.numberGain);
        // Comparing four characters works because the positions here, 4997 and 4996, have four
        // digits.
        EXPECT_EQ(b.Column(b.rank().numberList).substr(0, 4), std::to_string(5000 - c.numberGain));
        // One climb a showing.
        b.rank().UpgradeRank();
        b.Seconds(8);
        EXPECT_EQ(b.Stored(PrefKeys::Rank), c.rankAfter);
        ASSERT_TRUE(b.ButtonOn(ScreenId::kWorldRank, "CrossButton")->Click());
        EXPECT_FALSE(b.Showing(ScreenId::kWorldRank));
    }
}

TEST(WorldRank, LeavingMidClimbKeepsTheStepsMadeAndTakesNoMore) {
    // Thirty position steps make the climb long enough that 1.5 seconds falls in the middle of it.
    // The strict bounds below confirm that at least one step was taken and at least one was left.
    Board b(5, 30);
    b.screens->ShowPanel(ScreenId::kWorldRank);
    b.rank().UpgradeRank();
    b.Seconds(1.5);
    b.screens->HidePanel(ScreenId::kWorldRank);
    const int number = b.Stored(PrefKeys::Number);
    EXPECT_LT(number, 10099);
    EXPECT_GT(number, 10099 - 30);
    b.Seconds(8);
    EXPECT_EQ(b.Stored(PrefKeys::Number), number);
    // Position steps are stored as they happen, whereas at this point no rank step has been made
    // and the event for a finished climb has not been written.
    EXPECT_EQ(b.Stored(PrefKeys::Rank), 0);
    EXPECT_TRUE(b.Events("rank").empty());
}

TEST(WorldRank, ThePositionShownNeverGoesBelowOne) {
    // The board lists five positions counting down, so the stored one stops at 5, which puts 1 in
    // the last row. Losing 20, 30 ends at 10 and 6 ends at 5. A start already at or below 5 is
    // left as it is, so 2 stays 2 and -40 stays -40, and only the labels are held at 1.
    for (int number : {30, 6, 5, 2, -40}) {
        // A rank gain of 2 leaves no rank steps, so only the position moves.
        Board b(2, 20);
        b.prefs.SetInt(PrefKeys::Number, number);
        b.screens->ShowPanel(ScreenId::kWorldRank);
        b.rank().UpgradeRank();
        b.Seconds(6);
        EXPECT_EQ(b.Stored(PrefKeys::Number), std::max(number - 20, std::min(number, 5))) << "from " << number;
        for (const auto& label : b.rank().numberList) EXPECT_GE(std::stoi(label->text), 1) << "from " << number;
    }
}

TEST(WorldRank, TheAdvertClimbStopsAtTheLargest32BitRank) {
    constexpr int kMax = std::numeric_limits<int32_t>::max();
    Board b(12, 1);
    // Three below the limit, a gain of 12 overshoots even for the free climb, so both buttons
    // offer the limit itself. The board reaches it in the fourth row and repeats it in the fifth.
    b.prefs.SetInt(PrefKeys::Rank, kMax - 3);
    b.screens->ShowPanel(ScreenId::kWorldRank);
    EXPECT_EQ(b.rank().upgradeRankText->text, std::to_string(kMax));
    EXPECT_EQ(b.rank().upgradeRankTextDouble->text, std::to_string(kMax));
    EXPECT_EQ(b.Column(b.rank().rankList), std::to_string(kMax - 3) + " " + std::to_string(kMax - 2) + " " +
                                               std::to_string(kMax - 1) + " " + std::to_string(kMax) + " " +
                                               std::to_string(kMax) + " ");
    Constants::whichAd = WorldRankScreen::kRewardKind;
    MenuManager::instance->GaveRewardToUser();
    // The target is already capped when the climb begins, before any step is stored.
    EXPECT_EQ(b.rank().upgradeRank, kMax);
    b.Seconds(6);
    EXPECT_EQ(b.Stored(PrefKeys::Rank), kMax) << "saturated, never wrapped round";
}

TEST(WorldRank, AtTheLargestRankTheButtonAndTheBadgeShowWhatTheClimbReallyReaches) {
    constexpr int kMax = std::numeric_limits<int32_t>::max();
    Board b(6, 1);  // four rank steps offered
    // Only one of the four steps fits below the limit, so the badge must read +1, the ranks really
    // gained, and not the +4 that the gain alone would give.
    b.prefs.SetInt(PrefKeys::Rank, kMax - 1);
    b.screens->ShowPanel(ScreenId::kWorldRank);
    EXPECT_EQ(b.rank().upgradeRankText->text, std::to_string(kMax));
    b.rank().UpgradeRank();
    b.Seconds(6);
    EXPECT_EQ(b.Stored(PrefKeys::Rank), kMax);
    EXPECT_EQ(b.rank().rankPlusText->text, "+1");
}

}  // namespace
