#pragma once
// A tournament in progress: its tier, the length of its innings, its seed, the player's
// side and the results of the fixtures played so far. Everything else (the sides, the
// fixtures, the tables, the computer sides' innings) follows from these, so the saved
// progress is just this and a resumed tournament is the same one.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/tournament/Fixtures.h"
#include "game/tournament/MatchResult.h"
#include "game/tournament/SimulatedInnings.h"
#include "game/tournament/TournamentTeams.h"

namespace tournament {

inline constexpr int kPlayerTeam = 0;
inline constexpr int kOverChoices[] = {2, 5, 10};
inline constexpr int kSuperOverBalls = 6;
inline constexpr int kSuperOverWickets = 2;

enum class Status { Playing, Eliminated, Champion };
const char* StatusId(Status status);  // "playing", "eliminated", "champion"

struct Progress {
    Tier tier = Tier::Club;
    int overs = 5;
    uint32_t seed = 1;
    std::string playerTeam;
    std::string playerName;
    int playerKit = 0;
    std::vector<MatchResult> results;  // in fixture order

    int Quota() const { return overs * 6; }
    std::vector<Team> Teams() const;
    // The fixture to play next; none once the tournament is over.
    std::optional<Fixture> Next() const;
    Status StatusNow() const;
};

// The player's side's name from the player's name.
std::string PlayerTeamName(const std::string& playerName);

// Both sides of a fixture without the player simulated, a knockout tie settled by super
// overs.
MatchResult SimulateFixture(const Progress& progress, const Fixture& fixture);

// The player's fixture: the opponent's innings, batting first, the same every time the
// fixture is played.
InningsCard OpponentInnings(const Progress& progress, const Fixture& fixture);
// The opponent's over of super over `number` (1, 2, ...) of the player's fixture.
InningsCard OpponentSuperOver(const Progress& progress, const Fixture& fixture, int number);
int Opponent(const Fixture& fixture);

// The player's chase of the opponent's `innings`: `runs` off `balls`, `out` when his
// wicket fell (a side bowled out). A knockout tie is then settled by `superOver`, the last
// super over played.
struct PlayerChase {
    int runs = 0, balls = 0;
    bool out = false;
};
MatchResult PlayerResult(const Progress& progress, const Fixture& fixture, const InningsCard& innings,
                         const PlayerChase& chase);
// Adds a settled super over to a knockout tie: the opponent's `over` and the player's chase.
void SettleSuperOver(MatchResult& result, const InningsCard& over, const PlayerChase& chase, int number);
bool NeedsSuperOver(const MatchResult& result, const Fixture& fixture);

std::string ToJson(const Progress& progress);
std::optional<Progress> FromJson(const std::string& text);

}  // namespace tournament
