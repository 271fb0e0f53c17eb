#pragma once
// The eight sides of a tournament: invented names, a kit from the customization set, a
// strength (0..1, how well the side bats and bowls) and eleven named players. Side 0 is
// the player's, carrying the player's name and equipped kit. The others are drawn from
// the game's own pool by the tournament's seed, so the same seed always brings the same
// sides.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tournament {

enum class Tier { Club = 0, National = 1, World = 2 };
inline constexpr int kTierCount = 3;

struct TierRules {
    Tier tier;
    const char* id;                  // "club", "national", "world"
    const char* title;               // as the screens name it
    float minStrength, maxStrength;  // the opponents' strengths
    int winCoins;                    // paid for each won match
    int titleCoins;                  // paid on top for winning the final
};
const TierRules& Rules(Tier tier);
// The tier named `id`; Club when it names none.
Tier TierFromId(const std::string& id);

inline constexpr int kTeams = 8;
inline constexpr int kPlayersInTeam = 11;
// The player's side bowls at this strength whatever the tier.
inline constexpr float kPlayerSideStrength = 0.5f;

struct Team {
    std::string name;
    std::string shortName;  // three letters for the tables
    int kit = 0;            // a kit of the customization set
    float strength = 0.5f;
    std::array<std::string, kPlayersInTeam> players;
};

// The tournament's sides: side 0 named `playerTeam` with `playerName` opening and `playerKit`;
// the seven others drawn for `tier` from `seed`.
std::vector<Team> DrawTeams(Tier tier, uint32_t seed, const std::string& playerTeam, const std::string& playerName,
                            int playerKit);

}  // namespace tournament
