#pragma once
// A computer side's innings, ball by ball: each over gets a bowler of one of the varied
// bowling kinds, and each ball's runs or wicket are drawn from the batting side's strength
// against the bowling side's and that kind. The innings ends at its quota, at ten wickets,
// or once a target is passed. Every draw comes from the innings' own seed, so the same
// fixture always brings the same innings (a replayed fixture shows the same scorecard).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/gameplay/BowlerTypes.h"
#include "game/tournament/TournamentTeams.h"

namespace tournament {

struct BatterLine {
    std::string name;
    int runs = 0, balls = 0, fours = 0, sixes = 0;
    bool out = false;
    std::string howOut;  // "b NAME (kind)" when out
};

struct OverLine {
    std::string bowler;
    BowlerType kind = BowlerType::Medium;
    int runs = 0, wickets = 0;
};

struct InningsCard {
    int runs = 0;
    int wickets = 0;
    int balls = 0;                    // balls actually bowled
    int quota = 0;                    // balls the innings was allowed
    bool allOut = false;              // the side's wickets ran out before its quota
    std::vector<BatterLine> batters;  // in batting order, those who came in
    std::vector<OverLine> overs;
    static constexpr int kAllOutWickets = 10;
};

struct InningsSetup {
    const Team* batting = nullptr;
    float bowlingStrength = kPlayerSideStrength;
    const Team* bowling = nullptr;                     // names the bowlers; none: "bowler N"
    int quota = 0;                                     // balls
    std::optional<int> target;                         // runs to win, when chasing
    int wicketsAllowed = InningsCard::kAllOutWickets;  // a super over ends at two
    uint64_t seed = 0;
};

InningsCard Simulate(const InningsSetup& setup);

// Overs as cricket writes them from balls: 27 -> "4.3".
std::string OversText(int balls);

}  // namespace tournament
