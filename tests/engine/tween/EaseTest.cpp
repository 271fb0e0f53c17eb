/*
 * Checks the easing curves in two ways: rules that every listed curve must meet, and known values
 * at chosen points. The first test loops over one table and also sends each name through EaseName
 * and EaseFromName and back. The second runs once for each Point and compares Evaluate with a
 * value worked out beforehand.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/tween/Ease.h"

using namespace engine;

namespace {

// Kept by hand, so a new curve is not covered by the shared rules until it is added here.
constexpr Ease kAll[] = {
    Ease::Linear,    Ease::InSine,     Ease::OutSine,     Ease::InOutSine,    Ease::InQuad,    Ease::OutQuad,
    Ease::InOutQuad, Ease::InCubic,    Ease::OutCubic,    Ease::InOutCubic,   Ease::InQuart,   Ease::OutQuart,
    Ease::InOutQuart, Ease::InQuint,   Ease::OutQuint,    Ease::InOutQuint,   Ease::InExpo,    Ease::OutExpo,
    Ease::InOutExpo, Ease::InCirc,     Ease::OutCirc,     Ease::InOutCirc,    Ease::InElastic, Ease::OutElastic,
    Ease::InOutElastic, Ease::InBack,  Ease::OutBack,     Ease::InOutBack,    Ease::InBounce,  Ease::OutBounce,
    Ease::InOutBounce, Ease::Flash,    Ease::InFlash,     Ease::OutFlash,     Ease::InOutFlash,
};

TEST(Ease, EveryCurveStartsAtZeroEndsAtOneAndIsNamed) {
    for (Ease e : kAll) {
        SCOPED_TRACE(std::string(EaseName(e)));
        EXPECT_EQ(Evaluate(e, 0), 0);
        EXPECT_EQ(Evaluate(e, 1), 1);
        EXPECT_EQ(Evaluate(e, -3), 0);  // clamped
        EXPECT_EQ(Evaluate(e, 7), 1);
        // Continuous near the ends: no jump onto the exact end values.
        EXPECT_NEAR(Evaluate(e, 1e-4f), 0, 0.02f);
        // The tolerance leaves room for steep ends. InCirc at 0.9999 is 1 - sqrt(1 - 0.9999²),
        // about 0.986, which is 0.014 short of 1.
        EXPECT_NEAR(Evaluate(e, 1 - 1e-4f), 1, 0.02f);
        // The round trip also proves that no two curves share a name.
        EXPECT_EQ(EaseFromName(EaseName(e)), e);
    }
    EXPECT_EQ(EaseFromName("OutCirc"), Ease::OutCirc);
    // An unknown name gives no value rather than a default curve, and a prefix before the name is
    // not stripped.
    EXPECT_EQ(EaseFromName("EaseInQuad"), std::nullopt);
}

struct Point {
    Ease ease;
    float t;
    float value;
};

class EaseValues : public testing::TestWithParam<Point> {};

TEST_P(EaseValues, MatchTheCurve) {
    const Point p = GetParam();
    EXPECT_NEAR(Evaluate(p.ease, p.t), p.value, 1e-5f) << EaseName(p.ease) << " at " << p.t;
}

// Most values can be checked by hand: OutQuad at 0.5 is 1 - 0.5² = 0.75, and InOutQuad at 0.25 is
// 2 × 0.25² = 0.125. InBack and OutBack leave the range 0 to 1, so results between the ends must
// not be clamped. In and Out mirror each other: the two Bounce values at 0.5 add up to 1. Flash
// has already reached 1 at a third.
INSTANTIATE_TEST_SUITE_P(
    Table, EaseValues,
    testing::Values(Point{Ease::Linear, 0.3f, 0.3f}, Point{Ease::InQuad, 0.5f, 0.25f}, Point{Ease::OutQuad, 0.5f, 0.75f},
                    Point{Ease::InOutQuad, 0.25f, 0.125f}, Point{Ease::InOutQuad, 0.5f, 0.5f},
                    Point{Ease::InCubic, 0.5f, 0.125f}, Point{Ease::OutCubic, 0.5f, 0.875f},
                    Point{Ease::InOutCubic, 0.25f, 0.0625f}, Point{Ease::InQuart, 0.5f, 0.0625f},
                    Point{Ease::OutQuint, 0.5f, 0.96875f}, Point{Ease::InSine, 0.5f, 0.29289322f},
                    Point{Ease::OutSine, 0.5f, 0.70710678f}, Point{Ease::InOutSine, 0.5f, 0.5f},
                    Point{Ease::InExpo, 0.5f, 0.03125f}, Point{Ease::OutExpo, 0.5f, 0.96875f},
                    Point{Ease::InOutExpo, 0.5f, 0.5f}, Point{Ease::InCirc, 0.5f, 0.13397460f},
                    Point{Ease::OutCirc, 0.5f, 0.86602540f}, Point{Ease::InBack, 0.5f, -0.0876975f},
                    Point{Ease::OutBack, 0.5f, 1.0876975f}, Point{Ease::InOutBack, 0.5f, 0.5f},
                    Point{Ease::OutBounce, 0.5f, 0.765625f}, Point{Ease::InBounce, 0.5f, 0.234375f},
                    Point{Ease::InOutBounce, 0.5f, 0.5f}, Point{Ease::InElastic, 0.5f, -0.015625f},
                    Point{Ease::OutElastic, 0.5f, 1.015625f}, Point{Ease::InOutElastic, 0.25f, 0.01196944f},
                    Point{Ease::Flash, 1.0f / 3, 1.0f}, Point{Ease::Flash, 0.5f, 0.5f},
                    Point{Ease::InOutFlash, 2.0f / 3, 0.0f}));

}  // namespace
