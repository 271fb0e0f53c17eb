#pragma once
// The batting scene's broadcast pictures: the live cuts' camera and the instant replay
// (its camera, the stand-in ball and the ball-tracking line).
#include "engine/core/GameObject.h"

namespace scenes::gameplay {

void BuildBroadcast(engine::World& world, engine::GameObject& bowler, const engine::Vec3& batsman);

}  // namespace scenes::gameplay
