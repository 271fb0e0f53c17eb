// Contact reports: one enter when bodies meet, one exit when they part, with the data
// seen from each side.
#include "tests/engine/physics/PhysicsFixture.h"

namespace physics_test {
namespace {
using engine::Vec3;

class ContactReportTest : public PhysicsFixture {
protected:
    void SetUp() override {
        ground = &Ground(0.5f);
        groundLog = &ground->AddComponent<ReportLog>(journal);
        // The ball's bottom starts exactly 1 m above the ground, which the impact speed below
        // relies on.
        ball = &Ball(Vec3(0, 1 + kBallRadius, 0), std::make_shared<engine::PhysicMaterial>(0.5f, 0.6f, 0.6f));
        ballLog = &ball->gameObject().AddComponent<ReportLog>(journal);
    }
    // The world owns these objects; the pointers hold only while they have not been destroyed.
    engine::GameObject* ground = nullptr;
    ReportLog* groundLog = nullptr;
    engine::Rigidbody* ball = nullptr;
    ReportLog* ballLog = nullptr;
};

TEST_F(ContactReportTest, BounceGivesEnterThenExitWithNormalAndImpactSpeedPerSide) {
    int guard = 0;
    while (journal.size() < 4 && ++guard < 200) Steps(1);
    // Has to stop the test, since the range below reads four entries. The loop ends as soon as
    // they exist, so lastEnter still describes the first bounce.
    ASSERT_GE(journal.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(journal.begin(), journal.begin() + 4),
              (std::vector<std::string>{"Ground:CollisionEnter:Ball", "Ball:CollisionEnter:Ground", "Ground:CollisionExit:Ball",
                                        "Ball:CollisionExit:Ground"}));
    // Falling 1 m gives sqrt(2 · 9.81 · 1), about 4.43 m/s. The 5% margin allows for the fall
    // being computed in steps.
    const float impact = std::sqrt(2 * 9.81f * 1.0f);
    const engine::Collision& onBall = ballLog->lastEnter;
    EXPECT_EQ(onBall.gameObject.get(), ground);
    EXPECT_NEAR(onBall.normal.y, 1, 1e-4f);
    // The velocity is the other body's minus the receiver's: 0 - (-4.43) is positive for the ball,
    // and the ground sees the opposite sign. The normal points toward the receiver.
    EXPECT_NEAR(onBall.relativeVelocity.y, impact, impact * 0.05f);
    EXPECT_NEAR(onBall.point.y, 0, 0.01f);
    const engine::Collision& onGround = groundLog->lastEnter;
    EXPECT_EQ(onGround.gameObject.get(), &ball->gameObject());
    EXPECT_NEAR(onGround.normal.y, -1, 1e-4f);
    EXPECT_NEAR(onGround.relativeVelocity.y, -impact, impact * 0.05f);
    // The ball left the ground with half its impact speed.
    EXPECT_GT(ball->velocity().y, 0);
}

TEST_F(ContactReportTest, ObjectDeactivatedInAReportGetsNoMoreAndTheOtherSideSeesItLeave) {
    // The ground is told first, so the ball is switched off before its own enter report is due.
    // That report is dropped, while the ground still gets its exit.
    groundLog->onCollisionEnter = [](const engine::Collision& c) { c.gameObject->SetActive(false); };
    Steps(100);
    EXPECT_EQ(journal, (std::vector<std::string>{"Ground:CollisionEnter:Ball", "Ground:CollisionExit:Ball"}));
}

TEST_F(ContactReportTest, RestingBallStaysInContactWithoutFurtherReports) {
    Steps(300);  // bounces die out
    ASSERT_FALSE(journal.empty());
    EXPECT_EQ(journal.back(), "Ball:CollisionEnter:Ground");
    // Cleared once the ball is at rest, so any entry after this would be a repeated report for a
    // contact that never ended.
    journal.clear();
    Steps(300);
    EXPECT_TRUE(journal.empty());
}

}  // namespace
}  // namespace physics_test
