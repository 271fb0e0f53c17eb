// With precise timing a swing is graded where the ball was at the input's moment plus
// the swing's lead, so one input time gives one grade at any frame rate.
#include <gtest/gtest.h>

#include "engine/core/Templates.h"
#include "tests/game/gameplay/GameplayFixture.h"

namespace {

using testing_support::GameplayFixture;

constexpr float kSpeed = 17.5f;  // m/s down the pitch, no drag and no gravity
constexpr float kStartZ = 1.0f;
constexpr float kPointZ = -9.0f;

// The grade of an input at `inputAt` seconds after the ball's release, at `fps`.
ShotGrade GradeAt(double inputAfterRelease, float fps) {
    GameplayFixture f;
    f.prefs.SetInt(PrefKeys::PreciseTiming, 1);
    engine::GameObject& point = f.Object("Point");
    point.transform().SetPosition({0, 0.5f, kPointZ});
    f.detector->distanceDetectorPoint = point;
    engine::GameObject* ball = engine::Templates::Instantiate(f.world, "Ball", {0, 0.5f, kStartZ}, engine::kIdentity);
    auto* body = ball->GetComponent<engine::Rigidbody>();
    body->SetUseGravity(false);
    body->SetDrag(0);
    body->SetVelocity({0, 0, -kSpeed});
    f.game->ballClone = ball;
    const double release = f.world.clock().fixedTime();
    Constants::isFindDistance = true;
    f.detector->enteredAt = release;
    const double input = release + inputAfterRelease;
    const float frame = 1.0f / fps;
    while (f.world.clock().time() < input) f.Frames(1, frame);
    f.game->swingStartedAt = input;  // what letting go of the joystick at that moment records
    // The strike event comes in whichever frame the swing's animation reaches it.
    while (f.world.clock().time() < input + f.game->swingLead) f.Frames(1, frame);
    const GameManager::StrikeReading reading = f.game->ReadStrike();
    return GameManager::Grade(reading.d, reading.inZone);
}

// The input time that strikes the ball `d` metres before the measuring point.
double InputFor(float d, float lead) { return (kStartZ - (kPointZ + d)) / kSpeed - lead; }

TEST(PreciseTiming, OneInputTimeGradesTheSameAt30_60And144Fps) {
    struct Edge {
        float d;  // a grade threshold, metres
        ShotGrade farther, nearer;
    };
    const Edge edges[] = {{3.5f, ShotGrade::TooEarly, ShotGrade::Okay},
                          {2.8f, ShotGrade::Okay, ShotGrade::Good},
                          {2.0f, ShotGrade::Good, ShotGrade::Perfect},
                          {1.0f, ShotGrade::Perfect, ShotGrade::Late}};
    const float lead = 0.15f;
    for (const Edge& e : edges)
        for (float fps : {30.0f, 60.0f, 144.0f}) {
            // One millisecond either side of the threshold is 1.75 cm of the ball's flight.
            EXPECT_EQ(GradeAt(InputFor(e.d, lead) - 0.001, fps), e.farther) << e.d << " m at " << fps << " fps";
            EXPECT_EQ(GradeAt(InputFor(e.d, lead) + 0.001, fps), e.nearer) << e.d << " m at " << fps << " fps";
        }
}

// Off, the swing is graded by the distance the zone measured last, as it always was.
TEST(PreciseTiming, OffGradesTheLastMeasuredDistance) {
    GameplayFixture f;
    Constants::isFindDistance = true;
    f.detector->distance = 2.5f;
    f.game->swingStartedAt = f.world.clock().time();
    const GameManager::StrikeReading reading = f.game->ReadStrike();
    EXPECT_EQ(reading.d, 2.5f);
    EXPECT_TRUE(reading.inZone);
}

}  // namespace
