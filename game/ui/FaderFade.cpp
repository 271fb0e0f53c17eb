/*
 * Restarts a fade on its own image at each enable and switches the object off when the fade
 * completes.
 */
#include "game/ui/FaderFade.h"

#include "engine/core/World.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Image.h"

void FaderFade::OnEnable() {
    auto* image = gameObject().GetComponent<engine::Image>();
    if (!image) return;
    engine::TweenSystem& tweens = world().Service<engine::TweenSystem>();
    // A fade left from an earlier showing would otherwise fight the new one and could hide the
    // object early.
    tweens.Kill(gameObject());
    image->color = image->color.WithAlpha(startAlpha);
    engine::GameObject* self = &gameObject();
    engine::Ref<engine::GameObject> fader(*self);
    tweens.Fade(*image, 0, seconds).OnComplete([fader] {
        if (fader) fader->SetActive(false);
    });
}
