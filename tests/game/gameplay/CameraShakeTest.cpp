/*
 * Follows a camera shake frame by frame from its start to its rest. The fixture hangs the camera
 * under a rig and fixes the random seed, so the jolts repeat from run to run. A shake first moves
 * the camera to a lower, nearer spot, is armed a few frames later and then jolts it until the
 * timer reaches zero. Hiding the camera must freeze the timer, and a reset must lift the camera
 * but leave its x alone.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Random.h"
#include "game/gameplay/CameraShake.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Vec3;

struct Shaken : testing_support::TestWorld {
    Shaken() {
        engine::Random::Seed(3);
        engine::GameObject& rig = Object("Camera Rig");
        camera = &Object("Main Camera", &rig);
        camera->transform().SetLocalPosition({10.68f, 17.92f, -10.57f});
        camera->transform().SetLocalEulerAngles({20, 0, 0});
        shake = &camera->AddComponent<CameraShake>();
        Frames(1);
    }
    Vec3 at() const { return camera->transform().localPosition(); }
    // Steps a frame; true if the camera moved within one jolt of the shaking spot.
    bool Jolted() {
        // Sideways jolts add up from frame to frame, so x is measured from the previous frame;
        // height and depth are measured from fixed values.
        const Vec3 before = at();
        Frames(1);
        const Vec3 now = at();
        if (now == before) return false;
        EXPECT_LE(std::abs(now.x - before.x), shake->shakeAmount);
        EXPECT_LE(std::abs(now.y - CameraShake::kShakeHeight), shake->shakeAmount);
        EXPECT_LE(std::abs(now.z - CameraShake::kShakeDepth), shake->shakeAmount);
        return true;
    }

    engine::GameObject* camera = nullptr;
    CameraShake* shake = nullptr;
};

TEST(CameraShakeTimer, ShakesForItsDurationThenSettles) {
    Shaken t;
    EXPECT_EQ(t.shake->orignalCameraPos, Vec3(10.68f, 17.92f, -10.57f));
    t.shake->ShakeCamera();
    EXPECT_EQ(t.at(), Vec3(10.68f, 16, -9));
    t.Frames(4);  // 0.067 s: armed after this frame's update, so no jolt yet
    EXPECT_EQ(t.at(), Vec3(10.68f, 16, -9));
    EXPECT_TRUE(t.shake->canShake);
    int jolts = 0;
    while (t.Jolted()) ++jolts;
    // Two seconds of 1/60 s frames, give or take the frame that crosses zero.
    EXPECT_NEAR(jolts, 120, 1);
    EXPECT_FALSE(t.shake->canShake);
    EXPECT_EQ(t.shake->_shakeTimer, 0);
    const Vec3 pitch = t.camera->transform().localEulerAngles();
    EXPECT_NEAR(pitch.x, 9.05f, 1e-3f);
    EXPECT_NEAR(pitch.y, 0, 1e-3f);
}

TEST(CameraShakeTimer, HidingTheCameraPausesTheShakeAndShowingItResumesIt) {
    Shaken t;
    t.shake->ShakeCamera();
    t.Seconds(0.35);  // the ball-following camera takes over
    // About 0.067 s pass before the shake is armed, so 0.35 s use up roughly 0.28 s of the two
    // seconds and leave about 1.72 s.
    const float left = t.shake->_shakeTimer;
    EXPECT_GT(left, 1.6f);
    EXPECT_LT(left, 1.8f);
    t.camera->SetActive(false);
    const float x = t.at().x;
    EXPECT_EQ(t.at(), Vec3(x, 17, -10));
    t.Seconds(3);
    EXPECT_EQ(t.shake->_shakeTimer, left);
    EXPECT_EQ(t.at(), Vec3(x, 17, -10));

    // Moved off the shaking spot on purpose: the first jolt after showing has to bring height and
    // depth back by itself.
    t.camera->transform().SetLocalPosition({10.68f, 17.92f, -10.57f});
    t.camera->SetActive(true);
    int jolts = 0;
    while (t.Jolted()) ++jolts;
    EXPECT_NEAR(jolts, left * 60, 1.5f);
    EXPECT_FALSE(t.shake->canShake);
}

TEST(CameraShakeTimer, ResetPutsTheCameraBackUpKeepingItsX) {
    Shaken t;
    t.shake->ShakeCamera();
    t.Seconds(0.5);
    const float x = t.at().x;
    t.shake->ResetCameraShaking();
    EXPECT_EQ(t.at(), Vec3(x, 17, -10));
}

}  // namespace
