// Interface shapes are filled as strips across their short side; a strip must cover the
// shape exactly once, or panels would show holes or (translucent ones) darker seams.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/draw/ShapePainter.h"

namespace {

using engine::ShapePainter;
using engine::Vec2;

float Area(const Vec2& a, const Vec2& b, const Vec2& c) {
    return 0.5f * ((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y));
}

TEST(ShapeStrip, CoversEachShapeOnceWithItsOwnVertices) {
    struct Case {
        const char* name;
        std::vector<Vec2> outline;
    } cases[] = {
        {"wide rounded panel", ShapePainter::RoundedRectOutline(760, 180, 24)},
        {"tall rounded panel", ShapePainter::RoundedRectOutline(90, 400, 20)},
        {"circle", ShapePainter::EllipseOutline(80, 80, 28)},
        {"plain rectangle", ShapePainter::RectOutline(300, 40)},
        {"triangle", {{0, 0}, {10, 0}, {0, 10}}},
    };
    for (const Case& c : cases) {
        const std::vector<uint32_t> order = ShapePainter::StripOrder(c.outline);
        ASSERT_EQ(order.size(), c.outline.size()) << c.name << ": every vertex once";
        float outlineArea = 0;
        for (size_t i = 0; i < c.outline.size(); ++i)
            outlineArea += Area({0, 0}, c.outline[i], c.outline[(i + 1) % c.outline.size()]);
        float stripArea = 0;
        for (size_t t = 0; t + 2 < order.size(); ++t) {
            const float a = std::abs(Area(c.outline[order[t]], c.outline[order[t + 1]], c.outline[order[t + 2]]));
            stripArea += a;
        }
        // Unsigned triangle areas add up to the shape's only when nothing overlaps.
        EXPECT_NEAR(stripArea, std::abs(outlineArea), std::abs(outlineArea) * 1e-4f) << c.name;
    }
}

TEST(ShapeStrip, RunsAlongTheLongerSideSoTrianglesSpanTheShortOne) {
    const std::vector<Vec2> wide = ShapePainter::RoundedRectOutline(760, 180, 24);
    const std::vector<uint32_t> order = ShapePainter::StripOrder(wide);
    int across = 0;
    for (size_t t = 0; t + 2 < order.size(); ++t) {
        float lo = 1e9f, hi = -1e9f;
        for (size_t k = 0; k < 3; ++k) {
            lo = std::min(lo, wide[order[t + k]].x);
            hi = std::max(hi, wide[order[t + k]].x);
        }
        if (hi - lo > 760 * 0.25f) ++across;
    }
    // Only the two triangles on the long straight edges can reach across (a fan from a
    // corner has nearly all of its ~50 reaching across).
    EXPECT_LE(across, 2);
}

}  // namespace
