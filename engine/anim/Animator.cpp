/*
 * Runs the state graph of a shared controller on one object, keeping parameter values, playback
 * and blend state here. Advance moves the current clip, and during a blend the source clip too,
 * then looks for a transition if no blend is running, writes the pose, and sends the collected
 * events last. SetController, Play, Rebind and re-enabling go through Enter, which sets the state
 * and its playback together. state_ is -1 while there is nothing to run, and values_ lines up
 * index by index with the controller's parameters.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
const std::string kNoState;
// Sixty frames of 1/60 s add up to a hair under one second in float.
constexpr float kExitTimeTolerance = 1e-5f;

const char* TypeName(AnimatorParameterType type) {
    switch (type) {
        case AnimatorParameterType::Float:
            return "float";
        case AnimatorParameterType::Bool:
            return "bool";
        case AnimatorParameterType::Trigger:
            return "trigger";
    }
    return "?";
}
}  // namespace

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    previous_ = {};
    blendDuration_ = 0;
    ResetParameters();
    state_ = -1;
    current_ = {};
    if (controller_ && !controller_->states().empty()) Enter(controller_->entryState(), 0);
}

// Gives -1 if the name is unknown or declared with another type; the setters then do nothing and
// the getters return 0 or false. The report key holds both name and type, so one name asked for as
// two wrong types warns twice.
int Animator::Parameter(std::string_view name, AnimatorParameterType type) const {
    const int p = controller_ ? controller_->FindParameter(name) : -1;
    if (p >= 0 && controller_->parameters()[p].type == type) return p;
    const std::string key = std::string(name) + "/" + TypeName(type);
    if (std::find(reportedParameters_.begin(), reportedParameters_.end(), key) == reportedParameters_.end()) {
        reportedParameters_.push_back(key);
        log::Warning("Animator on '" + gameObject().name() + "' has no " + TypeName(type) + " parameter '" +
                     std::string(name) + "'");
    }
    return -1;
}

void Animator::ResetParameters() {
    values_.clear();
    if (!controller_) return;
    for (const auto& p : controller_->parameters()) values_.push_back({p.defaultFloat, p.defaultBool});
}

void Animator::SetTrigger(std::string_view name) {
    if (int p = Parameter(name, AnimatorParameterType::Trigger); p >= 0) values_[p].flag = true;
}
void Animator::ResetTrigger(std::string_view name) {
    if (int p = Parameter(name, AnimatorParameterType::Trigger); p >= 0) values_[p].flag = false;
}
bool Animator::IsTriggerSet(std::string_view name) const {
    const int p = Parameter(name, AnimatorParameterType::Trigger);
    return p >= 0 && values_[p].flag;
}
void Animator::SetFloat(std::string_view name, float value) {
    if (int p = Parameter(name, AnimatorParameterType::Float); p >= 0) values_[p].number = value;
}
float Animator::GetFloat(std::string_view name) const {
    const int p = Parameter(name, AnimatorParameterType::Float);
    return p >= 0 ? values_[p].number : 0.0f;
}
void Animator::SetBool(std::string_view name, bool value) {
    if (int p = Parameter(name, AnimatorParameterType::Bool); p >= 0) values_[p].flag = value;
}
bool Animator::GetBool(std::string_view name) const {
    const int p = Parameter(name, AnimatorParameterType::Bool);
    return p >= 0 && values_[p].flag;
}

const std::string& Animator::currentStateName() const {
    return controller_ && state_ >= 0 ? controller_->states()[state_].name : kNoState;
}

void Animator::RememberBindPose(ClipPlayback& playback) {
    // A playback's parts only ever go away, so once is enough until the bind pose is cleared.
    if (playback.restingPoseKept) return;
    playback.restingPoseKept = true;
    // The first capture of a part wins, so a pose already changed by an earlier clip can't replace
    // its resting pose.
    for (GameObject* part : playback.Parts())
        if (!bindPose_.Find(part)) bindPose_.Capture(*part);
}

void Animator::Enter(int state, float normalizedTime) {
    state_ = state;
    const AnimatorState& s = controller_->states()[state];
    current_ = s.clip ? ClipPlayback(gameObject(), s.clip, s.loop) : ClipPlayback();
    // Turns normalized time into seconds: 0.5 of a 0.6 s clip starts at 0.3 s.
    current_.Restart(s.clip ? normalizedTime * s.clip->length() : 0);
}

void Animator::Play(std::string_view stateName, float normalizedTime) {
    const int s = controller_ ? controller_->FindState(stateName) : -1;
    if (s < 0) {
        log::Warning("Animator on '" + gameObject().name() + "' has no state '" + std::string(stateName) + "'");
        return;
    }
    previous_ = {};
    blendDuration_ = 0;
    Enter(s, normalizedTime);
    // Shows the new state at once rather than at the next Advance. Parameters are kept, so a
    // trigger set earlier can still start a transition from here.
    ApplyPose();
}

void Animator::Rebind() {
    // The saved pose must be written back before it is cleared; it is captured afresh when a pose
    // is next applied.
    bindPose_.Apply();
    bindPose_.Clear();
    previous_ = {};
    blendDuration_ = 0;
    ResetParameters();
    state_ = -1;
    current_ = {};
    if (controller_ && !controller_->states().empty()) Enter(controller_->entryState(), 0);
}

void Animator::OnEnable() {
    Animated::OnEnable();
    // The first enable leaves a state chosen by SetController or Play alone; only an enable after
    // a disable restarts the graph.
    if (wasDisabled_) {
        wasDisabled_ = false;
        previous_ = {};
        blendDuration_ = 0;
        ResetParameters();
        if (controller_ && !controller_->states().empty()) Enter(controller_->entryState(), 0);
    }
}

void Animator::OnDisable() {
    Animated::OnDisable();
    wasDisabled_ = true;
}

bool Animator::Holds(const AnimatorTransition& t, float previousNormalized) const {
    if (t.to < 0) return false;
    if (t.from == AnimatorTransition::kAnyState) {
        if (t.to == state_ && !t.canTransitionToSelf) return false;
    } else if (t.from != state_) {
        return false;
    }
    // All conditions must hold; a name the controller doesn't declare blocks the transition, and
    // an empty list passes.
    for (const auto& c : t.conditions) {
        const int p = controller_->FindParameter(c);
        if (p < 0) return false;
        const Value& v = values_[p];
        const bool isFloat = controller_->parameters()[p].type == AnimatorParameterType::Float;
        switch (c.mode) {
            case AnimatorCondition::Mode::If:
                if (isFloat ? v.number == 0 : !v.flag) return false;
                break;
            case AnimatorCondition::Mode::IfNot:
                if (isFloat ? v.number != 0 : v.flag) return false;
                break;
            case AnimatorCondition::Mode::Greater:
                if (!(v.number > c.threshold)) return false;
                break;
            case AnimatorCondition::Mode::Less:
                if (!(v.number < c.threshold)) return false;
                break;
        }
    }
    if (t.hasExitTime) {
        const float now = current_.normalizedTime();
        const float e = t.exitTime;
        // With exit time 0.9, going from 0.85 to 0.95 raises the floor from -1 to 0 and passes;
        // going on from 0.95 to 1.05 leaves it at 0 and doesn't. Clips that don't loop, and exit
        // times of 1 or more, use a plain threshold, which keeps passing once reached.
        if (current_.loop() && e < 1) {
            // Each pass through the exit point counts, not the time spent past it.
            if (!(std::floor(now - e) > std::floor(previousNormalized - e))) return false;
        } else if (now + kExitTimeTolerance < e) {
            return false;
        }
    }
    return true;
}

// Clears the triggers named by the transition that is starting; bools and floats keep their
// values. A trigger that starts nothing stays set for later frames.
void Animator::Consume(const AnimatorTransition& t) {
    for (const auto& c : t.conditions) {
        const int p = controller_->FindParameter(c);
        if (p >= 0 && controller_->parameters()[p].type == AnimatorParameterType::Trigger) values_[p].flag = false;
    }
}

void Animator::StartTransition(const AnimatorTransition& t) {
    Consume(t);
    if (t.duration > 0 && current_.valid()) {
        const AnimatorState& from = controller_->states()[state_];
        previous_ = current_;
        previousSpeed_ = from.speed;
        blendFrom_.Clear();
        for (GameObject* part : previous_.Parts()) blendFrom_.Capture(*part);
        const AnimatorState& to = controller_->states()[t.to];
        // The destination's parts are captured as well, through a temporary playback, so parts the
        // source clip doesn't move blend from where they stand.
        if (to.clip)
            for (GameObject* part : ClipPlayback(gameObject(), to.clip, to.loop).Parts()) blendFrom_.Capture(*part);
        blendDuration_ = t.duration;
        blendElapsed_ = 0;
    } else {
        previous_ = {};
        blendDuration_ = 0;
    }
    Enter(t.to, 0);
}

void Animator::EvaluateTransitions(float previousNormalized) {
    const auto& all = controller_->transitions();
    // Within a pass the first transition added that holds wins, and at most one starts per call.
    for (int pass = 0; pass < 2; ++pass)  // any-state transitions first
        for (const auto& t : all) {
            if ((t.from == AnimatorTransition::kAnyState) != (pass == 0)) continue;
            if (Holds(t, previousNormalized)) {
                StartTransition(t);
                return;
            }
        }
}

void Animator::ApplyPose() {
    RememberBindPose(current_);
    RememberBindPose(previous_);
    // The same parts come back every frame: keep their entries and fill in the channels.
    sampled_.ClearChannels();
    AnimationPose& target = sampled_;
    current_.Sample(target);
    if (blendDuration_ > 0) {
        // Both sides start from the pose captured at the blend's start, so a channel keyed by one
        // clip alone fades to or from that value. At 0.05 s into a 0.2 s blend the weight is 0.25.
        AnimationPose from = blendFrom_;
        AnimationPose source;
        previous_.Sample(source);
        from.Overlay(source);
        AnimationPose to = blendFrom_;
        to.Overlay(target);
        from.BlendToward(to, std::clamp(blendElapsed_ / blendDuration_, 0.0f, 1.0f));
        from.Apply();
        return;
    }
    target.Apply();
}

void Animator::Advance(float seconds) {
    if (!controller_ || state_ < 0 || seconds <= 0 || speed_ <= 0) return;
    const float dt = seconds * speed_;
    fired_.clear();
    // Read before the clip moves, since Holds needs both ends of the step to see an exit point
    // passed.
    const float before = current_.normalizedTime();
    current_.Advance(dt * controller_->states()[state_].speed, fired_);
    if (blendDuration_ > 0) {
        previous_.Advance(dt * previousSpeed_, fired_);
        // Blend time is scaled by the animator's speed: at speed 2 a 0.2 s blend lasts 0.1 s.
        blendElapsed_ += dt;
        if (blendElapsed_ >= blendDuration_) {
            blendDuration_ = 0;
            previous_ = {};
        }
    }
    if (blendDuration_ == 0) EvaluateTransitions(before);
    ApplyPose();
    // The list is moved to a local so that it outlives this component if a receiver destroys it;
    // nothing after Dispatch touches a member.
    const std::vector<std::string> events = std::move(fired_);
    fired_.clear();
    Dispatch(events);
}

}  // namespace engine
