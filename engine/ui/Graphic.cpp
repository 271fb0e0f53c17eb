/*
 * Finds a graphic's rect and canvas, and combines its colours for drawing.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiRect.h"

namespace engine {

UiRect* Graphic::rectTransform() const { return gameObject().GetComponent<UiRect>(); }

Canvas* Graphic::canvas() const { return gameObject().GetComponentInParent<Canvas>(); }

Color Graphic::DrawColor() const {
    // Group alphas multiply: two nested groups at 0.5 leave a quarter of the opacity.
    const float alpha = CanvasGroup::EffectiveAlpha(gameObject());
    return {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a * alpha};
}

}  // namespace engine
