// Trigger volumes report exactly one enter and one exit, at the step the shapes start and
// stop overlapping, to both sides; and an exit when the collider inside goes away.
#include "tests/engine/physics/PhysicsFixture.h"

namespace physics_test {
namespace {
using engine::Vec3;

constexpr float kSpeed = 1.0f;  // m/s: 2 cm a step
constexpr float kStartZ = 3.0f;
// Boundary volume spans z 4.75..5.25.
constexpr float kNear = 4.75f, kFar = 5.25f;

class TriggerTest : public PhysicsFixture {
protected:
    void SetUp() override {
        boundary = &Box("Boundary", Vec3(0, 1, 5), Vec3(2, 2, kFar - kNear), true);
        boundaryLog = &boundary->AddComponent<ReportLog>(journal);
        ball = &Ball(Vec3(0, 1, kStartZ));
        ball->SetUseGravity(false);
        ball->SetVelocity(Vec3(0, 0, kSpeed));
        ballLog = &ball->gameObject().AddComponent<ReportLog>(journal);
    }
    // Steps until the first report, at most n steps.
    void StepsUntilReport(int n) {
        for (int i = 0; i < n && journal.empty(); ++i) Steps(1);
    }

    engine::GameObject* boundary = nullptr;
    ReportLog* boundaryLog = nullptr;
    engine::Rigidbody* ball = nullptr;
    ReportLog* ballLog = nullptr;
};

TEST_F(TriggerTest, BallPassingThroughGetsOneEnterAndOneExitAtTheExactSteps) {
    Steps(200);
    EXPECT_EQ(journal, (std::vector<std::string>{"Boundary:TriggerEnter:Ball", "Ball:TriggerEnter:Boundary",
                                                 "Boundary:TriggerExit:Ball", "Ball:TriggerExit:Boundary"}));
    // First step with the ball's front past the near face, first with its back past the far face.
    const int enterStep = static_cast<int>(std::ceil((kNear - kBallRadius - kStartZ) / (kSpeed * kStep)));
    const int exitStep = static_cast<int>(std::ceil((kFar + kBallRadius - kStartZ) / (kSpeed * kStep)));
    ASSERT_EQ(boundaryLog->times.size(), 2u);
    EXPECT_NEAR(boundaryLog->times[0], enterStep * kStep, 1e-4);
    EXPECT_NEAR(boundaryLog->times[1], exitStep * kStep, 1e-4);
    EXPECT_EQ(ballLog->times, boundaryLog->times);
}

struct GoneCase {
    const char* name;
    void (*leave)(engine::GameObject& ball);
    int objectsGone;  // from the simulation; a body without colliders stays, touching nothing
};

const GoneCase kGone[] = {
    {"ColliderDisabled", [](engine::GameObject& b) { b.GetComponent<engine::SphereCollider>()->SetEnabled(false); }, 0},
    {"ObjectDeactivated", [](engine::GameObject& b) { b.SetActive(false); }, 1},
    {"ObjectDestroyed", [](engine::GameObject& b) { b.world().Destroy(b); }, 1},
};

class TriggerGoneTest : public TriggerTest, public ::testing::WithParamInterface<GoneCase> {};

TEST_P(TriggerGoneTest, ColliderLeavingFromInsideTheVolumeGivesTheVolumeOneExit) {
    StepsUntilReport(200);
    ASSERT_EQ(journal.size(), 2u);
    const int objectsInside = physics().SimulatedObjectCount();
    journal.clear();
    GetParam().leave(ball->gameObject());
    tw.Frames(1, 0);  // the end of a frame, where destruction happens
    EXPECT_EQ(journal, std::vector<std::string>{"Boundary:TriggerExit:Ball"});
    EXPECT_EQ(physics().SimulatedObjectCount(), objectsInside - GetParam().objectsGone);
    Steps(100);
    EXPECT_EQ(journal.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Ways, TriggerGoneTest, ::testing::ValuesIn(kGone),
                         [](const ::testing::TestParamInfo<GoneCase>& info) { return std::string(info.param.name); });

TEST_F(TriggerTest, ObjectDeactivatedInsideAReportGetsNoFurtherReports) {
    boundaryLog->onTriggerEnter = [](engine::Collider& other) { other.gameObject().SetActive(false); };
    Steps(200);
    EXPECT_EQ(journal, (std::vector<std::string>{"Boundary:TriggerEnter:Ball", "Boundary:TriggerExit:Ball"}));
    // Back inside the volume, it enters afresh.
    ball->gameObject().SetActive(true);
    boundaryLog->onTriggerEnter = nullptr;
    ball->transform().SetPosition(Vec3(0, 1, 5));
    Steps(1);
    EXPECT_EQ(journal.back(), "Ball:TriggerEnter:Boundary");
}

TEST_F(TriggerTest, ObjectDestroyedOrRetaggedInsideAReportIsSafe) {
    const int baseline = physics().SimulatedObjectCount();
    boundaryLog->onTriggerEnter = [](engine::Collider& other) {
        other.gameObject().SetTag("Scored");
        other.world().Destroy(other.gameObject());
    };
    Steps(200);
    EXPECT_EQ(journal, (std::vector<std::string>{"Boundary:TriggerEnter:Ball", "Boundary:TriggerExit:Scored"}));
    EXPECT_EQ(physics().SimulatedObjectCount(), baseline - 1);
    EXPECT_EQ(tw.world.Find("Ball"), nullptr);
}

TEST_F(TriggerTest, SceneryOverlappingAVolumeReportsNothing) {
    ball->gameObject().SetActive(false);
    Box("Wall", Vec3(0, 1, 5), Vec3(1), false).AddComponent<ReportLog>(journal);
    Steps(10);
    EXPECT_TRUE(journal.empty());
}

}  // namespace
}  // namespace physics_test
