#pragma once
// Screen 0, the hub: the record, the mode tiles, the shops and the top bar.
namespace engine {
class GameObject;
}

namespace scenes::menu {

void BuildMainMenuScreen(engine::GameObject& screen);

}  // namespace scenes::menu
