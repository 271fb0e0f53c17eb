#pragma once
// The world's audio service: the backend every AudioSource plays through, and the
// log of what played (kept whatever the backend, for tests and the match trace).
//
// The backend is chosen when the service is created, from the process-wide
// preferred output: Silent (the default: tests, `--headless`) or Device (SDL2_mixer).
// When the device cannot be opened the game logs one line and runs silent.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioEvent.h"
#include "engine/core/World.h"

namespace engine {

enum class AudioOutput { Silent, Device };

class AudioSystem : public Subsystem {
public:
    explicit AudioSystem(World& world);
    ~AudioSystem() override;

    // Read when a world's audio system is created; set it before building scenes.
    static void SetPreferredOutput(AudioOutput output);
    static AudioOutput PreferredOutput();
    // The preference, the failed device and the once-told silence of a new process (tests).
    static void ResetProcessState();

    // What this world actually plays through (Silent after a failed device).
    AudioOutput output() const { return output_; }

    // The most recent sounds asked for, oldest first (at most kKeptEvents: a long session
    // keeps a window, not everything); the listener below sees every one.
    static constexpr size_t kKeptEvents = 4096;
    const std::vector<AudioEvent>& events() const { return events_; }
    void ClearEvents() { events_.clear(); }
    // Called for every event as it is logged (the match trace writer listens here).
    void SetListener(std::function<void(const AudioEvent&)> listener) { listener_ = std::move(listener); }

    // Muted, every voice holds where it is; unmuted, they go on.
    void SetMuted(bool muted);
    bool muted() const { return muted_; }

    // Used by AudioSource.
    AudioBackend& backend() { return *backend_; }
    double now() const { return world_.clock().unscaledTime(); }
    void Record(AudioEvent::Kind kind, const std::string& source, const std::string& clip, float volume, bool loop);

private:
    World& world_;
    std::unique_ptr<AudioBackend> backend_;
    AudioOutput output_ = AudioOutput::Silent;
    bool muted_ = false;
    std::vector<AudioEvent> events_;
    std::function<void(const AudioEvent&)> listener_;
};

}  // namespace engine
