#pragma once
// Registers every scene of the game under its name (game/core/SceneNames.h), in build order.
namespace engine {
class SceneManager;
}

namespace scenes {

void RegisterAll(engine::SceneManager& scenes);

}  // namespace scenes
