#pragma once
// A group's table: played, won, lost, tied, points (two a win, one a tie) and net run rate,
// runs scored per over faced less runs conceded per over bowled, the overs counted in balls
// (4.3 overs is 4.5) and a side bowled out counted as having faced its full quota. Sides
// level on points go by net run rate, then by the match between them.
#include <vector>

#include "game/tournament/MatchResult.h"

namespace tournament {

inline constexpr int kPointsForWin = 2;
inline constexpr int kPointsForTie = 1;

struct TableRow {
    int team = -1;
    int played = 0, won = 0, lost = 0, tied = 0, points = 0;
    int runsFor = 0, ballsFaced = 0, runsAgainst = 0, ballsBowled = 0;
    double NetRunRate() const;
};

// The balls a side's innings counts for net run rate: its quota when bowled out.
int RateBalls(const SideScore& side, int quota);
double NetRunRate(int runsFor, int ballsFaced, int runsAgainst, int ballsBowled);
// Compares two rows' net run rates exactly (no rounding makes level sides differ): below
// zero when `a`'s is the lower, zero when level.
int CompareRate(const TableRow& a, const TableRow& b);

// The table of `teams` from those `results` played between two of them, best first.
std::vector<TableRow> Table(const std::vector<int>& teams, const std::vector<MatchResult>& results);

}  // namespace tournament
