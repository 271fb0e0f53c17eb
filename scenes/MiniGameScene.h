#pragma once
// The scene "Mini Game": the power-hitting contest on its long ground.
namespace engine {
class World;
}

namespace scenes {

void BuildMiniGame(engine::World& world);

}  // namespace scenes
