#pragma once
// The innings summary's wagon wheel: each scoring shot a line from the crease in the
// direction it went, as long as the way it went (the rope at the rim), coloured by
// its runs, with fours and sixes marked at the line's end.
#include <vector>

#include "engine/render/Color.h"
#include "game/records/InningsLog.h"

namespace WagonWheel {

inline constexpr float kRopeMetres = 65.0f;  // the wheel's rim

struct Line {
    float angleDegrees;  // 0 straight down the ground, positive towards +x
    float reach;         // 0..1 of the wheel's radius
    engine::Color color;
    int mark;  // 4 or 6 for a boundary, else 0
};

// The colour of a shot worth `runs` (boundaries by kind).
engine::Color ColorFor(int runs, bool four, bool six);
std::vector<Line> Lines(const InningsLog::Innings& innings);

}  // namespace WagonWheel
