#pragma once
// The coin balance in the top corner of a screen: a gold coin and the stored balance,
// kept in step by a TopBarManager.
#include "engine/core/Math.h"

namespace engine {
class GameObject;
}
class TopBarManager;

namespace scenes::menu {

// At `offset` from the parent's top-right corner.
TopBarManager& BuildCoinBar(engine::GameObject& parent, engine::Vec2 offset = engine::Vec2(-24, -24));

}  // namespace scenes::menu
