#pragma once
// The tournament's fifteen fixtures in the order they are played: two groups of four
// (sides 0-3 and 4-7), each a round robin of three rounds, a round's matches played group
// by group; then the semi-finals, the first of each group against the second of the other;
// then the final between the semi-finals' winners.
#include <optional>
#include <vector>

#include "game/tournament/MatchResult.h"
#include "game/tournament/Standings.h"

namespace tournament {

enum class Stage { Group, Semi, Final };
const char* StageId(Stage stage);  // "group", "semi", "final"

inline constexpr int kGroups = 2;
inline constexpr int kGroupSize = 4;
inline constexpr int kGroupFixtures = 12;
inline constexpr int kFixtures = 15;

struct Fixture {
    int index = -1;
    Stage stage = Stage::Group;
    int group = -1;  // 0 or 1 in the group stage
    int home = -1;   // bats first when neither side is the player's
    int away = -1;
    bool Knockout() const { return stage != Stage::Group; }
    bool Involves(int team) const { return home == team || away == team; }
};

std::vector<int> GroupTeams(int group);
// `group`'s table from its group matches alone (a knockout between two of its sides counts
// nothing there).
std::vector<TableRow> GroupTable(int group, const std::vector<MatchResult>& results);
int GroupOf(int team);

// Fixture `index` as the results so far settle it: a semi-final needs both groups
// played, the final both semi-finals. None when it cannot be known yet or is past the end.
std::optional<Fixture> FixtureAt(int index, const std::vector<MatchResult>& results);

// The first two of `group`'s table once its matches are played.
std::optional<std::pair<int, int>> GroupTopTwo(int group, const std::vector<MatchResult>& results);

}  // namespace tournament
