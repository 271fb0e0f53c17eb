#pragma once
// The self-driven interface transitions: a value (a scale, an anchored position) runs
// from `from` to `to` on the component's own clock with its own easing (Easing.h), once,
// in a loop or back and forth. Subclasses say which value it is and when the clock runs.
//
// The clock counts game time, so a transition stands still while the time scale is 0,
// unless `unscaledTime` is set (a popup opening over a frozen match).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiEvent.h"
#include "engine/ui/UiRect.h"
#include "game/ui/transitions/TransitionTypes.h"

template <class V>
class BaseTween : public engine::Component {
public:
    V from{0};
    V to{1};
    float duration = 1;  // seconds
    float delay = 0;     // seconds
    TweenType type = TweenType::Once;
    EaseType easing = EaseType::Linear;
    bool runOnStart = true;
    bool oneTime = true;  // the component removes itself after its first run ends
    engine::UiEvent<> completeAction;
    std::vector<TransitionParams> transitionParams;  // alternative timings, chosen by index
    bool isRunning_ = false;
    engine::Ref<engine::UiRect> target;  // found on this object when unset
    float t_ = 0;
    int dir_ = 1;
    TransitionParams currentParam_;
    bool unscaledTime = false;

    BaseTween();

    void playForward() { start(true, -1); }
    void playReverse() { start(false, -1); }
    // trIndex -1 or past transitionParams: the component's own duration, delay and easing.
    void start(bool forward, int trIndex);
    void startTransition();
    void delayStart() { isRunning_ = true; }
    void resetPositionToBegin() { Apply(from); }
    void resetPositionToEnd() { Apply(to); }

protected:
    // One step of the clock, `dt` seconds of the time the transition counts.
    void Step(float dt);
    // The step time of a per-frame transition.
    float FrameTime() const;
    // A fresh record of the component's own timing, started forward from 0.
    void StartOwnTiming();
    engine::UiRect* Rect();
    virtual void Apply(const V& value) = 0;
    // A scaling or turning transition, which reduced motion stills (fades and slides play on).
    virtual bool Stills() const { return false; }
    // Calls and then drops the listeners of a run that has ended for good.
    virtual void CompleteOnce();

private:
    float delayLeft_ = 0;  // an unscaled transition's own count of its delay
};
