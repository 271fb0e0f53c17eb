#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"

namespace engine {

// The audio service outlives every object of its world, so the voice can be given back here.
AudioSource::~AudioSource() {
    if (system_ && voice_ >= 0) system_->backend().CloseVoice(voice_);
}

AudioSystem& AudioSource::System() {
    if (!system_) system_ = &world().Service<AudioSystem>();
    if (voice_ < 0) voice_ = system_->backend().OpenVoice();
    return *system_;
}

void AudioSource::SetVolume(float volume) {
    volume = Clamp01(volume);
    if (volume == volume_) return;
    volume_ = volume;
    if (!system_ || voice_ < 0) return;
    system_->backend().SetVolume(voice_, volume_);
    if (isPlaying()) system_->Record(AudioEvent::Kind::Volume, name(), playing_ ? playing_->name() : "", volume_, loop_);
}

void AudioSource::Play() {
    if (!clip_) {
        log::Warning("AudioSource on '" + name() + "' has no clip to play");
        return;
    }
    if (!isActiveAndEnabled()) {
        log::Warning("AudioSource on '" + name() + "' is disabled: '" + clip_->name() + "' not played");
        return;
    }
    AudioSystem& sys = System();
    playing_ = clip_;
    sys.backend().Play(voice_, *clip_, volume_, loop_, sys.now());
    sys.Record(AudioEvent::Kind::Play, name(), clip_->name(), volume_, loop_);
}

void AudioSource::Stop() {
    if (!system_ || voice_ < 0) return;
    const bool wasPlaying = isPlaying();
    system_->backend().Stop(voice_);
    if (wasPlaying) system_->Record(AudioEvent::Kind::Stop, name(), playing_ ? playing_->name() : "", volume_, loop_);
}

bool AudioSource::isPlaying() const {
    return system_ && voice_ >= 0 && system_->backend().IsPlaying(voice_, system_->now());
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale) {
    if (!clip || !isActiveAndEnabled()) return;
    AudioSystem& sys = System();
    const float volume = Clamp01(volume_ * volumeScale);
    sys.backend().PlayOneShot(*clip, volume, sys.now());
    sys.Record(AudioEvent::Kind::OneShot, name(), clip->name(), volume, false);
}

// The service is made when the source is, not at its first Play, which may come
// from inside another service's step (a contact report, an animation event).
void AudioSource::Awake() { system_ = &world().Service<AudioSystem>(); }

void AudioSource::OnEnable() {
    if (playOnAwake_ && clip_) Play();
}

void AudioSource::OnDisable() { Stop(); }

}  // namespace engine
