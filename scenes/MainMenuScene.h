#pragma once
namespace engine {
class World;
}

namespace scenes {

// The menu scene: the ground seen from the pavilion under the persistent canvas's
// menu screens.
void BuildMainMenu(engine::World& world);

}  // namespace scenes
