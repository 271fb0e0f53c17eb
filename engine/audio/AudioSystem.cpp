/*
 * Chooses one backend per world at construction and logs sound events stamped with that world's
 * clock. The preference and the warning flag are shared by the whole process, so a later
 * preference change leaves existing systems as they were. Record only logs and notifies; it never
 * touches the backend.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/RecordingBackend.h"
#include "engine/audio/SdlMixerBackend.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
AudioOutput gPreferred = AudioOutput::Silent;
bool gToldSilent = false;  // the no-device line is written once per process
}  // namespace

const char* ToString(AudioEvent::Kind kind) {
    switch (kind) {
        case AudioEvent::Kind::Play:
            return "play";
        case AudioEvent::Kind::OneShot:
            return "one_shot";
        case AudioEvent::Kind::Stop:
            return "stop";
        case AudioEvent::Kind::Volume:
            return "volume";
    }
    return "?";
}

void AudioSystem::SetPreferredOutput(AudioOutput output) { gPreferred = output; }
AudioOutput AudioSystem::PreferredOutput() { return gPreferred; }
void AudioSystem::ResetProcessState() {
    gPreferred = AudioOutput::Silent;
    gToldSilent = false;
    // Does nothing while a device backend is open.
    SdlMixerBackend::ForgetFailedOpen();
}

AudioSystem::AudioSystem(World& world) : world_(world) {
    if (gPreferred == AudioOutput::Device) {
        std::string whyNot;
        if (auto device = SdlMixerBackend::Open(whyNot)) {
            backend_ = std::move(device);
            output_ = AudioOutput::Device;
        } else if (!gToldSilent) {
            gToldSilent = true;
            log::Warning("No audio device: the game runs silent (" + whyNot + ")");
        }
    }
    // Guarantees backend_ is non-null, since backend() and SetMuted dereference it unchecked;
    // output_ stays Silent here.
    if (!backend_) backend_ = std::make_unique<RecordingBackend>();
}

AudioSystem::~AudioSystem() = default;

void AudioSystem::SetMuted(bool muted) {
    if (muted == muted_) return;
    muted_ = muted;
    backend_->SetPaused(muted);
}

void AudioSystem::Record(AudioEvent::Kind kind, const std::string& source, const std::string& clip, float volume,
                         bool loop) {
    // Dropping half at once keeps the front erase rare: at 4096 events the oldest 2048 go, and
    // this one becomes the 2049th.
    if (events_.size() >= kKeptEvents) events_.erase(events_.begin(), events_.begin() + kKeptEvents / 2);
    AudioEvent& e = events_.emplace_back();
    e.kind = kind;
    e.time = world_.clock().time();
    e.frame = world_.clock().frameCount();
    e.source = source;
    e.clip = clip;
    e.volume = volume;
    e.loop = loop;
    // The reference points into events_, so a listener must copy what it keeps.
    if (listener_) listener_(e);
}

}  // namespace engine
