/*
 * Builds a ranking table from match results. Each match is added once from either side's view,
 * then the rows are sorted by points and net run rate, and groups still level are reordered by the
 * wins among themselves. Rates are compared as whole-number fractions, so that being level is
 * exact; the floating-point rate plays no part in the order.
 */
#include "game/tournament/Standings.h"

#include <algorithm>
#include <cstdint>

namespace tournament {
namespace {

constexpr double kBallsPerOver = 6.0;

bool Member(const std::vector<int>& teams, int team) {
    return std::find(teams.begin(), teams.end(), team) != teams.end();
}

// Called twice for a match with the scores swapped, so one side's runs for are the other's runs
// against. A negative winner is a tie for both.
void Add(TableRow& row, const SideScore& own, const SideScore& other, int quota, int winner) {
    ++row.played;
    if (winner < 0) {
        ++row.tied;
        row.points += kPointsForTie;
    } else if (winner == row.team) {
        ++row.won;
        row.points += kPointsForWin;
    } else {
        ++row.lost;
    }
    row.runsFor += own.runs;
    row.ballsFaced += RateBalls(own, quota);
    row.runsAgainst += other.runs;
    row.ballsBowled += RateBalls(other, quota);
}

// Wins of `team` over the others of `level` among `results`.
int WinsAmong(int team, const std::vector<int>& level, const std::vector<MatchResult>& results) {
    int wins = 0;
    for (const MatchResult& r : results)
        if (r.winner == team && r.Involves(team) && Member(level, r.first.team == team ? r.second.team : r.first.team))
            ++wins;
    return wins;
}

}  // namespace

// A side bowled out is charged its full quota: all out after 40 of 60 balls counts as 60, while a
// chase won in 40 balls counts as 40.
int RateBalls(const SideScore& side, int quota) { return side.allOut ? std::max(quota, side.balls) : side.balls; }

double NetRunRate(int runsFor, int ballsFaced, int runsAgainst, int ballsBowled) {
    // Runs per over: 60 off 30 balls is 12, and conceding 50 off 30 is 10, for a rate of +2. A
    // side with no balls counts as 0 instead of dividing by zero.
    const double scored = ballsFaced > 0 ? runsFor / (ballsFaced / kBallsPerOver) : 0.0;
    const double conceded = ballsBowled > 0 ? runsAgainst / (ballsBowled / kBallsPerOver) : 0.0;
    return scored - conceded;
}

namespace {
// A rate as a fraction over a positive denominator: runs for / balls faced less runs
// against / balls bowled (each part nothing without balls).
struct Fraction {
    int64_t num, den;
};
Fraction RateOf(const TableRow& r) {
    // Without balls the part becomes 0 / 1, which keeps the denominator positive.
    const int64_t bf = r.ballsFaced > 0 ? r.ballsFaced : 1, rf = r.ballsFaced > 0 ? r.runsFor : 0;
    const int64_t bb = r.ballsBowled > 0 ? r.ballsBowled : 1, ra = r.ballsBowled > 0 ? r.runsAgainst : 0;
    return {rf * bb - ra * bf, bf * bb};
}
}  // namespace

int CompareRate(const TableRow& a, const TableRow& b) {
    const Fraction x = RateOf(a), y = RateOf(b);
    // Cross-multiplying keeps the order because both denominators are positive. Each product has
    // four factors, and 500 to the fourth power is already beyond 32 bits, hence the 64-bit type.
    const int64_t l = x.num * y.den, r = y.num * x.den;
    return l < r ? -1 : (l > r ? 1 : 0);
}

double TableRow::NetRunRate() const { return tournament::NetRunRate(runsFor, ballsFaced, runsAgainst, ballsBowled); }

std::vector<TableRow> Table(const std::vector<int>& teams, const std::vector<MatchResult>& results) {
    std::vector<TableRow> rows;
    for (int team : teams) rows.push_back(TableRow{.team = team});
    auto row = [&](int team) -> TableRow& {
        // Dereferenced unchecked, so the team must be in the table; the membership test in the
        // loop below ensures it.
        return *std::find_if(rows.begin(), rows.end(), [&](const TableRow& r) { return r.team == team; });
    };
    std::vector<MatchResult> between;
    for (const MatchResult& r : results) {
        if (!Member(teams, r.first.team) || !Member(teams, r.second.team)) continue;
        between.push_back(r);
        Add(row(r.first.team), r.first, r.second, r.quota, r.winner);
        Add(row(r.second.team), r.second, r.first, r.quota, r.winner);
    }
    // Stable, so sides that nothing separates stay in the order of `teams`.
    std::stable_sort(rows.begin(), rows.end(), [](const TableRow& a, const TableRow& b) {
        if (a.points != b.points) return a.points > b.points;
        return CompareRate(a, b) > 0;
    });
    // Sides level on points and rate go by their matches against each other: for two, the
    // match between them.
    for (size_t start = 0; start < rows.size();) {
        size_t end = start + 1;
        while (end < rows.size() && rows[end].points == rows[start].points && CompareRate(rows[end], rows[start]) == 0)
            ++end;
        if (end - start > 1) {
            std::vector<int> level;
            // Copied out before sorting, since the rows move while the comparison still needs the
            // whole level group.
            for (size_t i = start; i < end; ++i) level.push_back(rows[i].team);
            std::stable_sort(rows.begin() + static_cast<long>(start), rows.begin() + static_cast<long>(end),
                             [&](const TableRow& a, const TableRow& b) {
                                 // With three level sides that each beat one of the others, all
                                 // have one win and their order stays as it was.
                                 return WinsAmong(a.team, level, between) > WinsAmong(b.team, level, between);
                             });
        }
        start = end;
    }
    return rows;
}

}  // namespace tournament
