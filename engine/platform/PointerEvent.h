#pragma once
// A press, move, release or wheel step of the mouse or a finger, in window pixels (y down).
#include "engine/core/Math.h"

namespace engine {

struct PointerEvent {
    enum class Phase { Down, Move, Up, Scroll };
    static constexpr int kMouse = -1;  // the left mouse button; fingers use their touch ids

    Phase phase;
    int pointerId;
    Vec2 position;
    Vec2 scroll{0};   // Scroll only: wheel steps, y up-positive
    double time = 0;  // game seconds when it happened
};

}  // namespace engine
