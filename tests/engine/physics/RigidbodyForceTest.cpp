// Forces, impulses, drag, gravity and transform sync of one body.
#include "tests/engine/physics/PhysicsFixture.h"

namespace physics_test {
namespace {
using engine::ForceMode;
using engine::Vec3;

struct ModeCase {
    const char* name;
    ForceMode mode;
    // Expected velocity change of a 2 kg body from (1, -2, 4) applied once.
    Vec3 expected;
};

constexpr float kMass = 2.0f;
const Vec3 kPush{1, -2, 4};

// Force divides by mass and spreads over a step, Acceleration skips the mass, Impulse skips the
// step and VelocityChange skips both. For the z push of 4 that gives 0.04, 0.08, 2 and 4 m/s.
const ModeCase kModes[] = {
    {"Force", ForceMode::Force, kPush / kMass * kStep},
    {"Acceleration", ForceMode::Acceleration, kPush * kStep},
    {"Impulse", ForceMode::Impulse, kPush / kMass},
    {"VelocityChange", ForceMode::VelocityChange, kPush},
};

class ForceModeTest : public PhysicsFixture, public ::testing::WithParamInterface<ModeCase> {
protected:
    engine::Rigidbody& FloatingBall() {
        engine::Rigidbody& rb = Ball(Vec3(0, 10, 0));
        // The larger radius gives an inertia of 0.2, so the turning speeds in the torque test stay
        // moderate.
        rb.gameObject().GetComponent<engine::SphereCollider>()->SetRadius(0.5f);
        rb.SetMass(kMass);
        rb.SetUseGravity(false);
        // Damping would otherwise reduce the spin within the very step that is measured.
        rb.SetAngularDrag(0);
        return rb;
    }
};

void ExpectNear(const Vec3& actual, const Vec3& expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST_P(ForceModeTest, PushAddedOnceChangesVelocityByTheModesAmountForOneStepOnly) {
    engine::Rigidbody& rb = FloatingBall();
    Steps(1);
    rb.AddForce(kPush, GetParam().mode);
    Steps(1);
    ExpectNear(rb.velocity(), GetParam().expected);
    // An unchanged velocity shows that the push was used up in its one step. The step that applied
    // it already moved the body at the new speed, so four steps count toward the distance.
    Steps(3);
    ExpectNear(rb.velocity(), GetParam().expected);
    // It also moved with that velocity: three and a bit steps' worth.
    ExpectNear(rb.position() - Vec3(0, 10, 0), GetParam().expected * (4 * kStep), 1e-4f);
}

TEST_P(ForceModeTest, RelativePushIsTurnedWithTheBody) {
    engine::Rigidbody& rb = FloatingBall();
    rb.transform().SetEulerAngles(Vec3(0, 90, 0));  // local forward is world +x
    Steps(1);
    rb.AddRelativeForce(Vec3(0, 0, 4), GetParam().mode);
    Steps(1);
    // The ratio of lengths is the velocity change per unit of push, then scaled to a push of 4.
    // For Impulse that is 0.5 · 4 = 2 m/s.
    const float along = glm::length(GetParam().expected) / glm::length(kPush) * 4;
    ExpectNear(rb.velocity(), Vec3(along, 0, 0));
}

TEST_P(ForceModeTest, TorqueTurnsASphereByTheModesAmount) {
    engine::Rigidbody& rb = FloatingBall();
    Steps(1);
    const float inertia = 0.4f * kMass * 0.5f * 0.5f;  // solid sphere, r = 0.5 m
    rb.AddTorque(kPush, GetParam().mode);
    Steps(1);
    Vec3 expected = GetParam().expected;
    // The table divided these two modes by mass, but a torque is divided by inertia. Multiplying
    // by 2 / 0.2 = 10 swaps one for the other. The other two modes ignore inertia, so they stay as
    // they are.
    if (GetParam().mode == ForceMode::Force || GetParam().mode == ForceMode::Impulse) expected *= kMass / inertia;
    ExpectNear(rb.angularVelocity(), expected, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Modes, ForceModeTest, ::testing::ValuesIn(kModes),
                         [](const ::testing::TestParamInfo<ModeCase>& info) { return std::string(info.param.name); });

class RigidbodyTest : public PhysicsFixture {};

TEST_F(RigidbodyTest, DragDividesVelocityEachStep) {
    engine::Rigidbody& rb = Ball(Vec3(0, 10, 0));
    rb.SetUseGravity(false);
    rb.SetDrag(1.5f);
    rb.SetAngularDrag(2.0f);
    rb.SetVelocity(Vec3(10, 0, 0));
    rb.SetAngularVelocity(Vec3(0, 5, 0));
    Steps(3);
    // Each step divides the velocity by 1 + drag · step. With 1.03 over three steps, 10 m/s falls
    // to about 9.15; the spin uses 1.04 and falls from 5 to about 4.45.
    const float linear = std::pow(1.0f / (1.0f + 1.5f * kStep), 3.0f);
    const float angular = std::pow(1.0f / (1.0f + 2.0f * kStep), 3.0f);
    EXPECT_NEAR(rb.velocity().x, 10 * linear, 1e-4f);
    EXPECT_NEAR(rb.angularVelocity().y, 5 * angular, 1e-4f);
}

TEST_F(RigidbodyTest, GravityFollowsTheWorldAndTheBodysSwitch) {
    engine::Rigidbody& falling = Ball(Vec3(0, 50, 0));
    engine::Rigidbody& floating = Ball(Vec3(5, 50, 0));
    floating.SetUseGravity(false);
    Steps(10);
    EXPECT_NEAR(falling.velocity().y, -9.81f * 10 * kStep, 1e-4f);
    // Exact equality is meant here: with gravity off and no contact, nothing may alter the values
    // at all.
    EXPECT_EQ(floating.velocity(), Vec3(0));
    EXPECT_EQ(floating.position(), Vec3(5, 50, 0));

    physics().SetGravity(Vec3(0, 0, 2));
    const Vec3 before = falling.velocity();
    Steps(5);
    // The new gravity replaces the old one, so the downward speed stops growing and only z gains 2
    // · 5 · 0.02 = 0.2 m/s.
    ExpectNear(falling.velocity() - before, Vec3(0, 0, 2 * 5 * kStep));
    EXPECT_EQ(floating.velocity(), Vec3(0));
}

TEST_F(RigidbodyTest, WritingTheTransformOfADynamicBodyTeleportsItAndKeepsItsVelocity) {
    engine::Rigidbody& rb = Ball(Vec3(0, 50, 0));
    Steps(5);
    const Vec3 v = rb.velocity();
    rb.transform().SetPosition(Vec3(3, 20, -4));
    Steps(1);
    EXPECT_NEAR(rb.velocity().y, v.y - 9.81f * kStep, 1e-4f);
    // Gravity changes the velocity first and the new velocity then moves the body, so the step's
    // travel uses the speed after the step, not the one saved before it.
    ExpectNear(rb.position(), Vec3(3, 20 + rb.velocity().y * kStep, -4), 1e-4f);
}

TEST_F(RigidbodyTest, KinematicBodyFollowsItsTransformAndPushesWhatItMeets) {
    engine::GameObject& paddle = Box("Paddle", Vec3(-1, 1, 0), Vec3(0.2f, 1, 1));
    engine::Rigidbody& kinematic = paddle.AddComponent<engine::Rigidbody>();
    kinematic.SetKinematic(true);
    engine::Rigidbody& ball = Ball(Vec3(0, 1, 0));
    ball.SetUseGravity(false);
    for (int i = 0; i < 30; ++i) {
        // Each step moves the paddle 0.06 m. Its front face starts 0.864 m from the ball's near
        // side, so they meet in the 15th step.
        paddle.transform().Translate(Vec3(3 * kStep, 0, 0), true);  // 3 m/s toward the ball
        Steps(1);
    }
    EXPECT_NEAR(paddle.transform().position().x, -1 + 30 * 3 * kStep, 1e-4f);
    // The ball can only get this speed from the paddle, so the body must carry the velocity
    // implied by its transform's movement and not just jump from place to place.
    EXPECT_GT(ball.velocity().x, 2.5f);
    EXPECT_GT(ball.position().x, paddle.transform().position().x);
    // A kinematic body ignores pushes from game code.
    kinematic.AddForce(Vec3(100, 0, 0), ForceMode::Impulse);
    EXPECT_EQ(kinematic.velocity().y, 0);
}

TEST_F(RigidbodyTest, FrozenRotationKeepsABodyUprightWhenPushedOffCentre) {
    engine::GameObject& block = Box("Block", Vec3(0, 5, 0), Vec3(1));
    engine::Rigidbody& rb = block.AddComponent<engine::Rigidbody>();
    rb.SetUseGravity(false);
    rb.SetFreezeRotation(true);
    // The push acts at a corner, 0.5 m off centre in x and y, so a free body would spin as well as
    // move.
    rb.AddForceAtPosition(Vec3(0, 0, 10), Vec3(0.5f, 5.5f, 0), ForceMode::Impulse);
    Steps(5);
    EXPECT_EQ(rb.angularVelocity(), Vec3(0));
    // Only the turning is held back; the push still reaches the linear velocity in full.
    EXPECT_GT(rb.velocity().z, 9.9f);
    rb.SetFreezeRotation(false);
    rb.AddForceAtPosition(Vec3(0, 0, 10), Vec3(0.5f, 5.5f, 0), ForceMode::Impulse);
    Steps(1);
    // The same push now gives a turning impulse of (5, -5, 0). The distance travelled along z in
    // between adds nothing, as it is parallel to the push.
    EXPECT_GT(glm::length(rb.angularVelocity()), 1.0f);
}

TEST_F(RigidbodyTest, RestingBodyFallsAsleepAndWakesWhenPushed) {
    Ground();
    engine::Rigidbody& rb = Ball(Vec3(0, kBallRadius, 0));
    Steps(200);
    EXPECT_TRUE(rb.IsSleeping());
    rb.AddForce(Vec3(0, 2, 0), ForceMode::VelocityChange);
    // Checked before any step, so the push itself has to wake the body.
    EXPECT_FALSE(rb.IsSleeping());
    Steps(5);
    EXPECT_GT(rb.position().y, kBallRadius + 0.05f);
    rb.Sleep();
    EXPECT_TRUE(rb.IsSleeping());
    const Vec3 at = rb.position();
    Steps(5);
    // The ball is in the air here, so an awake body would have fallen. Sleep suspends gravity and
    // motion alike.
    EXPECT_EQ(rb.position(), at);
}

}  // namespace
}  // namespace physics_test
