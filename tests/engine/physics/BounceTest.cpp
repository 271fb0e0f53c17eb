// Rebound heights follow the combined restitution of ball and ground, including after
// the ball's material changes at run time.
#include <cmath>

#include "tests/engine/physics/PhysicsFixture.h"

namespace physics_test {
namespace {
using engine::PhysicMaterial;
using engine::PhysicMaterialCombine;
using engine::Vec3;

constexpr float kDrop = 2.0f;  // metres from the ball's bottom to the ground

// Steps through the next bounce and returns the height of the ball's bottom at the top of the rebound.
float NextReboundHeight(engine::Rigidbody& ball, const std::function<void()>& step) {
    int guard = 0;
    while (ball.velocity().y <= 0 && ++guard < 1000) step();
    float top = ball.position().y;
    while (ball.velocity().y > 0 && ++guard < 2000) {
        step();
        top = std::max(top, ball.position().y);
    }
    return top - kBallRadius;
}

// Rebound of a ball dropped from `height` with restitution e. At 50 steps a second the
// rise is integrated semi-implicitly, which tops out half a step's travel higher than
// the continuous e²·height.
float ExpectedRebound(float e, float height) {
    const float up = e * std::sqrt(2 * 9.81f * height);
    return up * up / (2 * 9.81f) + up * kStep / 2;
}

struct BounceCase {
    const char* name;
    float ball, ground;
    PhysicMaterialCombine ballMode, groundMode;
    float combined;
};

const BounceCase kBounces[] = {
    {"Multiply", 0.6f, 0.5f, PhysicMaterialCombine::Multiply, PhysicMaterialCombine::Multiply, 0.30f},
    {"Average", 0.6f, 0.5f, PhysicMaterialCombine::Average, PhysicMaterialCombine::Average, 0.55f},
    {"MaximumWinsOverAverage", 0.8f, 0.5f, PhysicMaterialCombine::Average, PhysicMaterialCombine::Maximum, 0.80f},
    {"MinimumWinsOverAverage", 0.8f, 0.4f, PhysicMaterialCombine::Minimum, PhysicMaterialCombine::Average, 0.40f},
};

class BounceTest : public PhysicsFixture, public ::testing::WithParamInterface<BounceCase> {
protected:
    float NextRebound(engine::Rigidbody& ball) { return NextReboundHeight(ball, [this] { Steps(1); }); }
};

TEST_P(BounceTest, ReboundHeightIsCombinedRestitutionSquaredTimesDropHeight) {
    const BounceCase& c = GetParam();
    Ground(c.ground, c.groundMode);
    engine::Rigidbody& ball = Ball(Vec3(0, kDrop + kBallRadius, 0), std::make_shared<PhysicMaterial>(c.ball, 0.6f, 0.6f, c.ballMode, c.ballMode));
    const float expected = ExpectedRebound(c.combined, kDrop);
    EXPECT_NEAR(NextRebound(ball), expected, expected * 0.03f);
}

INSTANTIATE_TEST_SUITE_P(Combines, BounceTest, ::testing::ValuesIn(kBounces),
                         [](const ::testing::TestParamInfo<BounceCase>& info) { return std::string(info.param.name); });

TEST_F(BounceTest, ChangingTheSharedBouncinessChangesTheNextBounce) {
    Ground(1.0f, PhysicMaterialCombine::Multiply);
    auto material = std::make_shared<PhysicMaterial>(0.5f, 0.6f, 0.6f, PhysicMaterialCombine::Multiply, PhysicMaterialCombine::Multiply);
    engine::Rigidbody& ball = Ball(Vec3(0, kDrop + kBallRadius, 0), material);
    const float first = NextRebound(ball);
    EXPECT_NEAR(first, ExpectedRebound(0.5f, kDrop), ExpectedRebound(0.5f, kDrop) * 0.03f);
    material->SetBounciness(0.9f);
    // The fall from the first top undoes the integration's extra half step: it hits as if dropped from 0.25·kDrop.
    const float second = NextRebound(ball);
    EXPECT_NEAR(second, ExpectedRebound(0.9f, 0.25f * kDrop), ExpectedRebound(0.9f, 0.25f * kDrop) * 0.03f);
}

}  // namespace
}  // namespace physics_test
