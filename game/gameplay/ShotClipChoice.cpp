#include "game/gameplay/ShotClipChoice.h"

namespace {

// The stick's angle either side of straight where the shots change.
constexpr int kStraightDeg = 12;   // within it: the straight drive
constexpr int kSquareOffDeg = 40;  // beyond it on the off side: the cut
constexpr int kSquareLegDeg = 45;  // beyond it on the leg side: the sweep
// At the weakest band the batsman only pushes it back: the defensive shot.
constexpr float kDefenceBand = 0.2f;

}  // namespace

const char* ShotClipFor(int angleDeg, float band, bool lofted) {
    if (lofted) return "Loft";
    if (band <= kDefenceBand + 1e-3f) return "Defence";
    if (angleDeg > kSquareOffDeg) return "Cut";
    if (angleDeg > kStraightDeg) return "CoverDrive";
    if (angleDeg >= -kStraightDeg) return "Drive";
    if (angleDeg >= -kSquareLegDeg) return "Pull";
    return "Sweep";
}

const char* GradedClipFor(const char* asked, ShotGrade grade, bool swungAtNothing) {
    if (swungAtNothing) return "Miss";
    switch (grade) {
        case ShotGrade::TooEarly:
            return "SwingEarly";
        case ShotGrade::Late:
            return "SwingLate";
        case ShotGrade::Okay:
        case ShotGrade::Good:
        case ShotGrade::Perfect:
            break;
    }
    return asked;
}
