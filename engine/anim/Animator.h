#pragma once
// Drives an object's parts through an AnimatorController's state graph, by named
// parameters. The object's descendants are found by the clips' part paths.
//
// Once a transition starts, the current state is its destination; a transition
// with a blend cross-fades from the source state's pose, both clips running (and
// firing their events) until the blend is over.
//
// Disabling the animator stops it where it stands; enabling it again starts the
// graph afresh (entry state, parameters at their defaults), as Rebind does, but
// leaves the parts where they are.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Animated.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/ClipPlayback.h"

namespace engine {

class Animator : public Animated {
public:
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const std::shared_ptr<const AnimatorController>& controller() const { return controller_; }

    // Parameters must be declared by the controller; others are reported once and ignored.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool IsTriggerSet(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;

    // Jumps straight to the state (no blend), at a normalized time (0 = its start).
    void Play(std::string_view stateName, float normalizedTime = 0);
    // Back to the entry state with every parameter at its default and the parts in
    // the pose they had when the animator first moved them.
    void Rebind();

    float speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed < 0 ? 0 : speed; }

    // The current state ("" before a controller is set).
    const std::string& currentStateName() const;
    bool IsInState(std::string_view stateName) const { return currentStateName() == stateName; }
    // Of the current state: 0 at its start, 1 at the end of its first pass.
    float normalizedTime() const { return current_.normalizedTime(); }
    bool IsInTransition() const { return blendDuration_ > 0; }

    void Advance(float seconds) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Value {
        float number = 0;   // float parameters
        bool flag = false;  // bools and triggers
    };
    int Parameter(std::string_view name, AnimatorParameterType type) const;
    void ResetParameters();
    void Enter(int state, float normalizedTime);
    void StartTransition(const AnimatorTransition& t);
    bool Holds(const AnimatorTransition& t, float previousNormalized) const;
    void Consume(const AnimatorTransition& t);
    void EvaluateTransitions(float previousNormalized);
    void ApplyPose();
    void RememberBindPose(ClipPlayback& playback);

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<Value> values_;
    float speed_ = 1;
    int state_ = -1;
    ClipPlayback current_;
    ClipPlayback previous_;  // the source state while a blend runs
    float previousSpeed_ = 1;
    float blendDuration_ = 0;
    float blendElapsed_ = 0;
    AnimationPose blendFrom_;  // the parts as they stood when the blend began
    AnimationPose bindPose_;
    AnimationPose sampled_;  // this frame's pose of the current state, kept between frames
    bool wasDisabled_ = false;
    std::vector<std::string> fired_;
    mutable std::vector<std::string> reportedParameters_;
};

}  // namespace engine
