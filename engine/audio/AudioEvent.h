#pragma once
// One line of the audio log: what a source started or stopped, when.
#include <cstdint>
#include <string>

namespace engine {

struct AudioEvent {
    enum class Kind { Play, OneShot, Stop, Volume };
    Kind kind = Kind::Play;
    double time = 0;         // scaled game time, seconds
    int64_t frame = 0;
    std::string source;      // name of the source's object
    std::string clip;        // clip name; for Stop and Volume, the clip that was playing
    float volume = 1;        // 0..1; for OneShot, the source volume times the one-shot scale
    bool loop = false;
};

// "play", "one_shot", "stop", "volume": the words the match trace uses.
const char* ToString(AudioEvent::Kind kind);

}  // namespace engine
