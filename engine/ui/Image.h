#pragma once
// A coloured rectangle or sprite, optionally filled partly (meters, timers).
#include "engine/ui/Graphic.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Sprite.h"

namespace engine {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

// Fill origins, by method.
namespace fill_origin {
inline constexpr int Left = 0, Right = 1;                          // Horizontal
inline constexpr int Bottom = 0, Top = 1;                          // Vertical
inline constexpr int BottomLeft = 0, TopLeft = 1, TopRight = 2, BottomRight = 3;  // Radial90
inline constexpr int Radial360Bottom = 0, Radial360Right = 1, Radial360Top = 2, Radial360Left = 3;
}  // namespace fill_origin

class Image : public Graphic {
public:
    GraphicKind kind() const override { return GraphicKind::Image; }

    Sprite sprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    float fillAmount = 1;  // 0..1, Filled only
    bool fillClockwise = true;
    bool preserveAspect = false;

    float clampedFillAmount() const;
    bool filled() const { return type == ImageType::Filled; }
    // The part of `rect` the sprite covers: all of it, or with preserveAspect the
    // largest centred rectangle of the sprite's aspect.
    Rect DrawnRect(const Rect& rect) const;
    // Horizontal and Vertical fills: the filled part of `rect`.
    Rect FilledRect(const Rect& rect) const;
    // Sets the rectangle's size to the sprite's native size.
    void SetNativeSize();
};

}  // namespace engine
