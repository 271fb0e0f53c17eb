#pragma once
// A scene's sound manager: effect, crowd-reaction and looping music channels with every
// generated clip. It plays the menu music when it starts.
namespace engine {
class World;
}
class SoundManager;

namespace scenes {

SoundManager& BuildSoundManager(engine::World& world);

}  // namespace scenes
