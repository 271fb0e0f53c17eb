/*
 * Plays out fielding in the real batting scene and checks it by the trace and by the state of the
 * models. A fixture opens an in-memory trace, builds a practice match and hands out its fielders;
 * a test then measures the layout, rolls a ball, triggers a clip or lets the bot bat, the last
 * three stepping frame by frame. Gathered balls show up as outcome lines in the trace, while a
 * picked-up ball is followed through the animators and the ball objects in hand. The trace is
 * process-wide, so it is read before the fixture closes it.
 */
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>

#include "app/BattingBot.h"
#include "app/MatchSetup.h"
#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Templates.h"
#include "engine/core/Trace.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/core/Constants.h"
#include "game/core/PrefKeys.h"
#include "game/gameplay/FielderAnimationManager.h"
#include "game/gameplay/FielderColliderManager.h"
#include "game/gameplay/FieldngManager.h"
#include "game/gameplay/GameManager.h"
#include "game/gameplay/Keeper_EventHandler.h"
#include "scenes/gameplay/FielderBuilder.h"
#include "scenes/gameplay/GameplayTuning.h"
#include "tests/support/MatchWorld.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Vec3;
namespace tuning = scenes::gameplay;

// A practice innings in the real batting scene.
struct FieldingScene : testing_support::TestWorld {
    tuning::FieldingObjects fielding;
    GameManager* game = nullptr;

    explicit FieldingScene(int balls = 60) {
        engine::Trace::OpenMemory();
        prefs.SetInt(PrefKeys::TutorialManager, 5);
        app::SetUpInnings("", balls, std::nullopt);
        testing_support::BuildMatch(*this);
        game = GameManager::instance.get();
        fielding.manager = game->_fieldingManager.get();
        fielding.root = world.Find("Fielders");
        fielding.keeper = world.Find("Fielders/Wicket Keeper");
        Frames(1);
    }
    ~FieldingScene() { engine::Trace::Close(); }

    // Throws on an unknown name, so a misspelt fielder ends the test with that name instead of
    // handing back a null.
    engine::GameObject& Fielder(const std::string& name) const {
        for (const auto& f : fielding.manager->allFielders)
            if (f->name() == name) return *f;
        throw std::runtime_error("no fielder " + name);
    }
    // Parses the whole trace again on every call and keeps the order of its lines, so back() is
    // the latest outcome.
    std::vector<nlohmann::json> Outcomes() const {
        std::vector<nlohmann::json> out;
        for (const auto& line : engine::Trace::Lines())
            if (auto j = nlohmann::json::parse(line); j["ev"] == "outcome") out.push_back(j);
        return out;
    }
    // A struck ball set rolling along the turf from the bat.
    engine::GameObject& Roll(const Vec3& velocity) {
        engine::GameObject* ball = engine::Templates::Instantiate(
            world, "Ball", Vec3{0, tuning::kBallRadius + 0.01f, tuning::kBatPoint.z}, engine::kIdentity);
        ball->GetComponent<engine::Rigidbody>()->SetVelocity(velocity);
        // These two lines stand in for the delivery and the hit: the game manager takes this ball
        // as the live one, and the shot counts as made.
        game->ballCloneToDestroy = ball;
        Constants::isBallPlayed = true;
        return *ball;
    }
};

// Velocity along the turf from the bat towards a point, whose height is ignored. For a point 3 m
// across and 4 m beyond the bat, d is (3, 0, 4), its unit vector (0.6, 0, 0.8), and a speed of 10
// gives (6, 0, 8). The point must not be the bat's own spot, as a zero vector has no direction to
// normalize.
Vec3 Toward(const Vec3& at, float speed) {
    const Vec3 d{at.x, 0, at.z - tuning::kBatPoint.z};
    return glm::normalize(d) * speed;
}

struct RollCase {
    const char* name;
    Vec3 toward;
    float speed;  // m/s off the bat
    const char* fielder;
};

// GoogleTest finds this by its name and argument type and prints the case's name instead of its
// raw bytes.
void PrintTo(const RollCase& c, std::ostream* os) { *os << c.name; }

class StruckBall : public ::testing::TestWithParam<RollCase> {};

// Gathered within this much game time of the shot: a rolling ball takes most of it to
// drop below walking pace.
constexpr double kGatherWithin = 12;

TEST_P(StruckBall, IsRunDownAndGatheredBeforeTheRope) {
    const RollCase c = GetParam();
    FieldingScene t;
    const engine::GameObject& ball = t.Roll(Toward(c.toward, c.speed));
    const engine::Animator& model =
        *t.Fielder(c.fielder).GetComponent<FielderColliderManager>()->fielder->GetComponent<engine::Animator>();
    bool ran = false;
    double at = -1;
    for (int frame = 0; frame < static_cast<int>(kGatherWithin * 60) && at < 0; ++frame) {
        t.Frames(1);
        // Latched, since the state at the end of the loop may already be the pick-up.
        ran = ran || model.IsInState("Run");
        if (!t.Outcomes().empty()) at = t.world.clock().time();
    }
    ASSERT_GE(at, 0) << "not gathered";
    const auto outcome = t.Outcomes().back();
    EXPECT_EQ(outcome["kind"], "fielded");
    EXPECT_EQ(outcome["fielder"], c.fielder);
    EXPECT_TRUE(ran);
    // Measured before the wait below, after which the game no longer holds the ball.
    EXPECT_LT(glm::length(Vec3(ball.transform().position().x, 0, ball.transform().position().z)),
              tuning::kBoundaryRadius);
    // The next ball comes 0.3 s later; the fielder who gathered is back in his stance.
    t.Seconds(0.5);
    EXPECT_TRUE(model.IsInState("Idle"));
    EXPECT_FALSE(t.game->ballCloneToDestroy);
}

INSTANTIATE_TEST_SUITE_P(FieldingScene, StruckBall,
                         ::testing::Values(RollCase{"SquareCut", {-24, 0, -12}, 16, "Point"},
                                           RollCase{"HardDriveAtMidOn", {12, 0, 30}, 22, "Mid On"},
                                           RollCase{"PushThatDiesInFrontOfCover", {-28, 0, 6}, 11, "Cover"},
                                           RollCase{"DriveIntoTheGapAtExtraCover", {-22, 0, 22}, 18, "Mid Off"},
                                           RollCase{"FlickPastMidWicket", {30, 0, 10}, 18, "Mid Wicket"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FieldingScene, ZonesKeepClearOfTheDelivery) {
    FieldingScene t;
    // The ball from the bowler's hand to the keeper's gloves sets nobody running.
    for (float z = tuning::kRelease.z; z > -tuning::kHalfPitch - 12; z -= 0.5f)
        for (const auto& f : t.fielding.manager->allFielders) {
            // The zone is taken as a sphere around the fielder's own position; it and the ball
            // stay apart only while the distance exceeds both radii together.
            const float r = f->GetComponent<engine::SphereCollider>()->radius();
            EXPECT_GT(glm::distance(f->transform().position(), Vec3{0, tuning::kBallRadius, z}),
                      r + tuning::kBallRadius)
                << f->name() << " at z " << z;
        }
}

// A bot innings (the ball the bot lets go by, strikes or misses) with the fielders put
// back for every delivery, as the next-ball resets do.
TEST(FieldingScene, BotInningsBallsStoppingInsideTheRopeAreFielded) {
    constexpr int kBalls = 24;
    FieldingScene t(kBalls);
    // Seeded after the scene is built, so random draws made while building do not shift the bot's
    // innings.
    engine::Random::Seed(3);
    auto& bot = t.Object("Batting Bot").AddComponent<app::BattingBot>();
    bot.skill = 0.7f;
    bot.balls = kBalls;
    bot.reviveAfterWicket = true;
    int delivered = 0;
    // The cap is 72,000 frames, twenty minutes at 60 a second, so an innings that never ends fails
    // the assertion below instead of hanging.
    for (int frame = 0; frame < 60 * 60 * 20 && !t.world.quitRequested(); ++frame) {
        t.Frames(1);
        if (Constants::ballNumber != delivered) {
            delivered = Constants::ballNumber;
            t.fielding.manager->ResetFielders();
            t.fielding.manager->ResetFieldersAnimation();
        }
    }
    ASSERT_TRUE(t.world.quitRequested());
    int fielded = 0, rested = 0;
    for (const auto& line : engine::Trace::Lines()) {
        const auto j = nlohmann::json::parse(line);
        if (j["ev"] == "outcome" && j["kind"] == "fielded") ++fielded;
        if (j["ev"] == "bowler_reset") ++rested;  // the bot gave up on a ball nobody fielded
    }
    EXPECT_GE(fielded, 3);
    // At most one ball left lying for every five fielded: ten fielded allow two, and three or four
    // allow none.
    EXPECT_LE(rested * 5, fielded);
}

TEST(FieldingScene, PickUpClipSwapsTheLooseBallForTheOneInHand) {
    FieldingScene t;
    engine::GameObject& ball = t.Roll({0, 0, 0});
    auto& hands =
        *t.Fielder("Cover").GetComponent<FielderColliderManager>()->fielder->GetComponent<FielderAnimationManager>();
    hands.gameObject().GetComponent<engine::Animator>()->SetTrigger("Pick");
    bool held = false;
    for (int frame = 0; frame < 90; ++frame) {
        t.Frames(1);
        held = held || hands.ballInHand->activeSelf();
    }
    EXPECT_TRUE(held);
    EXPECT_FALSE(ball.activeSelf());
    EXPECT_FALSE(hands.ballInHand->activeSelf());  // thrown in at the clip's end
    EXPECT_TRUE(hands.gameObject().GetComponent<engine::Animator>()->IsInState("Idle"));
}

TEST(FieldingScene, KeeperTakesAndReturnsTheBall) {
    FieldingScene t;
    engine::GameObject& model = t.fielding.keeper->transform().Find("Model")->gameObject();
    auto& gloves = *model.GetComponent<Keeper_EventHandler>();
    EXPECT_FALSE(gloves.ballInHand->activeSelf());
    model.GetComponent<engine::Animator>()->SetTrigger("Take");
    // The ball shows in the gloves for only part of the clip, so the loop remembers having seen
    // it; the last check needs the clip to be past its return.
    bool held = false;
    for (int frame = 0; frame < 100; ++frame) {
        t.Frames(1);
        held = held || gloves.ballInHand->activeSelf();
    }
    EXPECT_TRUE(held);
    EXPECT_FALSE(gloves.ballInHand->activeSelf());
}

}  // namespace
