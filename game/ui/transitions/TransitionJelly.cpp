/*
 * Advances the scale each frame; without runOnStart it waits for an outside start call.
 */
#include "game/ui/transitions/TransitionJelly.h"

void TransitionJelly::Start() {
    if (runOnStart) StartOwnTiming();
}

void TransitionJelly::Update() { Step(FrameTime()); }

void TransitionJelly::Apply(const engine::Vec3& value) {
    if (engine::UiRect* rect = Rect()) rect->transform().SetLocalScale(value);
}
