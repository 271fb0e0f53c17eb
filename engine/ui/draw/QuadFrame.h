#pragma once
// A widget's rectangle on screen as a local frame: local pixels (u to the right,
// v upwards from the bottom-left corner) mapped to window pixels, so rotated and
// scaled widgets draw with the same shape code as upright ones.
#include <array>

#include "engine/core/Math.h"

namespace engine {

struct QuadFrame {
    Vec2 origin{0};     // bottom-left corner, window pixels
    Vec2 xAxis{1, 0};   // window pixels per local pixel along the width
    Vec2 yAxis{0, -1};  // ... along the height (up on screen is -y in the window)
    float width = 0;    // local pixels
    float height = 0;

    // From corners in window pixels: top-left, top-right, bottom-right, bottom-left.
    static QuadFrame FromCorners(const std::array<Vec2, 4>& corners);
    Vec2 Map(float u, float v) const { return origin + xAxis * u + yAxis * v; }
    Vec2 Map(const Vec2& local) const { return Map(local.x, local.y); }
    bool upright() const { return xAxis.y == 0 && yAxis.x == 0; }
    bool empty() const { return width <= 0 || height <= 0; }
};

}  // namespace engine
