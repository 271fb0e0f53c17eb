// A body's physics states, stamped with their game time, place any moment between steps.
#include <gtest/gtest.h>

#include "engine/physics/MotionHistory.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/support/TestWorld.h"

namespace {

struct Thrown : testing_support::TestWorld {
    engine::MotionHistory* history = nullptr;
    Thrown() {
        world.Service<engine::PhysicsWorld>();
        engine::GameObject& ball = Object("Ball");
        ball.transform().SetPosition({0, 10, 0});
        auto& body = ball.AddComponent<engine::Rigidbody>();
        ball.AddComponent<engine::SphereCollider>(0.036f);
        body.SetDrag(0.05f);
        body.SetVelocity({3, 4, -17});
        history = &ball.AddComponent<engine::MotionHistory>();
    }
};

// Frames of 7 ms land between steps: each state is the body's place at its step's time.
TEST(MotionHistory, StatesAreStampedWithTheirStepsTimeAndLerpBetweenThem) {
    Thrown run;
    run.Frames(30, 1.0f / 144);
    const auto& states = run.history->states();
    ASSERT_GE(states.size(), 5u);
    for (size_t i = 1; i < states.size(); ++i)
        EXPECT_NEAR(states[i].time - states[i - 1].time, engine::Clock::kFixedDeltaTime, 1e-6);
    const auto& a = states[2];
    const auto& b = states[3];
    const engine::Vec3 quarter = *run.history->PositionAt(a.time + 0.25 * (b.time - a.time));
    EXPECT_NEAR(quarter.z, a.position.z + 0.25f * (b.position.z - a.position.z), 1e-5f);
    EXPECT_EQ(*run.history->PositionAt(a.time - 10), states.front().position);
}

// A moment after the newest state is carried on as the next step will place it.
TEST(MotionHistory, AMomentPastTheNewestStateMatchesTheStepThatFollows) {
    Thrown run;
    run.Frames(5, engine::Clock::kFixedDeltaTime);
    const double newest = run.history->states().back().time;
    const engine::Vec3 ahead = *run.history->PositionAt(newest + 0.013);
    run.Frames(1, engine::Clock::kFixedDeltaTime);
    const engine::Vec3 known = *run.history->PositionAt(newest + 0.013);
    EXPECT_NEAR(ahead.x, known.x, 2e-4f);
    EXPECT_NEAR(ahead.y, known.y, 2e-4f);
    EXPECT_NEAR(ahead.z, known.z, 2e-4f);
}

}  // namespace
