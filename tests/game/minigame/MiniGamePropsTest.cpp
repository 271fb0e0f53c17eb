/*
 * Checks three mini-game props by calling their handlers directly in a fresh TestWorld and reading
 * back the transforms they move. No test steps a frame, so a position or rotation changes only
 * through the handler just called. References such as the drag point, the effect object, the bat
 * and the slider are assigned by hand before the first call, because the handlers work through
 * them.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Slider.h"
#include "game/minigame/MiniGameProps.h"
#include "tests/support/TestWorld.h"

namespace {

// Displacement is measured in fractions of the view: 0.6 of the width, from a grab at 0.5, moves
// the point 0.1. Both axes stop at 1.3, and y runs against the pixel axis, so a pixel y far below
// zero ends at +1.3.
TEST(MiniGameProps, TheDraggedTargetStaysWithinReachAtItsDepth) {
    testing_support::TestWorld t;
    engine::GameObject& point = t.Object("Point");
    auto& drag = t.Object("Target").AddComponent<TouchInputBowlerManager>();
    drag.point = point;
    const engine::Vec2 screen = engine::Screen::size();
    drag.OnPress(screen * 0.5f);  // grabbed at the middle of the view, point at the origin
    EXPECT_TRUE(drag.isDragging);
    const struct {
        engine::Vec2 pixels;
        engine::Vec3 expected;
    } cases[] = {
        {{screen.x * 0.6f, screen.y * 0.5f}, {0.1f, 0, -0.507f}},
        {{screen.x * 40, -screen.y * 40}, {1.3f, 1.3f, -0.507f}},
        {{-screen.x * 40, screen.y * 40}, {-1.3f, -1.3f, -0.507f}},
    };
    for (const auto& c : cases) {
        drag.DragObject(c.pixels);
        const engine::Vec3 at = point.transform().localPosition();
        EXPECT_NEAR(at.x, c.expected.x, 1e-4f);
        EXPECT_NEAR(at.y, c.expected.y, 1e-4f);
        EXPECT_FLOAT_EQ(at.z, c.expected.z);
    }
    drag.OnRelease();
    EXPECT_FALSE(drag.isDragging);
}

TEST(MiniGameProps, EveryBatTouchKicksTheBallAtMostTwoCentimetresAside) {
    testing_support::TestWorld t;
    // A fixed seed makes the sequence of random kicks the same on each run.
    engine::Random::Seed(11);
    engine::GameObject& bat = t.Object("Bat");
    bat.SetTag("Bat");
    bat.transform().SetPosition({0, 0, 0});
    bat.AddComponent<engine::BoxCollider>(engine::Vec3(1, 0.1f, 1));
    engine::GameObject& ball = t.Object("Ball");
    ball.transform().SetPosition({0, 0.2f, 0});
    ball.AddComponent<engine::Rigidbody>();
    ball.AddComponent<engine::SphereCollider>(0.05f);
    auto& tip = ball.AddComponent<MiniGame_BatballTip>();
    engine::GameObject& vfx = t.Object("Vfx");
    vfx.SetActive(false);
    tip.vfx = vfx;
    for (int touch = 0; touch < 20; ++touch) {
        // The kicks add up, so each touch is measured from where the last one left the ball, not
        // from the origin.
        const float before = ball.transform().localPosition().x;
        engine::Collision contact;
        contact.gameObject = &bat;
        tip.OnCollisionEnter(contact);
        EXPECT_LE(std::abs(ball.transform().localPosition().x - before), 0.02f + 1e-6f);
    }
    EXPECT_TRUE(vfx.activeSelf());
    // This object has no "Bat" tag, so the contact must leave x exactly as it was; hence the
    // comparison without tolerance.
    engine::GameObject& other = t.Object("Ground");
    engine::Collision ground;
    ground.gameObject = &other;
    const float before = ball.transform().localPosition().x;
    tip.OnCollisionEnter(ground);
    EXPECT_EQ(ball.transform().localPosition().x, before);
}

TEST(MiniGameProps, TheSliderTiltsTheBatAboutItsLength) {
    testing_support::TestWorld t;
    engine::GameObject& bat = t.Object("Bat");
    engine::GameObject& holder = t.Object("Slider");
    auto& slider = holder.AddComponent<engine::Slider>();
    slider.SetMinValue(-45);
    slider.SetMaxValue(45);
    slider.SetValueWithoutNotify(30);
    auto& tilt = t.Object("Tipping").AddComponent<MiniGameBatBallTiping>();
    tilt.bat = bat;
    tilt.batSlider = slider;
    tilt.ChnageBatRotation();
    // The z of the old rotation (identity: 0) is taken as degrees: no tilt about z.
    const engine::Quat expected = engine::Euler({-90, 30, 0});
    // A quaternion and its negative describe the same rotation, so the absolute dot product is
    // compared: 1 means equal whichever sign comes back.
    EXPECT_NEAR(std::abs(glm::dot(bat.transform().localRotation(), expected)), 1, 1e-5f);
    slider.SetValueWithoutNotify(-20);
    tilt.ChnageBatRotation();  // z is now a quaternion component below 1: under a degree
    const engine::Quat turned = engine::Euler({-90, -20, 0});
    // A dot product of 0.9999 allows about 1.6 degrees of difference, enough for the small
    // leftover z tilt.
    EXPECT_GT(std::abs(glm::dot(bat.transform().localRotation(), turned)), 0.9999f);
}

}  // namespace
