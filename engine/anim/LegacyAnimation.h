#pragma once
// Clips played by name, one at a time, without a state graph (interface flourishes,
// props). Uses the same clips, part paths and events as the Animator.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Animated.h"
#include "engine/anim/ClipPlayback.h"

namespace engine {

class LegacyAnimation : public Animated {
public:
    // Stored under `name`, or the clip's own name when empty. The first clip added is the default.
    void AddClip(std::shared_ptr<const AnimationClip> clip, std::string name = "");
    std::shared_ptr<const AnimationClip> GetClip(std::string_view name) const;
    void SetDefaultClip(std::string_view name);
    // Plays the default clip when the component starts.
    bool playAutomatically() const { return playAutomatically_; }
    void SetPlayAutomatically(bool value) { playAutomatically_ = value; }
    // Speed of one clip (1 = as keyed); applies from the next frame.
    void SetSpeed(std::string_view name, float speed);

    // Starts the clip from its beginning, stopping any other; a clip already playing
    // goes on where it is. False (and a warning) when there is no such clip.
    bool Play(std::string_view name);
    bool Play();  // the default clip
    // Starts the clip again from its beginning.
    void Rewind(std::string_view name);
    void Stop();
    bool IsPlaying(std::string_view name) const;
    bool isPlaying() const;

    void Start() override;
    void Advance(float seconds) override;

private:
    struct Entry {
        std::string name;
        std::shared_ptr<const AnimationClip> clip;
        float speed = 1;
    };
    const Entry* Find(std::string_view name) const;

    std::vector<Entry> clips_;
    std::string default_;
    bool playAutomatically_ = true;
    int playing_ = -1;  // index in clips_
    ClipPlayback playback_;
};

}  // namespace engine
