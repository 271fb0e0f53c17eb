/*
 * Turns runs, overs and the state of a chase into short strings; nothing is kept between calls.
 */
#include "game/modes/CricketScore.h"

#include <algorithm>
#include <cstdio>

namespace CricketScore {

std::string Score(int runs, int wickets) { return std::to_string(runs) + "/" + std::to_string(wickets); }

std::string Overs(int balls) {
    balls = std::max(balls, 0);
    return std::to_string(balls / 6) + "." + std::to_string(balls % 6);
}

std::string ChaseText(const Chase& c, bool withRate) {
    // The order of the tests matters: a target passed on the last ball, or with a wicket down,
    // still reads as reached.
    const int need = c.target - c.runs;
    if (need <= 0) return "target reached";
    const int left = c.ballLimit - c.balls;
    const std::string shortBy = std::to_string(need) + " short";
    if (c.wickets > 0) return "out, " + shortBy;
    // Returning here also keeps a zero out of the division for the rate: 31 off 26 gives 186 / 26,
    // "7.15".
    if (left <= 0) return shortBy;
    std::string text = "need " + std::to_string(need) + " off " + std::to_string(left);
    if (!withRate) return text;
    char rate[16];
    std::snprintf(rate, sizeof rate, "%.2f", 6.0 * need / left);
    return text + " (req. rate " + rate + ")";
}

}  // namespace CricketScore
