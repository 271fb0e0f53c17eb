/*
 * Plays an innings one ball at a time and fills in a scorecard as it goes. Each over first draws
 * its bowler's kind, then each ball draws a wicket or runs that are added to the innings, the over
 * and the batter together. All draws share one seeded generator, so adding, removing or reordering
 * a draw changes every later ball of the innings.
 */
#include "game/tournament/SimulatedInnings.h"

#include <algorithm>
#include <array>
#include <random>

namespace tournament {
namespace {

constexpr int kBallsPerOver = 6;

// How a kind of bowler shifts a ball's chances: pace takes more wickets and goes further
// when hit, spin takes fewer boundaries.
struct KindEffect {
    float wicket;    // added to the wicket chance
    float boundary;  // times the four and six weights
};

KindEffect EffectOf(BowlerType kind) {
    switch (kind) {
        case BowlerType::Fast:
            return {0.012f, 1.10f};
        case BowlerType::FastMedium:
            return {0.008f, 1.0f};
        case BowlerType::Medium:
            return {0.0f, 1.0f};
        case BowlerType::OffSpin:
            return {-0.004f, 0.85f};
        case BowlerType::LegSpin:
            return {0.004f, 0.90f};
    }
    return {0, 1};
}

constexpr std::array<int, 6> kRunsOf = {0, 1, 2, 3, 4, 6};

// One ball: -1 a wicket, else its runs.
int DrawBall(float batting, float bowling, BowlerType kind, std::mt19937_64& rng) {
    const KindEffect effect = EffectOf(kind);
    // Equal strengths give 0.04 against medium pace and 0.052 against fast. The clamp keeps a
    // wicket possible, and never likelier than 0.12, however far apart the sides are.
    const float wicket = std::clamp(0.04f + 0.05f * (bowling - batting) + effect.wicket, 0.01f, 0.12f);
    if (std::uniform_real_distribution<float>(0, 1)(rng) < wicket) return -1;
    // Relative weights in the order of kRunsOf; they need not add up to a fixed total. Batting 0.5
    // with no boundary effect gives 25, 30, 10, 2, 17, 13, so a dot ball has 25 chances in 97.
    const std::array<float, 6> weights = {30.0f - 10.0f * batting,
                                          30.0f,
                                          10.0f,
                                          2.0f,
                                          (12.0f + 10.0f * batting) * effect.boundary,
                                          (6.0f + 14.0f * batting) * effect.boundary};
    std::discrete_distribution<int> pick(weights.begin(), weights.end());
    return kRunsOf[static_cast<size_t>(pick(rng))];
}

std::string BowlerName(const InningsSetup& setup, int over) {
    // The last five of the side bowl in turn.
    const int player = kPlayersInTeam - 1 - (over % 5);
    // Over 0 goes to the last player listed, over 4 to the fifth from last, and over 5 starts
    // again with the last.
    if (setup.bowling) return setup.bowling->players[static_cast<size_t>(player)];
    return "bowler " + std::to_string(over % 5 + 1);
}

}  // namespace

InningsCard Simulate(const InningsSetup& setup) {
    InningsCard card;
    card.quota = setup.quota;
    // Without a batting side the card comes back with only its quota set.
    if (!setup.batting) return card;
    std::mt19937_64 rng(setup.seed);
    const float batting = setup.batting->strength;
    const auto kinds = AllBowlers();
    auto comeIn = [&](int index) {
        card.batters.push_back(BatterLine{setup.batting->players[static_cast<size_t>(index)]});
    };
    comeIn(0);
    comeIn(1);
    int striker = 0, other = 1, next = 2;
    // Reaching the target is enough. The check comes between balls, so a six may carry the total
    // beyond it.
    const auto chased = [&] { return setup.target && card.runs >= *setup.target; };
    while (card.balls < setup.quota && card.wickets < setup.wicketsAllowed && !chased()) {
        const int over = card.balls / kBallsPerOver;
        // True on the very first ball, so card.overs has an entry before back() is used below.
        if (card.balls % kBallsPerOver == 0) {
            const BowlerType kind = kinds[std::uniform_int_distribution<size_t>(0, kinds.size() - 1)(rng)].type;
            card.overs.push_back(OverLine{BowlerName(setup, over), kind});
        }
        OverLine& line = card.overs.back();
        // A reference into card.batters, which comeIn may reallocate: do not use it after a new
        // batter has come in.
        BatterLine& batter = card.batters[static_cast<size_t>(striker)];
        const int ball = DrawBall(batting, setup.bowlingStrength, line.kind, rng);
        ++card.balls;
        ++batter.balls;
        if (ball < 0) {
            batter.out = true;
            batter.howOut = "b " + line.bowler + " (" + Bowler(line.kind).id + ")";
            ++card.wickets;
            ++line.wickets;
            // The newcomer takes the striker's place and the other batter stays put. No one comes
            // in after the last allowed wicket.
            if (card.wickets < setup.wicketsAllowed && next < kPlayersInTeam) {
                comeIn(next);
                striker = next++;
            }
        } else {
            card.runs += ball;
            line.runs += ball;
            batter.runs += ball;
            if (ball == 4) ++batter.fours;
            if (ball == 6) ++batter.sixes;
            if (ball % 2 == 1) std::swap(striker, other);
        }
        // The ends change after each over. A single off the last ball swaps twice, so the batter
        // who hit it keeps the strike.
        if (card.balls % kBallsPerOver == 0) std::swap(striker, other);
    }
    card.allOut = card.wickets >= setup.wicketsAllowed;
    return card;
}

std::string OversText(int balls) {
    return std::to_string(balls / kBallsPerOver) + "." + std::to_string(balls % kBallsPerOver);
}

}  // namespace tournament
