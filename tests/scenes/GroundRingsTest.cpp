// The ground is drawn as flat rings side by side: any overlap would be shaded twice (and
// flicker where two rings fight for the same pixels), any gap would show the sky through.
#include <gtest/gtest.h>

#include "scenes/gameplay/GameplayTuning.h"
#include "scenes/gameplay/GroundBuilder.h"

namespace {

using scenes::gameplay::GroundRing;

TEST(GroundRings, TileTheGroundFromTheMiddleOutWithoutOverlapsOrGaps) {
    const std::vector<GroundRing> rings = scenes::gameplay::GroundRings();
    ASSERT_GE(rings.size(), 3u);
    EXPECT_EQ(rings.front().inner, 0) << "the middle is a whole disc";
    for (size_t i = 0; i < rings.size(); ++i) {
        EXPECT_LT(rings[i].inner, rings[i].outer) << rings[i].name;
        if (i > 0)
            EXPECT_FLOAT_EQ(rings[i].inner, rings[i - 1].outer) << rings[i].name << " starts where the last ends";
    }
    // The surround reaches under the stands, so no sky shows between the rope and them.
    EXPECT_GT(rings.back().outer, scenes::gameplay::kStandsRadius + 5);
}

TEST(GroundRings, TheStripesAlternateUpToTheRopeAtTheBoundary) {
    const std::vector<GroundRing> rings = scenes::gameplay::GroundRings();
    size_t rope = 0;
    while (rope < rings.size() && std::string(rings[rope].name) != "Boundary Rope") ++rope;
    ASSERT_LT(rope, rings.size());
    EXPECT_FLOAT_EQ(rings[rope].inner, scenes::gameplay::kBoundaryRadius);
    ASSERT_GE(rope, 2u);
    for (size_t i = 1; i < rope; ++i) {
        EXPECT_STREQ(rings[i].name, "Outfield");
        EXPECT_FALSE(rings[i].color == rings[i - 1].color) << "stripe " << i << " differs from its neighbour";
        EXPECT_NEAR(rings[i].outer - rings[i].inner, rings[0].outer, 1e-3f) << "stripes of equal width";
    }
}

}  // namespace
