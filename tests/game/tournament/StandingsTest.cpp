// A group's table: points, net run rate counted in balls with a side bowled out charged its
// whole quota, and the order of sides level on points.
#include <gtest/gtest.h>

#include <vector>

#include "game/tournament/Standings.h"

namespace {

using namespace tournament;

constexpr int kQuota = 30;

MatchResult Match(SideScore first, SideScore second, int winner) {
    return MatchResult{.fixture = 0, .quota = kQuota, .first = first, .second = second, .winner = winner};
}

TEST(Standings, NetRunRateCountsOversInBallsAndABowledOutSideAsItsWholeQuota) {
    struct Case {
        const char* name;
        SideScore first, second;
        double firstRate;  // the first side's net run rate after the one match
    };
    const std::vector<Case> cases = {
        // 45 off 4.3 overs is 10 an over (4.5 overs), not 45/4.3.
        {"a chase won in 4.3 overs", {1, 44, 30, false}, {0, 45, 27, false}, 44 / 5.0 - 45 / 4.5},
        // Bowled out in 20 balls: the 44 runs count over the whole five overs.
        {"bowled out early", {0, 44, 20, true}, {1, 30, 30, false}, 44 / 5.0 - 30 / 5.0},
        {"the chasing side bowled out", {0, 60, 30, false}, {1, 20, 9, true}, 60 / 5.0 - 20 / 5.0},
        {"a tie", {0, 50, 30, false}, {1, 50, 30, false}, 0.0},
    };
    for (const Case& c : cases) {
        const std::vector<TableRow> table =
            Table({0, 1}, {Match(c.first, c.second, c.first.runs > c.second.runs ? c.first.team : -1)});
        const TableRow& first = table[0].team == c.first.team ? table[0] : table[1];
        const TableRow& second = table[0].team == c.first.team ? table[1] : table[0];
        EXPECT_NEAR(first.NetRunRate(), c.firstRate, 1e-9) << c.name;
        EXPECT_NEAR(second.NetRunRate(), -c.firstRate, 1e-9) << c.name;
    }
    EXPECT_EQ(RateBalls({0, 10, 12, true}, kQuota), kQuota);
    EXPECT_EQ(RateBalls({0, 10, 12, false}, kQuota), 12);
}

TEST(Standings, PointsAreTwoAWinAndOneATie) {
    const std::vector<MatchResult> results = {
        Match({0, 50, 30, false}, {1, 40, 30, false}, 0),   // 0 beats 1
        Match({2, 50, 30, false}, {0, 50, 30, false}, -1),  // 2 and 0 tie
        Match({1, 20, 30, false}, {2, 21, 12, false}, 2),   // 2 beats 1
        Match({3, 10, 8, true}, {9, 11, 3, false}, 9),      // not a match of this group
    };
    struct Row {
        int team, played, won, lost, tied, points;
    };
    // 2 over 0 on rate; 3, yet to play, has a rate of nothing, above 1's below nothing.
    const std::vector<Row> expected = {{2, 2, 1, 0, 1, 3}, {0, 2, 1, 0, 1, 3}, {3, 0, 0, 0, 0, 0}, {1, 2, 0, 2, 0, 0}};
    const std::vector<TableRow> table = Table({0, 1, 2, 3}, results);
    ASSERT_EQ(table.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(table[i].team, expected[i].team) << "place " << i;
        EXPECT_EQ(table[i].played, expected[i].played) << "team " << table[i].team;
        EXPECT_EQ(table[i].won, expected[i].won) << "team " << table[i].team;
        EXPECT_EQ(table[i].lost, expected[i].lost) << "team " << table[i].team;
        EXPECT_EQ(table[i].tied, expected[i].tied) << "team " << table[i].team;
        EXPECT_EQ(table[i].points, expected[i].points) << "team " << table[i].team;
    }
}

// A won match of two innings of the whole quota.
MatchResult Won(int winner, int winnerRuns, int loser, int loserRuns) {
    return Match({loser, loserRuns, kQuota, false}, {winner, winnerRuns, kQuota, false}, winner);
}

TEST(Standings, SidesLevelOnPointsGoByRunRateThenByTheMatchBetweenThem) {
    // 0 and 1 are level on points; 0's rate is the better.
    const std::vector<TableRow> byRate = Table({0, 1, 2}, {Won(1, 51, 0, 50), Won(0, 90, 2, 40), Won(2, 60, 1, 59)});
    ASSERT_EQ(byRate.size(), 3u);
    EXPECT_EQ(byRate[0].points, byRate[1].points);
    EXPECT_EQ(byRate[0].team, 0) << "the better rate first, though 1 won their match";

    // The winner and the loser of a one-run match end level on points and rate, their other
    // margins (with different totals) making up the run: their match puts them in order.
    for (const int winner : {0, 1}) {
        const int loser = 1 - winner;
        const std::vector<MatchResult> results = {
            Won(winner, 151, loser, 150), Won(2, 95, winner, 90),  Won(3, 72, winner, 70),
            Won(loser, 43, 2, 40),        Won(3, 128, loser, 120), Won(2, 61, 3, 60),
        };
        const std::vector<TableRow> table = Table({0, 1, 2, 3}, results);
        ASSERT_EQ(table[2].points, table[3].points);
        ASSERT_EQ(CompareRate(table[2], table[3]), 0) << "level on rate";
        EXPECT_EQ(table[0].team, 3);
        EXPECT_EQ(table[1].team, 2);
        EXPECT_EQ(table[2].team, winner) << "winner " << winner;
        EXPECT_EQ(table[3].team, loser) << "winner " << winner;
    }
}

}  // namespace
