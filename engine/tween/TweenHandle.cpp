/*
 * Lets game code configure and control a tween by id, without owning it. Each call looks the tween
 * up again through get() and does nothing, or returns zero or false, when it is gone.
 */
#include "engine/tween/TweenHandle.h"

#include "engine/tween/TweenSystem.h"

namespace engine {

// alive_ is tested first because system_ may dangle once the system is destroyed. A default handle
// has an empty alive_ and stops there too.
Tween* TweenHandle::get() const { return alive_.expired() || !system_ ? nullptr : system_->Find(id_); }

TweenHandle& TweenHandle::SetEase(Ease ease) {
    if (Tween* t = get()) t->ease = ease;
    return *this;
}

TweenHandle& TweenHandle::SetDelay(float seconds) {
    // Ignored once the tween has started. It replaces whatever delay was left, and a negative one
    // becomes 0.
    if (Tween* t = get(); t && !t->started) t->delay = t->delayLeft = seconds > 0 ? seconds : 0;
    return *this;
}

TweenHandle& TweenHandle::SetLoops(int count, LoopType type) {
    if (Tween* t = get()) {
        // Any negative count means forever, and 0 becomes a single loop.
        t->loops = count < 0 ? -1 : (count == 0 ? 1 : count);
        t->loopType = type;
    }
    return *this;
}

TweenHandle& TweenHandle::SetUnscaled(bool unscaled) {
    if (Tween* t = get()) t->unscaled = unscaled;
    return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> callback) {
    if (Tween* t = get()) t->onComplete = std::move(callback);
    return *this;
}

TweenHandle& TweenHandle::OnUpdate(std::function<void()> callback) {
    if (Tween* t = get()) t->onUpdate = std::move(callback);
    return *this;
}

TweenHandle& TweenHandle::OnStepComplete(std::function<void()> callback) {
    if (Tween* t = get()) t->onStepComplete = std::move(callback);
    return *this;
}

void TweenHandle::Kill(bool complete) {
    Tween* t = get();
    if (!t) return;
    // Unlist first: an OnComplete that asks about this tween sees it gone.
    system_->byId_.erase(t->id);
    if (complete) t->Finish();
    // Only marked here; the system frees it in its next Sweep.
    t->killed = true;
}

void TweenHandle::Pause() {
    if (Tween* t = get()) t->paused = true;
}

void TweenHandle::Play() {
    if (Tween* t = get()) t->paused = false;
}

bool TweenHandle::IsPlaying() const {
    const Tween* t = get();
    // Also true while the tween is still waiting out its delay.
    return t && !t->paused;
}

float TweenHandle::Elapsed() const {
    const Tween* t = get();
    return t ? t->elapsed : 0;
}

int TweenHandle::CompletedLoops() const {
    const Tween* t = get();
    return t ? t->completedLoops : 0;
}

}  // namespace engine
