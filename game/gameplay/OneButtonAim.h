#pragma once
// One-button batting: the game aims, the player only times the swing. The stick is held
// over towards the side the ball is coming down (its line across the pitch from the
// batsman), always in the strongest band, so a well-timed swing plays a full shot.
#include "engine/core/Math.h"

namespace one_button {

inline constexpr float kLineSpread = 1.0f;  // metres off the batsman's line for the widest aim
inline constexpr float kWidestAim = 0.5f;   // sideways deflection at most, as a thumb would

// The deflection for a ball `lateral` metres across from the measuring point (x, world).
engine::Vec2 AimForLine(float lateral);

// The setting is on.
bool On();

}  // namespace one_button
