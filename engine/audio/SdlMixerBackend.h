#pragma once
// Plays through SDL2_mixer. The mixer device is opened once for the process and
// shared by every world's backend; each source gets a reserved mixer channel and
// one-shots share a small pool of the others. Clips are decoded on first use and
// kept until the device closes: a source's clip on a loader thread (it starts sounding
// once decoded, a few tens of milliseconds later for a music track), a one-shot's at once.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

class SdlMixerBackend : public AudioBackend {
public:
    // The backend on the opened device, or null with `whyNot` set (no driver, no
    // device...). A device that failed to open is not tried again in this process.
    static std::unique_ptr<SdlMixerBackend> Open(std::string& whyNot);
    // The next Open tries the device again, as in a new process (tests); nothing while a
    // backend is open.
    static void ForgetFailedOpen();
    ~SdlMixerBackend() override;

    int OpenVoice() override;
    void CloseVoice(int voice) override;
    void Play(int voice, const AudioClip& clip, float volume, bool loop, double now) override;
    void PlayOneShot(const AudioClip& clip, float volume, double now) override;
    void Stop(int voice) override;
    void SetPaused(bool paused) override;
    void SetVolume(int voice, float volume) override;
    bool IsPlaying(int voice, double now) const override;

    // The driver SDL chose ("pulseaudio", "dummy", "disk"...).
    static std::string DriverName();

private:
    SdlMixerBackend() = default;
    std::vector<int> voices_;  // channels this backend holds
};

}  // namespace engine
