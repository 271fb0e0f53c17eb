#pragma once
// The kinds of bowler that varied bowling brings, with what each can do to the ball. Classic
// bowling has none of them: its one bowler is GameManager::BallBowling's own.
#include <span>

enum class BowlerType { Fast, FastMedium, Medium, OffSpin, LegSpin };

struct BowlerKind {
    BowlerType type;
    const char* id;        // as the trace's "bowler" names it
    float minKmh, maxKmh;  // release speed on normal
    bool spinner;          // turns off the pitch (and drifts before it) instead of swinging
    float maxSwingDeg;     // the most the ball's path bends through the air before pitching
    float maxSeamDeg;      // the most it deviates off the seam at the pitch (pace)
    float maxTurnDeg;      // the most it turns off the pitch (spin); off-spin one way, leg-spin the other
    float turnSide;        // +1 or -1: which way the stock ball turns (0 for pace)
    bool slowerBalls;      // may bowl a slower ball
};

std::span<const BowlerKind> AllBowlers();
const BowlerKind& Bowler(BowlerType type);

// Where a ball pitches, by how far from the batsman's stumps.
enum class Length { Yorker, Full, Good, Short, Bouncer };
inline constexpr int kLengthCount = 5;
const char* LengthId(Length length);  // "yorker", "full", "good", "short", "bouncer"
// Metres from the batsman's stumps to where a ball of `length` pitches: [min, max].
struct LengthRange {
    float min, max;
};
LengthRange MetresFromStumps(Length length);

// The stored difficulty: 0 easy, 1 normal, 2 hard.
enum class Difficulty { Easy = 0, Normal = 1, Hard = 2 };
