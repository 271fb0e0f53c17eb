#pragma once
namespace engine {
class World;
}

namespace scenes {

// The start-up scene: the match state's object, whose start writes the first-run
// defaults, and the loader that moves on to the next scene.
void BuildAdsInitializer(engine::World& world);

}  // namespace scenes
