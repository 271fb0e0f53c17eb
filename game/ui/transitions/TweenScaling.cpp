/*
 * Each scaling first kills the tweens running on its object, so an opening and a closing never
 * pull at the size together. The ease is not passed to the tween but set as a default for the
 * world, so it has to be chosen before the tween is made: ScaleUI does that itself, while
 * ScaleOutUI leaves it to its caller, as Cancel shows.
 */
#include "game/ui/transitions/TweenScaling.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/TweenSystem.h"
#include "game/core/ReducedMotion.h"
#include "game/ui/transitions/TweenEase.h"

TweenScaling::TweenScaling() {
    Expose("Cancel", &TweenScaling::Cancel);
    Expose("SetEaseTypeForOpen", &TweenScaling::SetEaseTypeForOpen);
    Expose("SetEaseTypeForClose", &TweenScaling::SetEaseTypeForClose);
}

void TweenScaling::OnEnable() { ScaleUI(_toSize, speed); }
void TweenScaling::OnDisable() { ScaleUI(_fromSize, speed); }

void TweenScaling::ScaleUI(engine::Vec3 size, float duration) {
    SetEaseTypeForOpen();
    auto& tweens = world().Service<engine::TweenSystem>();
    tweens.Kill(gameObject());
    tweens.Scale(gameObject(), size, reduced_motion::On() ? 0.0f : duration).SetUnscaled(unscaledTime);
}

void TweenScaling::ScaleOutUI(engine::Vec3 size, float duration) {
    auto& tweens = world().Service<engine::TweenSystem>();
    tweens.Kill(gameObject());
    engine::Ref<engine::GameObject> self(gameObject());
    // Reduced motion cuts the tween to zero seconds instead of skipping it, so the step that hides
    // the parent stays attached.
    if (reduced_motion::On()) duration = 0;
    tweens.Scale(gameObject(), size, duration).SetUnscaled(unscaledTime).OnComplete([self] {
        if (self && self->transform().parent()) self->transform().parent()->gameObject().SetActive(false);
    });
}

void TweenScaling::Cancel() {
    SetEaseTypeForClose();
    ScaleOutUI(_fromSize, close_Speed);
}

void TweenScaling::SetEaseTypeForOpen() { SetDefaultEase(world(), openEasingType); }
void TweenScaling::SetEaseTypeForClose() { SetDefaultEase(world(), closeEasingType); }
