#pragma once
// The timing rows of the settings: "Precise timing", "Hide timing feedback" and
// "RESET STATISTICS" with its confirmation. Self-contained, so any screen can carry them.
#include <functional>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

namespace scenes::menu {

// Builds the rows in `parent`, the first centred at `top`, 70 units apart (about 210
// in all); the confirmation card opens over `overlay`. `afterReset` runs once the
// statistics have been reset.
void BuildTimingSettingsRows(engine::GameObject& parent, engine::Vec2 top, engine::GameObject& overlay,
                             std::function<void()> afterReset = {});

}  // namespace scenes::menu
