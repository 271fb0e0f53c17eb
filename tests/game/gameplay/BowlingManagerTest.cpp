// The install's first ten deliveries pitch on one easy spot, the next ten near the
// middle line, and every later one anywhere in the pitching area.
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "game/core/Constants.h"
#include "game/core/PrefKeys.h"
#include "game/gameplay/BowlingManager.h"
#include "tests/support/TestWorld.h"

namespace {

struct Case {
    int easyBall;     // stored before the choice
    int storedAfter;  // stored after it
    bool fixedSpot;   // the easy spot (0.44, -0.81, 1.19)
    float xLimit;     // otherwise |x| stays within this
};

class EasyBalls : public ::testing::TestWithParam<Case> {};

TEST_P(EasyBalls, CounterPicksTheSpotAndCountsOnlyTheEasyOnes) {
    const Case c = GetParam();
    testing_support::TestWorld t;
    engine::GameObject& point = t.Object("Bowling Pitch Point");
    auto& bowling = t.Object("Bowling Manager").AddComponent<BowlingManager>();
    bowling.bowlingPitchPoint = point;
    bowling.xMinPos = -3;
    bowling.xMaxPos = 3;
    bowling.zMinPos = 0.5f;
    bowling.zMaxPos = 2;
    bool wide = false;
    for (int seed = 0; seed < 40; ++seed) {
        engine::Random::Seed(static_cast<uint64_t>(seed));
        t.prefs.SetInt(PrefKeys::EasyBall, c.easyBall);
        bowling.SetBowlingPoint();
        EXPECT_EQ(Constants::GetPref(PrefKeys::EasyBall), c.storedAfter);
        const engine::Vec3 p = point.transform().localPosition();
        if (c.fixedSpot) {
            EXPECT_NEAR(p.x, 0.44f, 1e-6f);
            EXPECT_NEAR(p.z, 1.19f, 1e-6f);
        } else {
            EXPECT_LE(std::abs(p.x), c.xLimit);
            EXPECT_GE(p.z, bowling.zMinPos);
            EXPECT_LE(p.z, bowling.zMaxPos);
            EXPECT_FLOAT_EQ(bowling.bowlingXPos, p.x);
            wide = wide || std::abs(p.x) > 0.4f;
        }
        EXPECT_NEAR(p.y, -0.81f, 1e-6f);
    }
    // Only the full area ever reaches past the middle line's 0.4.
    if (!c.fixedSpot) EXPECT_EQ(wide, c.xLimit > 0.4f);
}

INSTANTIATE_TEST_SUITE_P(, EasyBalls,
                         ::testing::Values(Case{0, 1, true, 0}, Case{9, 10, true, 0}, Case{10, 11, false, 0.4f},
                                           Case{19, 20, false, 0.4f}, Case{20, 20, false, 3}, Case{500, 500, false, 3}),
                         [](const auto& info) { return "EasyBall" + std::to_string(info.param.easyBall); });

}  // namespace
