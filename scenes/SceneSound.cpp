/*
 * Makes a root object carrying the sound manager and three children with one audio source each,
 * hands those sources to the manager's slots, then has its clips filled in.
 */
#include "scenes/SceneSound.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "game/core/SoundManager.h"

namespace scenes {

SoundManager& BuildSoundManager(engine::World& world) {
    engine::GameObject& root = world.CreateObject("Sound Manager");
    auto& sound = root.AddComponent<SoundManager>();
    auto channel = [&](const char* name) -> engine::AudioSource& {
        return world.CreateObject(name, &root.transform()).AddComponent<engine::AudioSource>();
    };
    sound.playSound = channel("effects");
    sound.playSoundForCommentry = channel("reactions");
    auto& music = channel("music");
    // The other two channels keep the source's own loop setting.
    music.SetLoop(true);
    sound.playMusic = music;
    SoundManager::FillDefaultClips(sound);
    return sound;
}

}  // namespace scenes
