#pragma once
// The settings' CONTROLS & ACCESS button and the panel it opens over the settings: the
// controls (ControlsScreen) on the left, the accessibility switches on the right.
#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

namespace scenes::menu {

// The button goes into `column` at `at`; the panel over the whole settings `screen`.
void BuildAccessEntry(engine::GameObject& column, engine::Vec2 at, engine::GameObject& screen);

}  // namespace scenes::menu
