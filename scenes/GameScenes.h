#pragma once
// Registers every scene of the game, in build order.
namespace engine {
class SceneManager;
}

namespace scenes {

inline constexpr const char* kAdsInitializer = "AdsInitializer";

void RegisterAll(engine::SceneManager& scenes);

}  // namespace scenes
