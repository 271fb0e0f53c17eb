/*
 * Works out who meets whom from the results alone, keeping no state of its own. Group fixtures
 * come from a fixed pattern, semi-finals from the group tables and the final from the semi-finals'
 * winners. FixtureAt and GroupTopTwo call each other, but GroupTopTwo asks only for group
 * fixtures, which need no results, so the recursion ends there.
 */
#include "game/tournament/Fixtures.h"

#include "game/tournament/Standings.h"

namespace tournament {
namespace {

// A round robin of four: three rounds of two matches, by place in the group.
constexpr int kRounds[3][2][2] = {{{0, 1}, {2, 3}}, {{0, 2}, {1, 3}}, {{0, 3}, {1, 2}}};

// Points into the caller's vector, so the result is valid only while that vector is unchanged.
const MatchResult* ResultOf(int fixture, const std::vector<MatchResult>& results) {
    for (const MatchResult& r : results)
        if (r.fixture == fixture) return &r;
    return nullptr;
}

}  // namespace

const char* StageId(Stage stage) {
    switch (stage) {
        case Stage::Group:
            return "group";
        case Stage::Semi:
            return "semi";
        case Stage::Final:
            return "final";
    }
    return "";
}

std::vector<int> GroupTeams(int group) {
    std::vector<int> teams;
    for (int i = 0; i < kGroupSize; ++i) teams.push_back(group * kGroupSize + i);
    return teams;
}

int GroupOf(int team) { return team / kGroupSize; }

std::vector<TableRow> GroupTable(int group, const std::vector<MatchResult>& results) {
    std::vector<MatchResult> groupMatches;
    for (const MatchResult& r : results)
        if (r.fixture >= 0 && r.fixture < kGroupFixtures) groupMatches.push_back(r);
    // Matches of the other group are still in the list here; Table drops them because their sides
    // are not in this group.
    return Table(GroupTeams(group), groupMatches);
}

std::optional<std::pair<int, int>> GroupTopTwo(int group, const std::vector<MatchResult>& results) {
    for (int f = 0; f < kGroupFixtures; ++f) {
        const std::optional<Fixture> fixture = FixtureAt(f, results);
        // One unplayed match of this group is enough to leave the top two open.
        if (fixture && fixture->group == group && !ResultOf(f, results)) return std::nullopt;
    }
    const std::vector<TableRow> table = GroupTable(group, results);
    return std::pair{table[0].team, table[1].team};
}

std::optional<Fixture> FixtureAt(int index, const std::vector<MatchResult>& results) {
    if (index < 0 || index >= kFixtures) return std::nullopt;
    if (index < kGroupFixtures) {
        // Four fixtures make a round, two for each group. Index 7 gives round 1, group 1, match 1
        // and base 4, so pattern {1, 3} becomes side 5 against side 7.
        const int round = index / 4;
        const int group = (index % 4) / 2;
        const int match = index % 2;
        const int base = group * kGroupSize;
        return Fixture{index, Stage::Group, group, base + kRounds[round][match][0], base + kRounds[round][match][1]};
    }
    if (index < kGroupFixtures + 2) {
        const auto a = GroupTopTwo(0, results);
        const auto b = GroupTopTwo(1, results);
        if (!a || !b) return std::nullopt;
        // Crossing the groups keeps two sides of the same group apart until the final.
        if (index == kGroupFixtures) return Fixture{index, Stage::Semi, -1, a->first, b->second};
        return Fixture{index, Stage::Semi, -1, b->first, a->second};
    }
    const MatchResult* one = ResultOf(kGroupFixtures, results);
    const MatchResult* two = ResultOf(kGroupFixtures + 1, results);
    if (!one || !two) return std::nullopt;
    return Fixture{index, Stage::Final, -1, one->winner, two->winner};
}

}  // namespace tournament
