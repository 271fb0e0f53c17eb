#include <gtest/gtest.h>

#include "engine/render/ColorVision.h"

namespace {

using engine::Color;
namespace cv = engine::color_vision;

TEST(ColorVision, KnownPointsOfTheScales) {
    EXPECT_NEAR(cv::Contrast(Color::Hex(0xffffff), Color::Hex(0x000000)), 21, 1e-3);
    EXPECT_NEAR(cv::Contrast(Color::Hex(0x777777), Color::Hex(0xffffff)), 4.48, 0.01);
    EXPECT_NEAR(cv::DeltaE(Color::Hex(0xffffff), Color::Hex(0x000000)), 100, 0.05);
    const engine::Vec3 red = cv::ToLab(Color::Hex(0xff0000));
    EXPECT_NEAR(red.x, 53.24, 0.05);
    EXPECT_NEAR(red.y, 80.09, 0.1);
    EXPECT_NEAR(red.z, 67.20, 0.1);
    // Half-transparent black over white is a mid grey.
    EXPECT_NEAR(cv::Over(Color::Hex(0x000000, 0.5f), Color::Hex(0xffffff)).r, 0.5f, 1e-6);
}

struct Seen {
    cv::Deficiency d;
    Color a, b;
    float most;  // ΔE at most: the pair looks alike
};

TEST(ColorVision, TheSimulationsMergeThePairsEachKindConfuses) {
    const Seen cases[] = {
        // Red and green, apart for everyone else, run together for red- and green-blind eyes.
        {cv::Deficiency::Deuteranopia, Color::Hex(0xd62728), Color::Hex(0x8c8c00), 12},
        {cv::Deficiency::Protanopia, Color::Hex(0x1f77b4), Color::Hex(0x9467bd), 12},
        {cv::Deficiency::Tritanopia, Color::Hex(0x5ec8f2), Color::Hex(0x7ee07e), 15},
    };
    for (const Seen& c : cases) {
        EXPECT_GT(cv::DeltaE(c.a, c.b), 25) << static_cast<int>(c.d) << ": apart with full colour vision";
        EXPECT_LT(cv::DeltaE(c.a, c.b, c.d), c.most) << static_cast<int>(c.d);
    }
    // Greys are greys for everyone.
    for (cv::Deficiency d : cv::kAllVisions) {
        const Color grey = cv::Simulate(Color::Hex(0x808080), d);
        EXPECT_NEAR(grey.r, grey.g, 0.02f);
        EXPECT_NEAR(grey.g, grey.b, 0.02f);
    }
}

}  // namespace
