#pragma once
// The level-failed screen (registry 3).
namespace engine {
class GameObject;
}

namespace scenes::menu {

void BuildLevelFailedScreen(engine::GameObject& screen);

}  // namespace scenes::menu
