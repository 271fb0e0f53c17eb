/*
 * Draws a tournament's sides from its tier and seed and holds the rules of each tier. A single
 * random generator feeds the choice of sides, their strengths and the players' names in turn, so
 * the same inputs rebuild the same teams without saving them. The order of draws therefore
 * matters: adding, removing or moving one changes what every later draw gives a tournament already
 * under way.
 */
#include "game/tournament/TournamentTeams.h"

#include <algorithm>
#include <random>

namespace tournament {
namespace {

// Rows must follow the order of Tier's values, because Rules indexes by them. The lower-case id is
// what a save holds, so renaming one makes older saves load as club. Strength ranges overlap
// slightly: club reaches 0.45 and national starts at 0.40.
constexpr TierRules kTiers[] = {
    {Tier::Club, "club", "CLUB CUP", 0.15f, 0.45f, 100, 1000},
    {Tier::National, "national", "NATIONAL SHIELD", 0.40f, 0.70f, 200, 2500},
    {Tier::World, "world", "WORLD TROPHY", 0.65f, 0.95f, 400, 5000},
};

struct PoolTeam {
    const char* name;
    const char* shortName;
};

// The game's own sides; none is a real club or board.
constexpr PoolTeam kPool[] = {
    {"Harbour Gulls", "HGU"},    {"Redmoor Rovers", "RMR"},    {"Saltmarsh Herons", "SMH"},
    {"Kestrel Vale", "KVL"},     {"Ironbridge Anvils", "IBA"}, {"Copperfield Foxes", "CFX"},
    {"Thistle Down", "THD"},     {"Blackwater Otters", "BWO"}, {"Ashgrove Owls", "AGO"},
    {"Lantern Hill", "LNH"},     {"Millbrook Badgers", "MBB"}, {"Stonecrest Rams", "SCR"},
    {"Eastwind Falcons", "EWF"}, {"Juniper Bay", "JNB"},       {"Oakhollow Stags", "OHS"},
    {"Riverbend Pike", "RBP"},   {"Cinder Peak", "CDP"},       {"Mossgate Wolves", "MGW"},
};

constexpr const char* kInitials = "ABCDEFGHJKLMNPRSTVW";
// Twenty fronts and sixteen backs make 320 surnames, and nothing prevents two players from drawing
// the same name.
constexpr const char* kFront[] = {"Tor", "Bel", "Kar", "Mar", "Dun",  "Vel", "Sar", "Pel", "Ran", "Hol",
                                  "Fen", "Gar", "Lim", "Ost", "Quen", "Wex", "Yar", "Zel", "Cor", "Brin"};
constexpr const char* kBack[] = {"wick", "ford", "ston", "avar", "ello", "mond", "ridge", "oway",
                                 "bury", "ani",  "etti", "ovic", "sby",  "ham",  "wyn",   "ador"};

// The array size is deduced from the argument, so lists can grow without a separate count. The
// distribution includes both ends, hence N - 1.
template <size_t N>
const char* Pick(const char* const (&list)[N], std::mt19937& rng) {
    return list[std::uniform_int_distribution<size_t>(0, N - 1)(rng)];
}

// Joins an initial and two surname parts, for example "T", "Bel" and "ford" into "T. Belford".
std::string PlayerName(std::mt19937& rng) {
    const size_t initials = std::char_traits<char>::length(kInitials);
    const char initial = kInitials[std::uniform_int_distribution<size_t>(0, initials - 1)(rng)];
    return std::string(1, initial) + ". " + Pick(kFront, rng) + Pick(kBack, rng);
}

constexpr int kKits = 8;  // the customization set's kits the sides wear

}  // namespace

// An out-of-range tier gets the nearest row. The reference is to static data, so callers may keep
// it.
const TierRules& Rules(Tier tier) { return kTiers[std::clamp(static_cast<int>(tier), 0, kTierCount - 1)]; }

// The match is exact and case-sensitive; anything unknown becomes club.
Tier TierFromId(const std::string& id) {
    for (const TierRules& rules : kTiers)
        if (id == rules.id) return rules.tier;
    return Tier::Club;
}

std::vector<Team> DrawTeams(Tier tier, uint32_t seed, const std::string& playerTeam, const std::string& playerName,
                            int playerKit) {
    std::mt19937 rng(seed ^ 0x7e4a3u);
    // Shuffling indices and taking them from the front gives each computer side a different pool
    // entry. The pool needs at least kTeams - 1 entries.
    std::vector<size_t> order(std::size(kPool));
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::shuffle(order.begin(), order.end(), rng);
    const TierRules& rules = Rules(tier);

    std::vector<Team> teams(kTeams);
    // Entry 0 is the player's side, the index kPlayerTeam names; the computer sides start at 1.
    teams[0].name = playerTeam;
    teams[0].shortName = "YOU";
    teams[0].kit = playerKit;
    teams[0].strength = kPlayerSideStrength;
    teams[0].players[0] = playerName;
    for (int p = 1; p < kPlayersInTeam; ++p) teams[0].players[p] = PlayerName(rng);
    for (int t = 1; t < kTeams; ++t) {
        Team& team = teams[t];
        team.name = kPool[order[t - 1]].name;
        team.shortName = kPool[order[t - 1]].shortName;
        // Counts on from the player's kit and wraps at 8: with kit 6, side 1 wears 7 and side 2
        // wears 0. For kits 0 to 7, sides 1 to 7 never match the player's.
        team.kit = (playerKit + t) % kKits;
        team.strength = std::uniform_real_distribution<float>(rules.minStrength, rules.maxStrength)(rng);
        for (std::string& name : team.players) name = PlayerName(rng);
    }
    return teams;
}

}  // namespace tournament
