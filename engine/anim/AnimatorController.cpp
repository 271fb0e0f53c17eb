/*
 * Builds the graph an Animator runs: parameters, states that play clips, and transitions with
 * conditions. The transition settings return the transition itself so that they can be chained,
 * and conditions name parameters as text, looked up when an Animator tests them. Add states before
 * the transitions or entry state that name them, since those names are turned into indices at
 * once. Values and playback live in the Animator, so one controller can serve several objects.
 */
#include "engine/anim/AnimatorController.h"

#include "engine/core/Log.h"

namespace engine {

AnimatorTransition& AnimatorTransition::When(std::string p) {
    conditions.push_back({AnimatorCondition::Mode::If, std::move(p), 0});
    return *this;
}
AnimatorTransition& AnimatorTransition::WhenNot(std::string p) {
    conditions.push_back({AnimatorCondition::Mode::IfNot, std::move(p), 0});
    return *this;
}
AnimatorTransition& AnimatorTransition::Greater(std::string p, float threshold) {
    conditions.push_back({AnimatorCondition::Mode::Greater, std::move(p), threshold});
    return *this;
}
AnimatorTransition& AnimatorTransition::Less(std::string p, float threshold) {
    conditions.push_back({AnimatorCondition::Mode::Less, std::move(p), threshold});
    return *this;
}
AnimatorTransition& AnimatorTransition::ExitTime(float normalizedTime) {
    hasExitTime = true;
    exitTime = normalizedTime;
    return *this;
}
AnimatorTransition& AnimatorTransition::Blend(float seconds) {
    // A negative time becomes 0, which StartTransition treats as a cut with no blend.
    duration = seconds > 0 ? seconds : 0;
    return *this;
}
AnimatorTransition& AnimatorTransition::NotToSelf() {
    canTransitionToSelf = false;
    return *this;
}

void AnimatorController::AddParameter(AnimatorParameter p) {
    // The first declaration wins, with its type and default, so a name stands for one index.
    if (FindParameter(p.name) >= 0) {
        log::Warning("Animator parameter '" + p.name + "' is declared twice");
        return;
    }
    parameters_.push_back(std::move(p));
}

void AnimatorController::AddFloat(std::string name, float defaultValue) {
    AddParameter({std::move(name), AnimatorParameterType::Float, defaultValue, false});
}
void AnimatorController::AddBool(std::string name, bool defaultValue) {
    AddParameter({std::move(name), AnimatorParameterType::Bool, 0, defaultValue});
}
void AnimatorController::AddTrigger(std::string name) {
    AddParameter({std::move(name), AnimatorParameterType::Trigger, 0, false});
}

AnimatorState& AnimatorController::AddState(std::string name, std::shared_ptr<const AnimationClip> clip, float speed) {
    // The loop flag is copied from the clip now, before clip is moved away; a later SetLoop on the
    // clip doesn't reach this state.
    const bool loop = clip && clip->loop();
    states_.push_back(AnimatorState{std::move(name), std::move(clip), speed, loop});
    return states_.back();
}

int AnimatorController::FindState(std::string_view name) const {
    for (size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name == name) return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindParameter(const AnimatorCondition& condition) const {
    // The index found is kept in the condition along with the controller it belongs to, which
    // saves the name search on later frames. A miss is not reused: -1 fails this test, so the name
    // is searched again and a parameter declared later is found.
    if (condition.parameterOf == this && condition.parameterIndex >= 0) return condition.parameterIndex;
    condition.parameterIndex = FindParameter(condition.parameter);
    condition.parameterOf = this;
    return condition.parameterIndex;
}

int AnimatorController::FindParameter(std::string_view name) const {
    for (size_t i = 0; i < parameters_.size(); ++i)
        if (parameters_[i].name == name) return static_cast<int>(i);
    return -1;
}

int AnimatorController::StateOrLog(std::string_view name) const {
    const int s = FindState(name);
    if (s < 0) log::Error("Animator controller has no state '" + std::string(name) + "'");
    return s;
}

void AnimatorController::SetEntryState(std::string_view name) {
    // An unknown name is logged and leaves the entry state as it was.
    if (int s = StateOrLog(name); s >= 0) entry_ = s;
}

// A transition naming an unknown state is kept but never fires (to = -1).
AnimatorTransition& AnimatorController::AddTransition(std::string_view from, std::string_view to) {
    AnimatorTransition& t = transitions_.emplace_back();
    t.from = StateOrLog(from);
    // A failed lookup gives -1; -2 is used instead, which no state index can equal.
    if (t.from < 0) t.from = -2;
    t.to = StateOrLog(to);
    return t;
}

AnimatorTransition& AnimatorController::AddAnyStateTransition(std::string_view to) {
    AnimatorTransition& t = transitions_.emplace_back();
    t.from = AnimatorTransition::kAnyState;
    t.to = StateOrLog(to);
    return t;
}

}  // namespace engine
