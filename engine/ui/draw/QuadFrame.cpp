/*
 * Builds a local frame from four window corners; a side of zero length keeps its default axis,
 * avoiding division by zero.
 */
#include "engine/ui/draw/QuadFrame.h"

namespace engine {

QuadFrame QuadFrame::FromCorners(const std::array<Vec2, 4>& c) {
    QuadFrame f;
    f.origin = c[3];
    const Vec2 along = c[2] - c[3];
    const Vec2 up = c[0] - c[3];
    f.width = glm::length(along);
    f.height = glm::length(up);
    if (f.width > 0) f.xAxis = along / f.width;
    if (f.height > 0) f.yAxis = up / f.height;
    return f;
}

}  // namespace engine
