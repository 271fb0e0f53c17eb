// The batting moment end to end: a ball dropped on the pitch bounces to the height its
// materials give, is struck at the top of the bounce toward the boundary, crosses the
// boundary volume in the air and lands beyond it.
#include <cmath>

#include "tests/engine/physics/PhysicsFixture.h"

namespace physics_test {
namespace {
using engine::PhysicMaterial;
using engine::PhysicMaterialCombine;
using engine::Vec3;

class DropAndStrike : public PhysicsFixture {};

TEST_F(DropAndStrike, BallBouncesIsStruckAndCrossesTheBoundaryInOrder) {
    const float e = 0.6f * 0.5f;  // ball 0.6 on pitch 0.5, multiplied
    engine::GameObject& pitch = Ground(0.5f, PhysicMaterialCombine::Multiply);
    pitch.SetTag("Pitch");
    engine::GameObject& boundary = Box("Boundary", Vec3(0, 5, 21), Vec3(60, 10, 2), true);
    boundary.AddComponent<ReportLog>(journal);
    auto ballMaterial = std::make_shared<PhysicMaterial>(0.6f, 0.4f, 0.4f, PhysicMaterialCombine::Multiply, PhysicMaterialCombine::Multiply);
    engine::Rigidbody& ball = Ball(Vec3(0, 2 + kBallRadius, 0), ballMaterial);
    ReportLog& ballLog = ball.gameObject().AddComponent<ReportLog>(journal);
    const int baseline = physics().SimulatedObjectCount() - 1;

    // Drop and rebound to the top.
    int guard = 0;
    while (ball.velocity().y <= 0 && ++guard < 500) Steps(1);
    float top = 0;
    while (ball.velocity().y > 0 && ++guard < 500) {
        Steps(1);
        top = std::max(top, ball.position().y - kBallRadius);
    }
    const float up = e * std::sqrt(2 * 9.81f * 2.0f);
    const float expectedTop = up * up / (2 * 9.81f) + up * kStep / 2;  // semi-implicit rise at 50 Hz
    EXPECT_NEAR(top, expectedTop, expectedTop * 0.03f);

    // Strike: 5 m/s up, 25 m/s toward the boundary.
    ball.AddForce(kBallMass * Vec3(0, 5, 25), engine::ForceMode::Impulse);
    guard = 0;
    while (journal.size() < 7 && ++guard < 500) Steps(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"Ball:CollisionEnter:Pitch", "Ball:CollisionExit:Pitch", "Boundary:TriggerEnter:Ball",
                                                 "Ball:TriggerEnter:Boundary", "Boundary:TriggerExit:Ball", "Ball:TriggerExit:Boundary",
                                                 "Ball:CollisionEnter:Pitch"}));
    // It landed beyond the boundary and bounced up with the pitch's share of its speed.
    EXPECT_GT(ball.position().z, 22);
    const float landing = ballLog.lastEnter.relativeVelocity.y;
    EXPECT_GT(landing, 5);
    EXPECT_NEAR(ball.velocity().y, e * landing, e * landing * 0.08f);

    tw.world.Destroy(ball.gameObject());
    tw.Frames(1, 0);
    EXPECT_EQ(physics().SimulatedObjectCount(), baseline);
}

}  // namespace
}  // namespace physics_test
