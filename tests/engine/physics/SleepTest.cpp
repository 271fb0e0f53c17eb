// Bodies left still fall asleep, and nothing that should reach them is lost while they
// sleep: a ball hitting one wakes it, moving a sleeping kinematic body by its transform
// wakes it and carries it into triggers, and still triggers keep their reports.
#include "tests/engine/physics/PhysicsFixture.h"

namespace physics_test {
namespace {
using engine::Vec3;

constexpr int kSleepSteps = 150;  // 3 s: bodies fall asleep after 2 s at rest

class SleepTest : public PhysicsFixture {
protected:
    engine::Rigidbody& Crate(const Vec3& at, bool kinematic) {
        engine::GameObject& o = Box(kinematic ? "Stump" : "Crate", at, Vec3(0.4f));
        auto& rb = o.AddComponent<engine::Rigidbody>();
        rb.SetMass(2);
        rb.SetKinematic(kinematic);
        o.AddComponent<ReportLog>(journal);
        return rb;
    }
};

TEST_F(SleepTest, RestingBodyWakesWhenABallHitsIt) {
    Ground();
    engine::Rigidbody& crate = Crate(Vec3(0, 0.2f, 0), false);
    Steps(kSleepSteps);
    ASSERT_TRUE(crate.IsSleeping());
    const Vec3 rest = crate.transform().position();

    engine::Rigidbody& ball = Ball(Vec3(-3, 0.2f, 0));
    ball.SetUseGravity(false);
    ball.SetMass(1.5f);
    ball.SetVelocity(Vec3(15, 0, 0));
    Steps(20);
    EXPECT_FALSE(crate.IsSleeping());
    EXPECT_GT(crate.transform().position().x, rest.x + 0.05f);
    EXPECT_NE(std::find(journal.begin(), journal.end(), "Crate:CollisionEnter:Ball"), journal.end());
}

TEST_F(SleepTest, SleepingKinematicBodyStillStopsABall) {
    engine::Rigidbody& stump = Crate(Vec3(0, 1, 0), true);
    Steps(kSleepSteps);
    ASSERT_TRUE(stump.IsSleeping());

    engine::Rigidbody& ball = Ball(Vec3(-2, 1, 0));
    ball.SetUseGravity(false);
    ball.SetVelocity(Vec3(10, 0, 0));
    Steps(30);
    EXPECT_LE(ball.velocity().x, 0.01f);
    EXPECT_LT(ball.transform().position().x, -0.2f) << "the ball went through a sleeping kinematic body";
    EXPECT_NE(std::find(journal.begin(), journal.end(), "Stump:CollisionEnter:Ball"), journal.end());
}

TEST_F(SleepTest, SleepingKinematicBodyMovedByItsTransformWakesAndPushes) {
    Ground();
    engine::Rigidbody& stump = Crate(Vec3(0, 0.2f, 0), true);
    engine::Rigidbody& crate = Crate(Vec3(1, 0.2f, 0), false);
    Steps(kSleepSteps);
    ASSERT_TRUE(stump.IsSleeping());
    ASSERT_TRUE(crate.IsSleeping());

    // Slid along by its transform, as a wicket is put back.
    for (int i = 1; i <= 40; ++i) {
        stump.transform().SetPosition(Vec3(0.025f * static_cast<float>(i), 0.2f, 0));
        Steps(1);
    }
    EXPECT_FALSE(crate.IsSleeping());
    EXPECT_GT(crate.transform().position().x, 1.3f);
}

TEST_F(SleepTest, SleepingBodyTeleportedIntoAStillTriggerEntersAndLeaves) {
    Box("Zone", Vec3(5, 0.2f, 0), Vec3(1), true).AddComponent<ReportLog>(journal);
    Ground();
    engine::Rigidbody& crate = Crate(Vec3(0, 0.2f, 0), false);
    Steps(kSleepSteps);
    ASSERT_TRUE(crate.IsSleeping());
    journal.clear();  // it landed on the ground

    crate.transform().SetPosition(Vec3(5, 0.2f, 0));
    Steps(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"Zone:TriggerEnter:Crate", "Crate:TriggerEnter:Zone"}));
    // Asleep again inside: the overlap holds without a fresh report.
    Steps(kSleepSteps);
    ASSERT_TRUE(crate.IsSleeping());
    EXPECT_EQ(journal.size(), 2u);

    journal.clear();
    crate.transform().SetPosition(Vec3(0, 0.2f, 0));
    Steps(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"Zone:TriggerExit:Crate", "Crate:TriggerExit:Zone"}));
}

}  // namespace
}  // namespace physics_test
