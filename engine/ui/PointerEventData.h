#pragma once
// What a pointer handler is told about a press, drag or release. Positions are
// screen points (pixels, origin bottom-left, y up).
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

// The mouse uses this id; touches use their finger ids (0, 1, ...).
inline constexpr int kMousePointerId = -1;

struct PointerEventData {
    int pointerId = kMousePointerId;
    Vec2 position{0};       // where the pointer is now
    Vec2 pressPosition{0};  // where it went down
    Vec2 delta{0};          // movement since the previous event of this pointer
    Vec2 scrollDelta{0};    // wheel steps (scroll events only), y up-positive
    bool pressed = false;
    bool dragging = false;          // the drag threshold was passed (or not used)
    bool useDragThreshold = true;   // a handler of OnInitializePotentialDrag may clear it
    bool eligibleForClick = false;  // false once something else took the drag
    int clickCount = 0;

    Ref<GameObject> pointerPress;     // got the press (a press, up or click handler)
    Ref<GameObject> rawPointerPress;  // the object hit when the pointer went down
    Ref<GameObject> pointerDrag;      // gets the drag events
    Ref<GameObject> pointerEnter;     // the topmost object under the pointer
};

}  // namespace engine
