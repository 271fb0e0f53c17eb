// A fast small ball bounces off thin bodies instead of passing through them in one step.
#include "tests/engine/physics/PhysicsFixture.h"

namespace physics_test {
namespace {
using engine::Vec3;

struct TargetCase {
    const char* name;
    bool capsule;  // a round stump, else a box
    Vec3 size;     // box edges; capsule: (radius, height, -)
};

const TargetCase kTargets[] = {
    {"BatBlade", false, Vec3(0.11f, 0.85f, 0.04f)},
    {"SquareStump", false, Vec3(0.038f, 0.71f, 0.038f)},
    {"RoundStump", true, Vec3(0.019f, 0.71f, 0)},
};

class TunnellingTest : public PhysicsFixture, public ::testing::WithParamInterface<TargetCase> {};

TEST_P(TunnellingTest, BallAtFortyMetresPerSecondBouncesBack) {
    const TargetCase& c = GetParam();
    engine::GameObject& target = tw.Object("Target");
    target.SetTag("Target");
    target.transform().SetPosition(Vec3(0, 1, 0));
    auto material = std::make_shared<engine::PhysicMaterial>(0.8f, 0.3f, 0.3f);
    if (c.capsule)
        target.AddComponent<engine::CapsuleCollider>(c.size.x, c.size.y).SetSharedMaterial(material);
    else
        target.AddComponent<engine::BoxCollider>(c.size).SetSharedMaterial(material);

    // 1.3 m away: the ball covers 0.8 m a step, twenty times the target's thickness.
    engine::Rigidbody& ball = Ball(Vec3(0, 1, -1.3f), material);
    ball.SetUseGravity(false);
    ball.SetVelocity(Vec3(0, 0, 40));
    int guard = 0;
    while (ball.velocity().z > 0 && ++guard < 20) Steps(1);
    Steps(2);
    EXPECT_LT(ball.velocity().z, -10.0f) << "the ball did not bounce back";
    EXPECT_LT(ball.position().z, 0.0f) << "the ball ended up behind the target";
}

INSTANTIATE_TEST_SUITE_P(Targets, TunnellingTest, ::testing::ValuesIn(kTargets),
                         [](const ::testing::TestParamInfo<TargetCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace physics_test
