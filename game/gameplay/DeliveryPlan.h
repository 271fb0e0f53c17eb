#pragma once
// What a varied bowler bowls next: the length and line he aims at, his pace, and what the
// ball does through the air and off the pitch. Drawn from the game's random stream, so a
// seed repeats an innings; classic bowling draws none of it.
#include "game/gameplay/BowlerTypes.h"

struct Delivery {
    BowlerType bowler = BowlerType::Medium;
    Length length = Length::Good;
    float speedKmh = 120;        // at release
    float metresFromStumps = 5;  // where it pitches, from the batsman's stumps up the pitch
    float line = 0;              // where it pitches across the pitch: metres of pitch x from the stumps
    float swingDeg = 0;          // how far its path has bent by the pitch (pitch x side +)
    float seamDeg = 0;           // its deviation off the seam at the pitch (pitch x side +)
    float turnDeg = 0;           // its turn off the pitch (pitch x side +)
    bool slower = false;         // a pace bowler's slower ball
    float bounce = 1;            // times the rise the pitch gives it: pace and a short length lift it
};

// How much more (or less) than the pitch alone a ball of this bowler, pace and length
// rises after pitching: the quicker men hit the deck harder and a short ball kicks up, a
// full one skids on; a leg-spinner's over-spin gets more bounce than an off-spinner's.
float BounceOf(const BowlerKind& kind, Length length, float speedKmh);

// How much pace, movement and variety a difficulty brings.
struct DifficultyScale {
    float pace;                         // times the speed drawn in the bowler's range
    float movement;                     // times the swing, seam and turn
    float line;                         // half-width of the lines aimed at, metres
    float lengthWeights[kLengthCount];  // pace bowlers' lengths, yorker to bouncer
    float slowerShare;                  // of a pace bowler's balls
};
const DifficultyScale& ScaleOf(Difficulty difficulty);

// The next ball of `kind` on `difficulty`. On normal its speed lies in the bowler's range.
Delivery PlanDelivery(const BowlerKind& kind, Difficulty difficulty);

// The bowler of a new over on `difficulty`: easy draws the slower kinds more often. `climb`
// (0 to 1, how far up the challenge ladder the level is) leans the draw towards the
// hard difficulty's bowlers.
BowlerType DrawBowler(Difficulty difficulty, float climb = 0);
