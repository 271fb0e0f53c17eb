/*
 * Restarts the scaling at each showing. FixedUpdate and Update test unscaledTime in opposite ways,
 * so only one of them advances the clock and time is not counted twice.
 */
#include "game/ui/transitions/TransitionScale.h"

#include "engine/core/World.h"

void TransitionScale::OnEnable() {
    start(true, -1);
    if (runOnStart) StartOwnTiming();
}

void TransitionScale::OnDisable() { Apply(from); }

void TransitionScale::FixedUpdate() {
    if (!unscaledTime) Step(engine::Time::fixedDeltaTime());
}

void TransitionScale::Update() {
    if (unscaledTime) Step(engine::Time::unscaledDeltaTime());
}

void TransitionScale::Apply(const engine::Vec3& value) {
    if (engine::UiRect* rect = Rect()) rect->transform().SetLocalScale(value);
}
