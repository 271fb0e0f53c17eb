#pragma once
// Hands a frame's pointer presses, moves, releases and wheel steps, and the typed text
// and editing keys, to the world's interface (its UiEventSystem). The window's event
// pump and a headless replay both route through here; it needs no window or ImGui.
#include <vector>

#include "engine/core/Key.h"
#include "engine/platform/PointerEvent.h"

namespace engine {

class World;

// `events` in window pixels; `keyPresses` include auto-repeats (text editing).
void RoutePointers(World& world, const std::vector<PointerEvent>& events, const std::vector<Key>& keyPresses);

}  // namespace engine
