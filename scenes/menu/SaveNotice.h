#pragma once
// The banner of UnsavedChangesNotice, along the bottom of the persistent canvas.
namespace engine {
class GameObject;
}

namespace scenes::menu {

// Adds it as the last child of the canvas root, so it shows over every screen.
void BuildSaveNotice(engine::GameObject& root);

}  // namespace scenes::menu
