#pragma once
// A small animation state graph, built in code and shared (std::shared_ptr) by every
// Animator that uses it: parameters, states (a clip, a speed, looping), and
// transitions from a state or from any state.
//
//   auto c = std::make_shared<AnimatorController>();
//   c->AddTrigger("Bowl");
//   c->AddState("Idle", idle);                 // the first state is the entry state
//   c->AddState("RunUp", runUp).loop = false;
//   c->AddTransition("Idle", "RunUp").When("Bowl").Blend(0.1f);
//   c->AddTransition("RunUp", "Idle").ExitTime(1.0f);
//
// A transition fires when all its conditions hold (and, with an exit time, once the
// state's normalized time has reached it; for a looping state with an exit time
// below 1, each time a pass goes through it). Any-state transitions are checked
// first, then the current state's, in the order they were added; the first that
// holds wins and consumes the triggers it tests.
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace engine {

enum class AnimatorParameterType { Float, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultFloat = 0;
    bool defaultBool = false;
};

struct AnimatorCondition {
    enum class Mode { If, IfNot, Greater, Less };  // If: bool true or trigger set
    Mode mode = Mode::If;
    std::string parameter;
    float threshold = 0;
    // Where `parameter` was found, and in which controller (parameters are only ever added).
    mutable int parameterIndex = -1;
    mutable const void* parameterOf = nullptr;
};

struct AnimatorState {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;  // may be null: a state that holds the pose
    float speed = 1;
    bool loop = false;  // starts as the clip's own setting
};

struct AnimatorTransition {
    static constexpr int kAnyState = -1;
    int from = kAnyState;
    int to = 0;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1;               // normalized time of the source state
    float duration = 0;               // seconds of cross-fade; 0 switches at once
    bool canTransitionToSelf = true;  // any-state transitions only

    AnimatorTransition& When(std::string parameter);  // trigger set / bool true
    AnimatorTransition& WhenNot(std::string parameter);
    AnimatorTransition& Greater(std::string parameter, float threshold);
    AnimatorTransition& Less(std::string parameter, float threshold);
    AnimatorTransition& ExitTime(float normalizedTime);
    AnimatorTransition& Blend(float seconds);
    AnimatorTransition& NotToSelf();
};

class AnimatorController {
public:
    void AddFloat(std::string name, float defaultValue = 0);
    void AddBool(std::string name, bool defaultValue = false);
    void AddTrigger(std::string name);

    AnimatorState& AddState(std::string name, std::shared_ptr<const AnimationClip> clip, float speed = 1);
    void SetEntryState(std::string_view name);
    // References stay valid as more transitions are added.
    AnimatorTransition& AddTransition(std::string_view from, std::string_view to);
    AnimatorTransition& AddAnyStateTransition(std::string_view to);

    int FindState(std::string_view name) const;  // -1 when there is none
    int FindParameter(std::string_view name) const;
    // The same for a condition's parameter, remembered in the condition once found.
    int FindParameter(const AnimatorCondition& condition) const;
    int entryState() const { return entry_; }
    const std::vector<AnimatorParameter>& parameters() const { return parameters_; }
    const std::deque<AnimatorState>& states() const { return states_; }
    const std::deque<AnimatorTransition>& transitions() const { return transitions_; }

private:
    void AddParameter(AnimatorParameter p);
    int StateOrLog(std::string_view name) const;

    std::vector<AnimatorParameter> parameters_;
    std::deque<AnimatorState> states_;
    std::deque<AnimatorTransition> transitions_;
    int entry_ = 0;
};

}  // namespace engine
