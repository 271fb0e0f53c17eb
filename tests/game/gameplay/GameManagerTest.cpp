/*
 * Checks the path of a ball through GameManager: bowled, graded when the player swings, given its
 * forces and commentary, and struck a moment later. The shot is deferred after the grade, so cases
 * run time on before they look for it in the event trace. The manager keeps two references to the
 * ball: ballClone is let go after a swing, while ballCloneToDestroy still holds the ball in
 * flight. Forces, commentary indices and the swing state are partly static, so cases set them
 * before each call. A last case covers the change of stadium.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/core/Random.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/render/Environment.h"
#include "tests/game/gameplay/GameplayFixture.h"

namespace {

using testing_support::GameplayFixture;

struct GradeCase {
    float d;
    bool f;
    ShotGrade grade;
};

TEST(ShotGrading, DistanceBandsAndTheirBoundaries) {
    const GradeCase cases[] = {
        {5.0f, true, ShotGrade::TooEarly},  {3.5f, true, ShotGrade::TooEarly}, {3.49f, true, ShotGrade::Okay},
        {2.8f, true, ShotGrade::Okay},      {2.79f, true, ShotGrade::Good},    {2.0f, true, ShotGrade::Good},
        {1.99f, true, ShotGrade::Perfect},  {1.0f, true, ShotGrade::Perfect},  {0.99f, true, ShotGrade::Late},
        {0.01f, true, ShotGrade::Late},     {0.0f, true, ShotGrade::TooEarly}, {1.5f, false, ShotGrade::TooEarly},
        {0.5f, false, ShotGrade::TooEarly},
    };
    for (const GradeCase& c : cases) EXPECT_EQ(GameManager::Grade(c.d, c.f), c.grade) << "d=" << c.d << " f=" << c.f;
}

TEST(ShotGrading, TapOutsideTheZoneWithABallInFlightIsTooEarlyAndForgetsTheDistance) {
    GameplayFixture t;
    t.game->BallBowling();
    Constants::isFindDistance = false;
    // 1.5 would grade as perfect inside the zone, so a TOO EARLY here shows that the zone flag
    // outweighs a leftover distance. Afterwards the distance goes back to 100, far into the
    // too-early band, so it cannot flatter the next swing.
    t.detector->distance = 1.5f;
    t.game->ShotTheBall();
    ASSERT_EQ(t.Events("grade").size(), 1u);
    EXPECT_EQ(t.Events("grade")[0]["grade"], "TOO EARLY");
    t.Seconds(0.1);
    EXPECT_FLOAT_EQ(t.detector->distance, 100);
    EXPECT_FALSE(t.game->ballClone);
    EXPECT_TRUE(t.game->ballCloneToDestroy);  // the ball flies on untouched
    EXPECT_TRUE(t.Events("shot").empty());
}

// Once the ball has gone by the batsman a swing can only be late, however far it has
// gone and whether the measuring zone still has it or not; before it arrives a swing is
// early. The same with the swing timed at its input (precise timing) as without.
TEST(ShotGrading, ASwingAfterTheBallHasGoneByIsTooLate) {
    struct Case {
        const char* where;
        float z;   // the ball's place down the pitch; the measuring point is at -9
        float vz;  // m/s
        bool inZone;
        const char* grade;
    };
    // Distance alone cannot settle these. The ball at -7.5 is 1.5 m short of the point at -9 and
    // perfect; the one at -10.05 is 1.05 m away, also within the perfect band, but on the far side
    // and so late. The last row has no speed at all, so its place must be enough to tell that it
    // has gone by.
    const Case cases[] = {
        {"on its way, short of the zone", 0, -17, false, "TOO EARLY"},
        {"in the perfect window", -7.5f, -1, true, "PERFECT"},
        {"just past the point, still in the zone", -10.05f, -1, true, "TOO LATE"},
        {"gone by into the missed-ball zone", -11.5f, -17, false, "TOO LATE"},
        {"far behind, still rolling", -40, -5, false, "TOO LATE"},
        {"at rest behind the keeper", -30, 0, false, "TOO LATE"},
    };
    for (bool precise : {false, true})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.where) + (precise ? ", precise timing" : ""));
            GameplayFixture t;
            if (precise) t.prefs.SetInt(PrefKeys::PreciseTiming, 1);
            engine::GameObject& point = t.Object("Point");
            point.transform().SetPosition({0, 0.5f, -9});
            t.detector->distanceDetectorPoint = point;
            // Made from the template instead of bowled, so that place and speed are the case's
            // own. Without gravity and drag it keeps to its line during the two frames before the
            // swing.
            engine::GameObject* ball =
                engine::Templates::Instantiate(t.world, "Ball", {0, 0.5f, c.z}, engine::kIdentity);
            auto* body = ball->GetComponent<engine::Rigidbody>();
            body->SetUseGravity(false);
            body->SetDrag(0);
            body->SetVelocity({0, 0, c.vz});
            t.game->ballClone = t.game->ballCloneToDestroy = ball;
            Constants::isFindDistance = c.inZone;
            // Goes together with isFindDistance: a time of 0 for a ball that is in the zone, -1
            // for one that is not.
            t.detector->enteredAt = c.inZone ? 0 : -1;
            t.Frames(2);
            t.game->ShotTheBall();
            const auto grades = t.Events("grade");
            ASSERT_EQ(grades.size(), 1u);
            EXPECT_EQ(grades[0]["grade"].get<std::string>(), c.grade);
            t.Seconds(0.1);
            // A missed swing leaves the ball to fly on: no shot either way but the timed one.
            EXPECT_EQ(t.Events("shot").size(), std::string(c.grade) == "PERFECT" ? 1u : 0u);
        }
}

TEST(ShotGrading, TapWithNoBallOnlySwipes) {
    GameplayFixture t;
    t.game->ShotTheBall();
    EXPECT_TRUE(t.Events("grade").empty());
    t.Seconds(0.2);
    EXPECT_TRUE(t.Events("shot").empty());
}

// One row of the force table. Where the lowest and highest value are equal the force is fixed;
// otherwise it may fall anywhere between them.
struct ForceCase {
    const char* grade;
    float band;
    bool loft;
    int forwardMin, forwardMax;  // inclusive
    int upMin, upMax;
    const char* clip;       // expected commentary, "" for none
    int six, four, missed;  // indices afterwards, all starting at 1
};

TEST(ShotForces, EachGradeBandAndLoftPicksItsForcesClipAndIndex) {
    // Loft overrides both grade and band: the two lofted rows get 550 and 400 and play a six clip
    // without moving its index. On the ground the index usually steps past the clip just played,
    // so Perfect at band 1.0 plays shot_six1 and leaves six at 2. Band 0.6 differs by grade: Good
    // and Ok both play simpleshot1, but only Good moves missed on. The two lowest bands keep the
    // forces they came with and stay silent.
    const ForceCase cases[] = {
        {"Perfect", 1.0f, true, 550, 550, 400, 400, "shot_six1", 1, 1, 1},
        {"Ok", 0.6f, true, 550, 550, 400, 400, "shot_six1", 1, 1, 1},
        {"Perfect", 1.0f, false, 650, 689, 250, 329, "shot_six1", 2, 1, 1},
        {"Good", 1.0f, false, 650, 659, 160, 189, "shot_four1", 1, 2, 1},
        {"Ok", 1.0f, false, 430, 439, 200, 219, "missed_ball1", 1, 1, 2},
        {"Perfect", 0.8f, false, 580, 589, 80, 109, "shot_four1", 1, 2, 1},
        {"Good", 0.8f, false, 620, 629, 140, 159, "shot_four1", 1, 2, 1},
        {"Ok", 0.8f, false, 470, 499, 170, 184, "missed_ball1", 1, 1, 2},
        {"Perfect", 0.6f, false, 550, 550, 80, 109, "shot_four1", 1, 2, 1},
        {"Good", 0.6f, false, 360, 369, 170, 184, "simpleshot1", 1, 1, 2},
        {"Ok", 0.6f, false, 470, 499, 170, 184, "simpleshot1", 1, 1, 1},
        {"Perfect", 0.4f, false, 350, 350, 60, 60, "", 1, 1, 1},
        {"Good", 0.2f, false, 300, 300, 20, 20, "", 1, 1, 1},
    };
    for (const ForceCase& c : cases) {
        GameplayFixture t;
        // The indices are static and PlayShotSound advances them, so without this each row would
        // start from where the last one ended.
        GameManager::six = GameManager::four = GameManager::missed = 1;
        // The joystick's last band: the two lowest set their forces as they are chosen.
        t.direction->forwardForce = c.band == 0.4f ? 350 : 300;
        t.direction->upForce = c.band == 0.4f ? 60 : 20;
        Constants::shortNumber = c.band;
        Constants::loftPower = c.loft ? 400 : 0;
        t.game->shotIndicationForCommentary = c.grade;
        t.game->PlayShotSound();
        SCOPED_TRACE(std::string(c.grade) + " band " + std::to_string(c.band) + (c.loft ? " loft" : ""));
        EXPECT_GE(t.direction->forwardForce, c.forwardMin);
        EXPECT_LE(t.direction->forwardForce, c.forwardMax);
        EXPECT_GE(t.direction->upForce, c.upMin);
        EXPECT_LE(t.direction->upForce, c.upMax);
        const auto ids = t.CommentaryIds();
        if (*c.clip) {
            ASSERT_EQ(ids.size(), 1u);
            EXPECT_EQ(ids[0], c.clip);
        } else {
            EXPECT_TRUE(ids.empty());
        }
        EXPECT_EQ(GameManager::six, c.six);
        EXPECT_EQ(GameManager::four, c.four);
        EXPECT_EQ(GameManager::missed, c.missed);
        // Also static: a loft left behind would turn later ground shots into lofted ones.
        Constants::loftPower = 0;
    }
}

TEST(ShotForces, IndicesWrapAfterTheirLastClip) {
    GameplayFixture t;
    // The clip is played with the index as it stands and the index moves afterwards. From 3 the
    // six clip is shot_six3 and the next index is 1; from 4 the missed clip is missed_ball4, again
    // followed by 1.
    GameManager::six = 3;
    GameManager::missed = 4;
    Constants::shortNumber = 1;
    t.game->shotIndicationForCommentary = "Perfect";
    t.game->PlayShotSound();
    t.game->shotIndicationForCommentary = "Ok";
    t.game->PlayShotSound();
    EXPECT_EQ(GameManager::six, 1);
    EXPECT_EQ(GameManager::missed, 1);
    EXPECT_EQ(t.CommentaryIds(), (std::vector<std::string>{"shot_six3", "missed_ball4"}));
}

TEST(Delivery, ImpulseAimsAtThePitchingPointWithTheFixedLift) {
    GameplayFixture t;
    engine::Random::Seed(3);
    t.game->BallBowling();
    engine::GameObject* ball = t.game->ballClone.get();
    ASSERT_NE(ball, nullptr);
    EXPECT_EQ(Constants::ballNumber, 1);
    EXPECT_EQ(Constants::ballCountForOverAd, 1);
    t.Frames(1);
    auto* body = ball->GetComponent<engine::Rigidbody>();
    const engine::Vec3 v = body->velocity();
    // k (P - B) / m horizontally: straight down the pitch, from z = 8 to z = -10.
    EXPECT_NEAR(v.x, 0, 1e-3);
    // The horizontal impulse is k times the 18 m between release and pitching point, divided by
    // the mass. Travel is towards negative z, hence the minus sign. With k at 1.2 the speed down
    // the pitch would be 21.6 divided by the mass; the upper limit of 1.201 leaves room for
    // rounding.
    const float k = -v.z * body->mass() / 18.0f;
    EXPECT_GE(k, 1.14f);
    EXPECT_LE(k, 1.201f);
    EXPECT_EQ(t.Events("delivery").back()["ball"], 1);
}

TEST(StruckBall, DeferredShotOnADestroyedBallDoesNothing) {
    GameplayFixture t;
    t.game->BallBowling();
    Constants::isFindDistance = true;
    t.detector->distance = 1.5f;
    Constants::shortNumber = 1;
    t.game->ShotTheBall();  // perfect, struck 0.05 s later
    // Falls between the swing and its deferred strike, so the strike comes due with no ball left.
    // It must neither record a shot nor mark the ball as played.
    t.game->DestroyCurrentBall();
    t.Seconds(0.2);
    EXPECT_TRUE(t.Events("shot").empty());
    EXPECT_FALSE(Constants::isBallPlayed);
    t.game->DestroyCurrentBall();  // a second destroy is harmless
    t.Frames(2);
}

TEST(StruckBall, PerfectShotRelaunchesFromTheBatAlongTheAim) {
    GameplayFixture t;
    t.game->BallBowling();
    Constants::isFindDistance = true;
    t.detector->distance = 1.5f;
    Constants::shortNumber = 1;
    Constants::directionAngleForShot = 30;
    t.game->ShotTheBall();
    // Longer than the 0.05 s between swing and strike, so the shot has been made by the time the
    // trace is read.
    t.Seconds(0.1);
    const auto shots = t.Events("shot");
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0]["band"], 1.0);
    EXPECT_FALSE(t.game->ballClone);
    EXPECT_TRUE(Constants::isBallPlayed);
    // The struck ball is reached through this reference, since ballClone has been let go and a
    // further swing has nothing to hit.
    engine::GameObject* ball = t.game->ballCloneToDestroy.get();
    ASSERT_NE(ball, nullptr);
    const engine::Vec3 v = ball->GetComponent<engine::Rigidbody>()->velocity();
    EXPECT_GT(v.y, 0);
    // Yawed 30 degrees from +z towards +x.
    EXPECT_NEAR(std::atan2(v.x, v.z) * 180 / 3.14159265f, 30, 1.0f);
    EXPECT_TRUE(ball->transform().GetChild(0).gameObject().activeSelf());
}

TEST(Environments, CycleThroughEveryStadiumInTurn) {
    GameplayFixture t;
    auto& sky = t.Object("Sky").AddComponent<engine::Environment>();
    t.game->sky = sky;
    for (int i = 0; i < 4; ++i) {
        t.game->environements.push_back(t.Object("Stadium " + std::to_string(i)));
        engine::EnvironmentSettings s;
        // Gives every sky its own intensity, 0.1 to 0.4, so the value found later tells which sky
        // was applied and that it belongs to the stadium on show.
        s.sunIntensity = 0.1f * static_cast<float>(i + 1);
        t.game->skyboxes.push_back(s);
    }
    std::vector<int> shown;
    // Five changes over four stadiums: the first call shows index 0 and not 1, and the fifth comes
    // round to 0 again. After each call exactly one stadium may be active, so the previous one
    // must have been switched off.
    for (int n = 0; n < 5; ++n) {
        t.game->ChangeEnvironemnt();
        int active = -1, count = 0;
        for (int i = 0; i < 4; ++i)
            if (t.game->environements[static_cast<size_t>(i)]->activeSelf()) active = i, ++count;
        EXPECT_EQ(count, 1);
        EXPECT_FLOAT_EQ(sky.settings.sunIntensity, 0.1f * static_cast<float>(active + 1));
        shown.push_back(active);
    }
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 3, 0}));
}

}  // namespace
