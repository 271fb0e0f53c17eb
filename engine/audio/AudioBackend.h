#pragma once
// What plays sound. Every source owns one voice (a mixer channel) of the backend;
// one-shots take a voice of their own for as long as they sound. `now` is the
// world's unscaled clock, in seconds: audio keeps playing while the game is paused.
#include "engine/audio/AudioClip.h"

namespace engine {

class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    virtual int OpenVoice() = 0;
    virtual void CloseVoice(int voice) = 0;
    // Replaces whatever the voice was playing.
    virtual void Play(int voice, const AudioClip& clip, float volume, bool loop, double now) = 0;
    virtual void PlayOneShot(const AudioClip& clip, float volume, double now) = 0;
    virtual void Stop(int voice) = 0;
    virtual void SetVolume(int voice, float volume) = 0;
    virtual bool IsPlaying(int voice, double now) const = 0;
    // Holds every voice where it is (an app behind a full-screen advert), or lets them go on.
    virtual void SetPaused(bool /*paused*/) {}
};

}  // namespace engine
