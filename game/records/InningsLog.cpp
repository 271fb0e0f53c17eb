/*
 * Keeps the one innings being played in a file-level record that the calls below add to and
 * Current hands out by reference. Begin and Forget both start it afresh, and End and Resume only
 * switch its over flag, so the figures carry on across a revive.
 */
#include "game/records/InningsLog.h"

#include <algorithm>
#include <cmath>

namespace InningsLog {
namespace {
Innings gInnings;
// Outlives Resume, so when a revived innings ends again End returns false.
bool gEndedOnce = false;
}  // namespace

void Begin(const std::string& mode) {
    gInnings = Innings{};
    gInnings.mode = mode;
    gEndedOnce = false;
}

void Forget() {
    gInnings = Innings{};
    gEndedOnce = false;
}

// Takes the maximum instead of counting: ball 5 bowled twice leaves the total at 5.
void Faced(int ballNumber) { gInnings.balls = std::max(gInnings.balls, ballNumber); }

void Graded(int grade) {
    if (grade >= 0 && grade < kGrades) ++gInnings.grades[static_cast<size_t>(grade)];
}

void Scored(int runs, bool boundary, const engine::Vec3& at, const engine::Vec3& crease) {
    gInnings.runs += runs;
    if (boundary && runs == 4) ++gInnings.fours;
    if (boundary && runs == 6) ++gInnings.sixes;
    if (runs <= 0) return;
    const float dx = at.x - crease.x, dz = at.z - crease.z;
    Shot shot;
    // With x as the first argument, zero lies along +z: dx = 1, dz = 1 gives 45 degrees.
    shot.angleDegrees = std::atan2(dx, dz) * 57.29578f;  // degrees per radian
    shot.metres = std::sqrt(dx * dx + dz * dz);
    shot.runs = runs;
    shot.four = boundary && runs == 4;
    shot.six = boundary && runs == 6;
    gInnings.shots.push_back(shot);
    Reached(shot.metres);
}

void Reached(float metres) { gInnings.bestMetres = std::max(gInnings.bestMetres, metres); }

bool End() {
    gInnings.over = true;
    const bool first = !gEndedOnce;
    gEndedOnce = true;
    return first;
}

void Resume() { gInnings.over = false; }

const Innings& Current() { return gInnings; }

}  // namespace InningsLog
