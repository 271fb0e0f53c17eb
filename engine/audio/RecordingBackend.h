#pragma once
// The silent backend: plays nothing, but keeps each voice "playing" for its clip's
// length on the game clock, so code that waits for a clip to end runs headless.
// What played is logged by the AudioSystem, whichever backend it uses.
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

class RecordingBackend : public AudioBackend {
public:
    int OpenVoice() override;
    void CloseVoice(int voice) override;
    void Play(int voice, const AudioClip& clip, float volume, bool loop, double now) override;
    void PlayOneShot(const AudioClip& clip, float volume, double now) override;
    void Stop(int voice) override;
    void SetVolume(int voice, float volume) override;
    bool IsPlaying(int voice, double now) const override;

private:
    struct Voice {
        bool open = false;
        bool playing = false;
        bool loop = false;
        double endsAt = 0;
    };
    Voice* Find(int voice);
    std::vector<Voice> voices_;
};

}  // namespace engine
