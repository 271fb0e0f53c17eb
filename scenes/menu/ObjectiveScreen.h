#pragma once
// The objective screen (registry 16): the mode's target and balls, OK, then the
// countdown into the first delivery.
namespace engine {
class GameObject;
}

namespace scenes::menu {

void BuildObjectiveScreen(engine::GameObject& screen);

}  // namespace scenes::menu
