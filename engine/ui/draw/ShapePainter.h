#pragma once
// Draws an Image's shape (plain rectangle, rounded rectangle, circle, ring) and its
// partial fills (horizontal, vertical, radial) into an ImGui draw list.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Color.h"
#include "engine/ui/draw/QuadFrame.h"

struct ImDrawList;

namespace engine {

class Image;

class ShapePainter {
public:
    explicit ShapePainter(ImDrawList& list) : list_(list) {}

    // The image's sprite shape in `frame`, with its fill; `pixelScale` turns the
    // sprite's canvas-unit radii and thickness into pixels.
    void Paint(const Image& image, const QuadFrame& frame, float pixelScale, const Color& color);

    // Outline of a convex shape in local pixels (y up), counter-clockwise.
    static std::vector<Vec2> RectOutline(float w, float h);
    static std::vector<Vec2> RoundedRectOutline(float w, float h, float radius);
    static std::vector<Vec2> EllipseOutline(float w, float h, int segments = 64);
    // The part of a convex polygon inside an axis-aligned local rectangle.
    static std::vector<Vec2> ClipToRect(const std::vector<Vec2>& polygon, const Vec2& min, const Vec2& max);
    // The radial fill of a convex outline: a fan from `pivot` sweeping `sweepDegrees`
    // (negative is clockwise) from `startDegrees`; returns the fan's rim, pivot excluded.
    // The outline's vertices in the order whose consecutive triples triangulate it as a strip
    // running along its longer side (n - 2 triangles, none overlapping).
    static std::vector<uint32_t> StripOrder(const std::vector<Vec2>& outline);
    static std::vector<Vec2> RadialRim(const std::vector<Vec2>& outline, const Vec2& pivot, float startDegrees,
                                       float sweepDegrees);

private:
    void FillConvex(const QuadFrame& frame, const std::vector<Vec2>& local, unsigned int color);
    void FillFan(const QuadFrame& frame, const Vec2& pivot, const std::vector<Vec2>& rim, unsigned int color);
    void StrokeEllipse(const QuadFrame& frame, float w, float h, float inset, float thickness, float fromDegrees,
                       float sweepDegrees, unsigned int color);

    ImDrawList& list_;
};

// Where a radial fill starts and how far it can sweep, in local pixels (y up) and
// degrees counter-clockwise from +x.
struct RadialSetup {
    Vec2 pivot;
    float startDegrees;
    float sweepDegrees;  // the full sweep at fill amount 1; negative is clockwise
};
RadialSetup RadialFor(int fillMethod, int fillOrigin, bool clockwise, float w, float h);

}  // namespace engine
