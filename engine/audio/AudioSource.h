#pragma once
// A sound emitter on a scene object: one clip at a time, with volume and loop.
// A new Play cuts off what the source was playing. Disabling or destroying the
// source stops it.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {

class AudioSystem;

class AudioSource : public Component {
public:
    ~AudioSource() override;

    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    // Takes effect at the next Play; what is playing goes on.
    void SetClip(std::shared_ptr<AudioClip> clip) { clip_ = std::move(clip); }

    float volume() const { return volume_; }
    void SetVolume(float volume);  // 0..1, applies at once to what is playing
    bool loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }  // applies at the next Play
    // Plays the clip as soon as the source is enabled.
    bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool value) { playOnAwake_ = value; }

    void Play();
    void Stop();
    // True from Play until the clip has run its length (on the game's unscaled clock
    // when silent, from the mixer otherwise), or for ever while looping, until Stop.
    bool isPlaying() const;
    // Plays a clip over whatever the source plays, at volume() * volumeScale; it cannot be stopped.
    void PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale = 1);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    AudioSystem& System();

    std::shared_ptr<AudioClip> clip_;
    std::shared_ptr<AudioClip> playing_;  // the clip of the last Play
    float volume_ = 1;
    bool loop_ = false;
    bool playOnAwake_ = false;
    AudioSystem* system_ = nullptr;
    int voice_ = -1;
};

}  // namespace engine
