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

// Each trigger shape, centred on the ball's line at x = 0 and met from x < 0: the first
// step with the ball touching the near side reports the enter, the first step with it
// clear of the far side the exit.
struct ShapeCase {
    const char* name;
    void (*add)(engine::GameObject& zone);
    float nearX, farX;  // where the shape's surface crosses the ball's line
};

const ShapeCase kShapes[] = {
    {"Sphere", [](engine::GameObject& z) { z.AddComponent<engine::SphereCollider>(0.5f).SetTrigger(true); }, -0.5f,
     0.5f},
    {"UprightCapsule",
     [](engine::GameObject& z) { z.AddComponent<engine::CapsuleCollider>(0.3f, 4.0f, 1).SetTrigger(true); }, -0.3f,
     0.3f},
    {"CapsuleAlongThePath",
     [](engine::GameObject& z) { z.AddComponent<engine::CapsuleCollider>(0.2f, 1.0f, 0).SetTrigger(true); }, -0.5f,
     0.5f},
    {"TurnedBox",
     [](engine::GameObject& z) {
         z.transform().SetEulerAngles({0, 90, 0});
         z.AddComponent<engine::BoxCollider>(Vec3(2, 2, 0.6f)).SetTrigger(true);
     },
     -0.3f, 0.3f},
    {"OffsetBox",
     [](engine::GameObject& z) {
         z.transform().SetPosition({-1, 1, 0});
         z.AddComponent<engine::BoxCollider>(Vec3(0.4f, 1, 1)).SetCenter({1, 0, 0});
         z.GetComponent<engine::BoxCollider>()->SetTrigger(true);
     },
     -0.2f, 0.2f},
};

class TriggerShapeTest : public PhysicsFixture, public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(TriggerShapeTest, BallGetsEnterAndExitAtTheStepsItMeetsAndClearsTheShape) {
    engine::GameObject& zone = tw.Object("Zone");
    zone.SetTag("Zone");
    zone.transform().SetPosition({0, 1, 0});
    GetParam().add(zone);
    auto& zoneLog = zone.AddComponent<ReportLog>(journal);
    constexpr float kStartX = -2;
    engine::Rigidbody& ball = Ball(Vec3(kStartX, 1, 0));
    ball.SetUseGravity(false);
    ball.SetVelocity(Vec3(kSpeed, 0, 0));
    Steps(250);
    EXPECT_EQ(journal, (std::vector<std::string>{"Zone:TriggerEnter:Ball", "Zone:TriggerExit:Ball"}));
    ASSERT_EQ(zoneLog.times.size(), 2u);
    const double step = kSpeed * kStep;
    // Within a step of the exact crossing (the step the ball lands on it may go either way).
    EXPECT_NEAR(zoneLog.times[0], std::ceil((GetParam().nearX - kBallRadius - kStartX) / step) * kStep, kStep * 1.01);
    EXPECT_NEAR(zoneLog.times[1], std::ceil((GetParam().farX + kBallRadius - kStartX) / step) * kStep, kStep * 1.01);
}

INSTANTIATE_TEST_SUITE_P(Shapes, TriggerShapeTest, ::testing::ValuesIn(kShapes),
                         [](const ::testing::TestParamInfo<ShapeCase>& info) { return std::string(info.param.name); });

TEST_F(TriggerTest, BodyOfSeveralCollidersReportsEachPartAsItCrosses) {
    ball->gameObject().SetActive(false);
    engine::GameObject& pair = tw.Object("Pair");
    pair.transform().SetPosition(Vec3(0, 1, 3));
    auto& body = pair.AddComponent<engine::Rigidbody>();
    body.SetUseGravity(false);
    for (float z : {0.1f, -0.1f}) {
        engine::GameObject& part = tw.Object(z > 0 ? "Front" : "Back", &pair);
        part.SetTag(part.name());
        part.transform().SetLocalPosition({0, 0, z});
        part.AddComponent<engine::SphereCollider>(0.05f);
    }
    body.SetVelocity(Vec3(0, 0, 2));
    Steps(150);
    std::vector<std::string> zoneSide;
    for (const std::string& line : journal)
        if (line.rfind("Boundary:", 0) == 0) zoneSide.push_back(line);
    EXPECT_EQ(zoneSide, (std::vector<std::string>{"Boundary:TriggerEnter:Front", "Boundary:TriggerEnter:Back",
                                                  "Boundary:TriggerExit:Front", "Boundary:TriggerExit:Back"}));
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
