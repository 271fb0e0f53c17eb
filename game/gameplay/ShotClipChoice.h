#pragma once
// Which of the batsman's clips shows a swing: the shot the stick asks for (its direction,
// its strength band and the loft), or, once the swing is graded, the miss it turned into.
// Angles are the ball's heading from straight back past the bowler, + towards the off
// side (the way the batsman faces), as Constants::directionAngleForShot holds them.
#include "game/core/ShotGrade.h"

// The clip of a swing asked for with the stick at `angleDeg` and `band` (0.2 .. 1), lofted
// or along the ground.
const char* ShotClipFor(int angleDeg, float band, bool lofted);

// The clip a graded swing ends in: its own shot when the bat met the ball, otherwise the
// early or late swing that visibly misses it. `swungAtNothing` is a swing with no ball near.
const char* GradedClipFor(const char* asked, ShotGrade grade, bool swungAtNothing);

// The clip of a ball let go by: no swing before it passed.
inline constexpr const char* kLeaveClip = "Leave";
