#pragma once
// What the innings being played did, ball by ball: the grades of its swings, where
// each scoring shot went and for how many. The innings summary and the career
// statistics read it once the innings is over.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace InningsLog {

inline constexpr int kGrades = 5;  // too early, okay, good, perfect, too late (ShotGrade order)

struct Shot {
    float angleDegrees = 0;  // direction from the crease: 0 straight down the ground, + to the off side (x > 0)
    float metres = 0;        // how far from the crease it was when it ended
    int runs = 0;
    bool four = false;
    bool six = false;
};

struct Innings {
    std::string mode;
    int balls = 0;  // balls faced
    int runs = 0;
    int fours = 0;
    int sixes = 0;
    float bestMetres = 0;  // the farthest a struck ball went from the crease
    std::array<int, kGrades> grades{};
    std::vector<Shot> shots;  // scoring shots, in order
    bool over = false;        // decided or out
    float StrikeRate() const { return balls > 0 ? 100.0f * static_cast<float>(runs) / static_cast<float>(balls) : 0; }
};

// A new innings of `mode` begins.
void Begin(const std::string& mode);
// The ball numbered `ballNumber` (from 1) has been faced; a ball bowled again keeps its number.
void Faced(int ballNumber);
void Graded(int grade);
// A ball ended with `runs` (boundary: 4 or 6); `at` is where the ball was (world metres)
// and `crease` where it was struck from.
void Scored(int runs, bool boundary, const engine::Vec3& at, const engine::Vec3& crease);
// A struck ball reached `metres` from the crease.
void Reached(float metres);
// The innings is decided (or the batsman is out): true the first time for this innings.
bool End();
// The innings after a revive goes on: it may end again.
void Resume();

const Innings& Current();

// No innings at all, as in a new process (each test case starts so).
void Forget();

}  // namespace InningsLog
