#pragma once
// One running interpolation, owned by the TweenSystem. Game code holds a
// TweenHandle, never a Tween.
#include <cstdint>
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"

namespace engine {

// Restart: every loop runs from the start. Yoyo: every other loop runs backwards.
// Incremental: every loop goes on from where the last one ended.
enum class LoopType { Restart, Yoyo, Incremental };

struct Tween {
    uint64_t id = 0;
    Ref<GameObject> target;  // the tween dies with it
    bool hasTarget = false;

    float duration = 0;  // seconds per loop
    float delay = 0;     // seconds before the first loop
    Ease ease = Ease::OutQuad;
    int loops = 1;       // -1: forever
    LoopType loopType = LoopType::Restart;
    bool unscaled = false;  // runs on real time, also while the time scale is 0

    // Reads the start values when the tween begins (after its delay).
    std::function<void()> begin;
    // Sets the value: progress 0..1 within the loop, its eased value, and the loop number.
    std::function<void(float progress, float eased, int loop)> apply;

    std::function<void()> onUpdate;
    std::function<void()> onStepComplete;  // end of every loop
    std::function<void()> onComplete;      // end of the last loop, or Kill(true)

    // Running state.
    float elapsed = 0;  // seconds into the current loop
    float delayLeft = 0;
    int completedLoops = 0;
    bool started = false;
    bool paused = false;
    bool killed = false;
    bool completed = false;

    // Sets the value for `progress` of the current loop (Yoyo loops run backwards).
    void ApplyAt(float progress);
    // Runs `dt` seconds; true once it has finished.
    bool Advance(float dt);
    // Jumps to the end of the last loop (of the current one when looping forever) and completes.
    void Finish();
};

}  // namespace engine
