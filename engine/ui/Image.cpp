/*
 * Fits an image into a rect by sprite aspect or fill amount, or sizes its rect to the sprite.
 */
#include "engine/ui/Image.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UiRect.h"

namespace engine {

float Image::clampedFillAmount() const { return Clamp01(fillAmount); }

Rect Image::DrawnRect(const Rect& r) const {
    const Vec2 native = sprite.nativeSize;
    if (!preserveAspect || native.x <= 0 || native.y <= 0 || r.width <= 0 || r.height <= 0) return r;
    const float aspect = native.x / native.y;
    Rect out = r;
    // A rect wider than the sprite keeps its height: a square sprite in 200x100 becomes 100x100,
    // moved right by 50 to stay centred.
    if (r.width / r.height > aspect) {
        out.width = r.height * aspect;
        out.x = r.x + (r.width - out.width) * 0.5f;
    } else {
        out.height = r.width / aspect;
        out.y = r.y + (r.height - out.height) * 0.5f;
    }
    return out;
}

Rect Image::FilledRect(const Rect& r) const {
    if (!filled()) return r;
    const float f = clampedFillAmount();
    Rect out = r;
    if (fillMethod == FillMethod::Horizontal) {
        out.width = r.width * f;
        // Any other origin keeps the left edge; at a fill of 0.25, a width of 100 starts 75
        // further right.
        if (fillOrigin == fill_origin::Right) out.x = r.xMax() - out.width;
    } else if (fillMethod == FillMethod::Vertical) {
        out.height = r.height * f;
        if (fillOrigin == fill_origin::Top) out.y = r.yMax() - out.height;
    }
    return out;
}

void Image::SetNativeSize() {
    if (sprite.nativeSize.x <= 0 || sprite.nativeSize.y <= 0) return;
    if (UiRect* r = rectTransform()) {
        // Joined anchors leave no stretch, so the size delta alone sets the size.
        r->SetAnchorMax(r->anchorMin());
        r->SetSizeDelta(sprite.nativeSize);
    }
}

}  // namespace engine
