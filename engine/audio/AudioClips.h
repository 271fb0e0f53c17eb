#pragma once
// Loads the game's clips by name from the assets folder and keeps them cached.
//
// The folder is the one compiled into the engine (the repository's assets/), or
// $CRICKET_ASSETS when that is set. A plain name is looked up as an effect, then
// as music:   "hit_ball" -> sounds/hit_ball.ogg (or .wav), then music/hit_ball.ogg
// A name with a folder is taken from the assets root:
//             "commentary/hi/shot_six1_2" -> commentary/hi/shot_six1_2.ogg (or .wav)
#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/audio/AudioClip.h"

namespace engine {

class AudioClips {
public:
    AudioClips() = delete;

    static std::filesystem::path AssetsDirectory();

    // The shared clip of that name; null (and one error line) when no file has it.
    static std::shared_ptr<AudioClip> Load(std::string_view name);
    // A clip from any file; null (and one error line) when the file is unreadable. Not cached.
    static std::shared_ptr<AudioClip> FromFile(std::string name, const std::filesystem::path& file);
    static void ClearCache();
};

}  // namespace engine
