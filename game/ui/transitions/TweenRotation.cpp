#include "game/ui/transitions/TweenRotation.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/TweenSystem.h"
#include "game/core/ReducedMotion.h"

TweenRotation::TweenRotation() { Expose("Cancel", &TweenRotation::Cancel); }

void TweenRotation::OnEnable() {
    if (reduced_motion::On()) return;  // shown still
    auto& tweens = world().Service<engine::TweenSystem>();
    if (isLoop) {
        tweens.RotateLocal(gameObject(), _toRotation, speed, engine::RotateMode::FastBeyond360)
            .SetLoops(-1, engine::LoopType::Incremental)
            .SetUnscaled(unscaledTime);
        return;
    }
    RotateUI(_toRotation, speed, vibrato, elasticity);
}

void TweenRotation::RotateUI(engine::Vec3 punch, float duration, int swings, float bounce) {
    world()
        .Service<engine::TweenSystem>()
        .PunchRotation(gameObject(), punch, duration, swings, bounce)
        .SetUnscaled(unscaledTime);
}

void TweenRotation::RotateBackUI(engine::Vec3 punch, float duration, int swings, float bounce) {
    if (reduced_motion::On()) duration = 0;  // hidden at once, without the punch
    engine::Ref<engine::GameObject> self(gameObject());
    world()
        .Service<engine::TweenSystem>()
        .PunchRotation(gameObject(), punch, duration, swings, bounce)
        .SetUnscaled(unscaledTime)
        .OnComplete([self] {
            if (self) self->SetActive(false);
        });
}

// The default _fromRotation is zero, so the punch then has no strength and its 0.3 s only delay
// the hiding.
void TweenRotation::Cancel() { RotateBackUI(_fromRotation, close_speed, vibrato, elasticity); }
