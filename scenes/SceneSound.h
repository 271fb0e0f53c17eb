#pragma once
// A play scene's sound manager with its three channels (effects, crowd reactions, music)
// and every generated clip.
namespace engine {
class World;
}

namespace scenes {

void BuildSceneSound(engine::World& world);

}  // namespace scenes
