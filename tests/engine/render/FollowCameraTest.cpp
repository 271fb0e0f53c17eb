/*
 * Steps a world holding one target and one FollowCamera and compares the camera's position with
 * the spot it should reach, 8 behind and 3 above the target. The cases cover a still target, a
 * moving one, a fixed heading without damping and a destroyed target. Each sets up the shared pair
 * and then lets the world's frames move the camera.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/FollowCamera.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Vec3;

class FollowCameraTest : public ::testing::Test {
protected:
    // The references are bound from objects in t, so t has to stay declared before them: members
    // are initialised in declaration order.
    FollowCameraTest() : target(t.Object("Ball")), follow(t.Object("Camera").AddComponent<engine::FollowCamera>()) {
        follow.followDistance = 8;
        follow.followHeight = 3;
        follow.damping = 4;
        follow.target = &target;
    }

    // The camera looks at the target.
    void ExpectAimedAtTarget() const {
        const Vec3 toTarget = glm::normalize(target.transform().position() - follow.transform().position());
        // A dot product of 0.9999 allows an aim error of about 0.8 degrees.
        EXPECT_GT(glm::dot(follow.transform().forward(), toTarget), 0.9999f);
    }

    testing_support::TestWorld t;
    engine::GameObject& target;
    engine::FollowCamera& follow;
};

TEST_F(FollowCameraTest, SettlesBehindAndAboveAStillTargetAlongItsForward) {
    target.transform().SetPosition({4, 0, 20});
    target.transform().SetEulerAngles({0, 90, 0});  // faces +x
    follow.transform().SetPosition({0, 10, 0});
    t.Frames(1);
    const float firstGap = engine::Distance(follow.transform().position(), {4 - 8, 3, 20});
    // Damping 4 over 3 seconds leaves e^-12 of the gap, about 0.000006. From a start some 21.6
    // away that is near 0.0001, well inside the tolerance.
    t.Seconds(3);
    const Vec3 p = follow.transform().position();
    EXPECT_NEAR(p.x, 4 - 8, 1e-3);
    EXPECT_NEAR(p.y, 3, 1e-3);
    EXPECT_NEAR(p.z, 20, 1e-3);
    EXPECT_LT(engine::Distance(p, {-4, 3, 20}), firstGap);
    ExpectAimedAtTarget();
}

TEST_F(FollowCameraTest, ChasesAMovingTargetAlongItsDirectionOfMotion) {
    // The target faces +z but flies along -x: the camera swings round behind the flight.
    follow.SnapToTarget();
    for (int i = 0; i < 300; ++i) {
        target.transform().Translate({-10 * testing_support::kFrame, 2 * testing_support::kFrame, 0}, true);
        t.Frames(1);
    }
    // The target also climbs, yet x is expected to reach -1, so the heading is the horizontal part
    // of the motion alone.
    EXPECT_NEAR(follow.heading().x, -1, 1e-3);
    EXPECT_NEAR(follow.heading().z, 0, 1e-2);
    const Vec3 lag = follow.transform().position() - target.transform().position();
    // Per-frame exponential smoothing trails a steady motion by v dt e^(-k dt) / (1 - e^(-k dt)),
    // about speed / damping.
    const float keep = std::exp(-4 * testing_support::kFrame);
    const float trail = testing_support::kFrame * keep / (1 - keep);
    // At 60 frames a second trail is about 0.242. The camera lags towards +x, so the gap grows to
    // 8 + 2.42 = 10.42; it also lags below the climbing target, so the height shrinks to 3 - 0.48
    // = 2.52.
    EXPECT_NEAR(lag.x, 8 + 10 * trail, 1e-3);
    EXPECT_NEAR(lag.y, 3 - 2 * trail, 1e-3);
    EXPECT_NEAR(lag.z, 0, 0.05);
    ExpectAimedAtTarget();
}

TEST_F(FollowCameraTest, FixedHeadingIgnoresMotionAndZeroDampingSnaps) {
    follow.followMotion = false;
    follow.fixedHeading = {0, 0, -1};
    follow.damping = 0;
    target.transform().SetPosition({1, 0, 1});
    for (int i = 0; i < 30; ++i) {
        target.transform().Translate({0.2f, 0, 0}, true);
        t.Frames(1);
        // Behind a heading of -z is +z, hence the +8. The check runs from the first frame on, so
        // there is no settling time.
        const Vec3 want = target.transform().position() + Vec3(0, 3, 8);
        ASSERT_LT(engine::Distance(follow.transform().position(), want), 1e-4) << "frame " << i;
    }
    ExpectAimedAtTarget();
}

TEST_F(FollowCameraTest, ADestroyedTargetLeavesTheCameraWhereItWas) {
    follow.SnapToTarget();
    const Vec3 before = follow.transform().position();
    t.world.Destroy(target);
    t.Frames(5);
    // Exact equality is intended: the camera must not move at all, not even by a smoothing step.
    // Only the camera is read, since target may no longer be used.
    EXPECT_EQ(follow.transform().position(), before);
}

}  // namespace
