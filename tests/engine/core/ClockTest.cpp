/*
 * Runs a test world for set numbers of frames and checks how scaled time, real time and physics
 * steps relate. A frame adds its capped length to unscaled time and the scaled part to game time,
 * which is then used up in fixed steps of 0.02 s.
 */
#include <gtest/gtest.h>

#include "tests/support/TestWorld.h"

using testing_support::Probe;
using testing_support::TestWorld;

namespace {

struct ClockCase {
    const char* name;
    float timeScale;
    float frame;
    int frames;
    int expectedSteps;
};

// GoogleTest finds this by argument type, so it has to stay in the struct's namespace; failures
// then show the case's name.
void PrintTo(const ClockCase& c, std::ostream* os) { *os << c.name; }

class ClockSteps : public ::testing::TestWithParam<ClockCase> {};

TEST_P(ClockSteps, PhysicsStepsFollowScaledTime) {
    const ClockCase& c = GetParam();
    std::vector<std::string> journal;
    TestWorld t;
    auto& p = t.Object().AddComponent<Probe>(journal, "p");
    t.world.clock().SetTimeScale(c.timeScale);
    t.Frames(c.frames, c.frame);
    EXPECT_EQ(p.fixedUpdates, c.expectedSteps);
    // The scale plays no part here, but the cap on a long frame does.
    EXPECT_NEAR(t.world.clock().unscaledTime(), c.frames * std::min(c.frame, engine::Clock::kMaximumDeltaTime), 1e-4);
}

// 60 frames of 1/60 s are 1 s, or 50 steps of 0.02 s; at half speed it takes 120 frames.
INSTANTIATE_TEST_SUITE_P(Clock, ClockSteps,
                         ::testing::Values(ClockCase{"sixtyHertz", 1, 1.0f / 60, 60, 50},
                                           ClockCase{"fiftyHertz", 1, 0.02f, 100, 100},
                                           ClockCase{"halfSpeed", 0.5f, 1.0f / 60, 120, 50},
                                           ClockCase{"frozen", 0, 1.0f / 60, 120, 0},
                                           // a 2 s hitch counts as one long frame, capped at 8 steps
                                           ClockCase{"hitch", 1, 2.0f, 1, 8}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Clock, ScaledAndUnscaledTimeDiverge) {
    TestWorld t;
    t.Frames(30);
    t.world.clock().SetTimeScale(0);
    t.Frames(30);
    EXPECT_NEAR(t.world.clock().time(), 0.5, 1e-4);
    EXPECT_NEAR(t.world.clock().unscaledTime(), 1.0, 1e-4);
    EXPECT_FLOAT_EQ(t.world.clock().deltaTime(), 0.0f);
    EXPECT_EQ(t.world.clock().frameCount(), 60);
}

TEST(Clock, DeltaTimeInsidePhysicsStepIsTheStep) {
    struct Reader : engine::Component {
        // A value no step can have, so the test also fails if FixedUpdate never runs.
        float fixedDelta = -1;
        void FixedUpdate() override { fixedDelta = engine::Time::deltaTime(); }
    };
    TestWorld t;
    auto& r = t.Object().AddComponent<Reader>();
    // Frames of 0.05 s differ from the 0.02 s step, so reading the frame's delta by mistake would
    // show.
    t.Frames(3, 0.05f);
    EXPECT_FLOAT_EQ(r.fixedDelta, 0.02f);
}

}  // namespace
