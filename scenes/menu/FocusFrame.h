#pragma once
// The frame MenuFocus draws round the focused button, over every screen.
namespace engine {
class GameObject;
}

namespace scenes::menu {

void BuildFocusFrame(engine::GameObject& root);

}  // namespace scenes::menu
