#pragma once
// The innings' limits, Constants::totalBalls and Constants::totalTarget, are written here
// alone: by a mode's entry, a challenge level, the tutorial and a target's draw. A limit
// left empty keeps its value.
#include <optional>

void SetInnings(std::optional<int> balls, std::optional<int> target);
