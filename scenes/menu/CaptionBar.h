#pragma once
// The captions' bar (Captions), low on the persistent canvas over every screen.
namespace engine {
class GameObject;
}

namespace scenes::menu {

void BuildCaptionBar(engine::GameObject& root);

}  // namespace scenes::menu
