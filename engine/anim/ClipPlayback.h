#pragma once
// One clip playing on one object: its time, its events and the parts it moves.
// Shared by the Animator's states and LegacyAnimation.
//
// Events: each fires exactly once per pass through its time. Advancing from t0 to t1
// fires the events in (t0, t1] (and at t0 itself right after a restart), in time
// order, over as many loop passes as the step covers; a step of zero fires nothing.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationPose.h"

namespace engine {

class ClipPlayback {
public:
    ClipPlayback() = default;
    ClipPlayback(GameObject& root, std::shared_ptr<const AnimationClip> clip, bool loop);

    const std::shared_ptr<const AnimationClip>& clip() const { return clip_; }
    bool valid() const { return clip_ != nullptr; }
    bool loop() const { return loop_; }

    void Restart(float atSeconds = 0);
    // Moves the time on by `seconds` of clip time and appends the events passed.
    void Advance(float seconds, std::vector<std::string>& firedEvents);

    // Seconds since the restart, counting every loop pass.
    float time() const { return time_; }
    // time / length: 2.5 is halfway through the third pass of a loop.
    float normalizedTime() const;
    // A clip that does not loop has reached its end.
    bool finished() const;

    // What the clip sets on its parts now.
    void Sample(AnimationPose& out) const;
    // Every part the clip moves.
    std::vector<GameObject*> Parts() const;

    // Set by the owner once it has recorded how these parts stood before the clip moved them.
    bool restingPoseKept = false;

private:
    float ClipTime() const;

    std::shared_ptr<const AnimationClip> clip_;
    bool loop_ = false;
    struct Binding {
        size_t track;  // index in the clip's tracks
        Ref<GameObject> part;
        mutable AnimationTrack::EulerMemo memo;
    };
    std::vector<Binding> bindings_;
    bool distinctParts_ = true;  // no two tracks move the same part
    float time_ = 0;
    bool startOpen_ = true;  // events at the start time have not had their chance yet
};

}  // namespace engine
