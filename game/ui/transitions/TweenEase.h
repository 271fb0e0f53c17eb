#pragma once
// The tweening library's global default ease, which every tween that sets none uses:
// the last call decides. EaseInQuad and EaseOutQuad leave it as it is.
#include "game/ui/transitions/TransitionTypes.h"

namespace engine {
class World;
}

void SetDefaultEase(engine::World& world, EaseType type);
