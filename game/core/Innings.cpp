#include "game/core/Innings.h"

#include "game/core/Constants.h"

void SetInnings(std::optional<int> balls, std::optional<int> target) {
    if (balls) Constants::totalBalls = *balls;
    if (target) Constants::totalTarget = *target;
}
