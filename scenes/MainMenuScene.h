#pragma once
namespace engine {
class World;
}

namespace scenes {

inline constexpr const char* kMainMenu = "MainMenu";

// The menu scene: the ground seen from the pavilion under the persistent canvas's
// menu screens.
void BuildMainMenu(engine::World& world);

}  // namespace scenes
