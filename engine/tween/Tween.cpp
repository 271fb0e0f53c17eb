/*
 * Runs the clock of a single tween: delay, loops, direction and callbacks. Advance moves it by a
 * time step and Finish jumps to its end; both set the value through ApplyAt, which depends on
 * completedLoops being up to date.
 */
#include "engine/tween/Tween.h"

namespace engine {

void Tween::ApplyAt(float progress) {
    const bool backwards = loopType == LoopType::Yoyo && completedLoops % 2 == 1;
    // Mirrored before easing, so a backward loop retraces the forward curve.
    const float p = backwards ? 1 - progress : progress;
    if (apply) apply(p, Evaluate(ease, p), loopType == LoopType::Incremental ? completedLoops : 0);
}

bool Tween::Advance(float dt) {
    if (!started) {
        if (delayLeft > 0) {
            delayLeft -= dt;
            if (delayLeft > 0) return false;
            // Time beyond the delay counts: 0.25 s against 0.125 s left starts the tween 0.125 s
            // in.
            dt = -delayLeft;
            delayLeft = 0;
        }
        started = true;
        if (begin) begin();
    }
    elapsed += dt;
    for (;;) {
        if (duration > 0 && elapsed < duration) {
            ApplyAt(elapsed / duration);
            if (onUpdate) onUpdate();
            return killed;
        }
        ApplyAt(1);
        ++completedLoops;
        if (onStepComplete) onStepComplete();
        if (killed) return true;
        if (loops >= 0 && completedLoops >= loops) {
            if (onUpdate) onUpdate();
            completed = true;
            if (onComplete) onComplete();
            return true;
        }
        if (duration <= 0) {
            // A zero-length loop repeating forever: once a step, not forever within one.
            elapsed = 0;
            if (onUpdate) onUpdate();
            return killed;
        }
        // One long step can end several loops: 2.5 s at 1 s each ends two and leaves progress 0.5.
        elapsed -= duration;
    }
}

void Tween::Finish() {
    if (completed) return;
    if (!started) {
        started = true;
        delayLeft = 0;
        if (begin) begin();
    }
    // Gives ApplyAt the last loop's number: a two-loop Yoyo thus finishes at its start value.
    if (loops > 0) completedLoops = loops - 1;
    ApplyAt(1);
    ++completedLoops;
    elapsed = duration;
    completed = true;
    if (onUpdate) onUpdate();
    if (onComplete) onComplete();
}

}  // namespace engine
