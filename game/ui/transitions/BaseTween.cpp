#include "game/ui/transitions/BaseTween.h"

#include "engine/core/World.h"
#include "game/core/ReducedMotion.h"
#include "game/ui/transitions/Easing.h"

// startTransition schedules delayStart by its exposed name, so the two strings must stay equal.
template <class V>
BaseTween<V>::BaseTween() {
    this->Expose("delayStart", [this] { delayStart(); });
    this->Expose("playForward", [this] { playForward(); });
    this->Expose("playReverse", [this] { playReverse(); });
    this->Expose("resetPositionToBegin", [this] { resetPositionToBegin(); });
    this->Expose("resetPositionToEnd", [this] { resetPositionToEnd(); });
}

// Null when the object has no rectangle, so callers test the result; the search is then repeated
// on the next call.
template <class V>
engine::UiRect* BaseTween<V>::Rect() {
    if (!target) target = this->gameObject().template GetComponent<engine::UiRect>();
    return target.get();
}

template <class V>
void BaseTween<V>::start(bool forward, int trIndex) {
    if (trIndex == -1 || trIndex < 0 || trIndex >= static_cast<int>(transitionParams.size()))
        currentParam_ = TransitionParams{duration, delay, easing};
    else
        currentParam_ = transitionParams[static_cast<size_t>(trIndex)];
    t_ = forward ? 0 : currentParam_.duration;
    dir_ = forward ? 1 : -1;
    startTransition();
}

template <class V>
void BaseTween<V>::StartOwnTiming() {
    currentParam_ = TransitionParams{duration, delay, easing};
    t_ = 0;
    dir_ = 1;
    startTransition();
}

template <class V>
void BaseTween<V>::startTransition() {
    if (currentParam_.delay > 0) {
        // The wait is the component's own delay, whichever timing is in use.
        if (unscaledTime) {
            delayLeft_ = delay;
        } else {
            // Starting again during the wait replaces the pending call, so the delay is counted
            // afresh.
            this->CancelInvoke("delayStart");
            this->Invoke("delayStart", delay);
        }
        return;
    }
    currentParam_.delay = 0;
    isRunning_ = true;
}

template <class V>
float BaseTween<V>::FrameTime() const {
    return unscaledTime ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime();
}

template <class V>
void BaseTween<V>::CompleteOnce() {
    completeAction.Invoke();
    completeAction.RemoveAllListeners();
}

template <class V>
void BaseTween<V>::Step(float dt) {
    if (delayLeft_ > 0) {
        delayLeft_ -= dt;
        if (delayLeft_ <= 0) delayStart();
        return;
    }
    if (!isRunning_) return;
    if (Stills() && reduced_motion::On()) {
        // Reduced motion: a run ends where it was going at once; a repeating one holds still.
        if (type != TweenType::Once) {
            Apply(from);
            return;
        }
        t_ = dir_ == 1 ? currentParam_.duration : 0;
    }
    t_ += dt * static_cast<float>(dir_);
    const float d = currentParam_.duration;
    Apply(Easing::changeValue(from, to, t_, d, currentParam_.easing));
    const bool ended = (dir_ == 1 && t_ >= d) || (dir_ == -1 && t_ <= 0);
    if (!ended) return;
    Apply(dir_ == 1 ? to : from);
    switch (type) {
        case TweenType::PingPong:
            t_ = dir_ == 1 ? duration : 0;
            dir_ = -dir_;
            completeAction.Invoke();
            break;
        case TweenType::Loop:
            t_ = 0;
            Apply(dir_ == 1 ? from : to);
            completeAction.Invoke();
            break;
        case TweenType::Once:
            isRunning_ = false;
            CompleteOnce();
            break;
    }
    if (oneTime) this->world().Destroy(*this);
}

// The template bodies live in this .cpp, so a transition over another value type needs its own
// line here to link.
template class BaseTween<engine::Vec2>;
template class BaseTween<engine::Vec3>;
