#pragma once
namespace engine {
class World;
}

namespace scenes {

// The start-up scene: the match state's object, whose start writes the first-run
// defaults, the persistent analytics root, and the persistent menu root, which moves
// on to the menu scene.
void BuildAdsInitializer(engine::World& world);

}  // namespace scenes
