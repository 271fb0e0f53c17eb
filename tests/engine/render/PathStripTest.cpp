// The ball-tracking line: a box between each two points of the path, the rest hidden,
// and long paths thinned to the boxes there are, keeping their ends.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PathStrip.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Vec3;

TEST(PathStrip, ASegmentSpansItsTwoPoints) {
    struct Case {
        Vec3 a, b;
    };
    const Case cases[] = {
        {{0, 1, 0}, {0, 1, 10}},    // along the pitch
        {{2, 0, 3}, {-4, 6, 1}},    // up and across
        {{0, 0, 0}, {0, 5, 0}},     // straight up
        {{1, 9, 1}, {1, 0.5f, 1}},  // straight down
    };
    for (const Case& c : cases) {
        const engine::StripSegment s = engine::SegmentBetween(c.a, c.b, 0.05f);
        const float length = glm::length(c.b - c.a);
        EXPECT_NEAR(s.scale.z, length, 1e-4f);
        EXPECT_NEAR(s.scale.x, 0.05f, 1e-6f);
        // The box's ends (its local z = +-0.5 scaled) are the two points.
        const Vec3 along = s.rotation * Vec3(0, 0, 1);
        EXPECT_NEAR(glm::length(s.position + along * (length / 2) - c.b), 0, 1e-3f);
        EXPECT_NEAR(glm::length(s.position - along * (length / 2) - c.a), 0, 1e-3f);
    }
}

TEST(PathStrip, ThinningKeepsBothEnds) {
    std::vector<Vec3> points;
    for (int i = 0; i < 250; ++i) points.emplace_back(static_cast<float>(i), 0, 0);
    for (size_t most : {2u, 3u, 10u, 91u, 249u}) {
        const auto thin = engine::ThinPath(points, most);
        ASSERT_EQ(thin.size(), most);
        EXPECT_EQ(thin.front().x, 0);
        EXPECT_EQ(thin.back().x, 249);
        for (size_t i = 1; i < thin.size(); ++i) EXPECT_GT(thin[i].x, thin[i - 1].x) << most;
    }
    EXPECT_EQ(engine::ThinPath(points, 300).size(), 250u);
}

TEST(PathStrip, ShowsOneBoxPerStepOfThePath) {
    testing_support::TestWorld t;
    auto& strip = t.Object("Line").AddComponent<engine::PathStrip>();
    strip.Build(8);
    ASSERT_EQ(strip.segmentCount(), 8);
    const auto visible = [&] {
        int n = 0;
        for (auto* mesh : t.world.FindObjectsOfType<engine::MeshRenderer>(true)) n += mesh->visible ? 1 : 0;
        return n;
    };
    struct Case {
        int points;
        int shown;
    };
    for (const Case c : {Case{0, 0}, Case{1, 0}, Case{2, 1}, Case{5, 4}, Case{9, 8}, Case{40, 8}, Case{3, 2}}) {
        std::vector<Vec3> path;
        for (int i = 0; i < c.points; ++i) path.emplace_back(0, 1, static_cast<float>(i));
        strip.SetPath(path);
        EXPECT_EQ(strip.shownSegments(), c.shown) << c.points;
        EXPECT_EQ(visible(), c.shown) << c.points;
    }
    strip.Clear();
    EXPECT_EQ(visible(), 0);
}

}  // namespace
