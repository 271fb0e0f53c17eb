#pragma once
// The captions' bar (Captions), low on the persistent canvas over every screen; its holder
// also applies the text size at start and pauses a match when the window loses the focus.
namespace engine {
class GameObject;
}

namespace scenes::menu {

void BuildCaptionBar(engine::GameObject& root);

}  // namespace scenes::menu
