/*
 * Puts fielders and a ball in a small test world and checks how a fielder takes up a chase,
 * gathers the ball and hands over to the next delivery. Cases call the collision and trigger
 * handlers directly, then run frames and read back the fielders, the event trace and the static
 * match state in Constants and GameManager. Because that state is static, the fixture sets the
 * parts it relies on before a case changes them. A second, lighter world holds a canvas of hidden
 * screens for the popup that FielderColliderManager can open.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/core/ScreenIds.h"
#include "game/gameplay/BallManager.h"
#include "game/gameplay/FielderColliderManager.h"
#include "game/gameplay/FieldngManager.h"
#include "game/ui/MenuManager.h"
#include "game/ui/ScreenManager.h"
#include "tests/game/gameplay/GameplayFixture.h"

namespace {

using engine::Vec3;

// A minimal controller for the fielder model. Both transitions start from any state, so Run and
// Idle can each be entered whatever is playing. Pick is registered as a trigger without a state or
// transition of its own, so the cases check nothing but Run and Idle.
std::shared_ptr<engine::AnimatorController> FielderGraph() {
    auto c = std::make_shared<engine::AnimatorController>();
    for (const char* trigger : {"Run", "Pick", "Idle"}) c->AddTrigger(trigger);
    c->AddState("Idle", std::make_shared<engine::AnimationClip>("Idle", 1.0f, true));
    c->AddState("Run", std::make_shared<engine::AnimationClip>("Run", 0.5f, true));
    c->AddAnyStateTransition("Run").When("Run");
    c->AddAnyStateTransition("Idle").When("Idle");
    return c;
}

// The batting controller with a fielding of `count` fielders standing in a row, and a
// ball that floats where it is put (no gravity, no drag) so distances and speeds stay
// as a case sets them.
struct Fielding : testing_support::GameplayFixture {
    FieldngManager* manager = nullptr;
    std::vector<FielderColliderManager*> fielders;
    // Plain pointers into the world, not cleared when a case destroys the ball. After that neither
    // ball nor body may be used; a fielder's target is a reference that can be tested instead.
    engine::GameObject* ball = nullptr;
    engine::Rigidbody* body = nullptr;

    // Fielder i stands at x = 10 * i, z = 20, so neighbours are 10 m apart and a ball beside one
    // is far out of gathering reach of the next. The manager's three lists are filled in step:
    // index i must mean the same fielder in each, since ResetFielders pairs them up.
    explicit Fielding(int count = 2) {
        engine::GameObject& root = Object("Fielders");
        manager = &root.AddComponent<FieldngManager>();
        for (int i = 0; i < count; ++i) {
            engine::GameObject& f = Object("Fielder" + std::to_string(i), &root);
            f.SetTag("fielder");
            f.transform().SetPosition({10.0f * static_cast<float>(i), 0, 20});
            engine::GameObject& model = Object("Model", &f);
            model.AddComponent<engine::Animator>().SetController(FielderGraph());
            auto& chase = f.AddComponent<FielderColliderManager>();
            chase.fielder = model;
            manager->allFielders.emplace_back(f);
            manager->allfieldersSpawningPosition.push_back(f.transform().position());
            manager->allfieldersSpawningRotation.push_back(f.transform().eulerAngles());
            fielders.push_back(&chase);
        }
        ball = &Object("Ball");
        ball->SetTag("Ball");
        ball->AddComponent<engine::SphereCollider>(0.036f);
        body = &ball->AddComponent<engine::Rigidbody>();
        body->SetUseGravity(false);
        game->ballCloneToDestroy = *ball;
        // Ball 1 of 6 with no result leaves the innings open, so a reset is allowed to go ahead
        // unless a case closes it. isBallPlayed starts true so that clearing it can be seen.
        Constants::totalBalls = 6;
        Constants::ballNumber = 1;
        Constants::isBallPlayed = true;
        Frames(1);
    }

    // Reports the ball entering the fielder's zone by calling the handler, with no overlap needed.
    // The ball may therefore stand anywhere at that moment and be moved into place afterwards.
    void Chase(int i) { fielders[static_cast<size_t>(i)]->OnTriggerEnter(*ball->GetComponent<engine::Collider>()); }
    engine::Animator& Model(int i) {
        return *fielders[static_cast<size_t>(i)]->fielder->GetComponent<engine::Animator>();
    }
    Vec3 At(int i) const { return fielders[static_cast<size_t>(i)]->transform().position(); }
    // One frame in which only Update runs: no physics step moves the ball, nobody moves.
    void StillFrame() {
        // The time scale is static and outlasts this call, so it has to go back to 1 or later
        // frames would not move anyone.
        engine::Time::SetTimeScale(0);
        Frames(1);
        engine::Time::SetTimeScale(1);
    }
};

struct GatherCase {
    const char* name;
    float distance;  // metres from the fielder
    float speed;     // m/s
    bool gathered;
};

void PrintTo(const GatherCase& c, std::ostream* os) { *os << c.name; }

class GatherRule : public ::testing::TestWithParam<GatherCase> {};

// Both limits are strict: 0.49 m at 0.99 m/s is gathered, while exactly 0.5 m or exactly 1 m/s is
// not. The distance is laid along x and the speed along z, and the still frame keeps the ball from
// drifting off the set distance before it is judged.
TEST_P(GatherRule, OnlyCloserThanHalfAMetreAndSlowerThanOne) {
    const GatherCase c = GetParam();
    Fielding t;
    t.Chase(0);
    t.ball->transform().SetPosition(t.At(0) + Vec3{c.distance, 0, 0});
    t.body->SetVelocity({0, 0, c.speed});
    // Read before the gather, because the gather moves the index on. The clip that plays carries
    // the old number, and 3 - commentary then gives the other one: 1 becomes 2 and 2 becomes 1.
    const int commentary = GameManager::fielding;
    t.StillFrame();
    EXPECT_EQ(t.fielders[0]->isRun, !c.gathered);
    EXPECT_EQ(Constants::isFielderRunning, !c.gathered);
    // ResetBowlers is scheduled by the gather rather than called at once, so a pending invoke is
    // the sign that the next ball is on its way.
    EXPECT_EQ(t.fielders[0]->IsInvoking("ResetBowlers"), c.gathered);
    EXPECT_EQ(GameManager::fielding, c.gathered ? 3 - commentary : commentary);
    const std::vector<std::string> expected =
        c.gathered ? std::vector<std::string>{"fielding" + std::to_string(commentary)} : std::vector<std::string>{};
    EXPECT_EQ(t.CommentaryIds(), expected);
}

// Each refused row breaks one condition and keeps the other, so a rule that joined the two with
// "or" would fail here.
INSTANTIATE_TEST_SUITE_P(Fielding, GatherRule,
                         ::testing::Values(GatherCase{"CloseAndSlow", 0.49f, 0.99f, true},
                                           GatherCase{"AtHalfAMetre", 0.5f, 0.2f, false},
                                           GatherCase{"AtOneMetrePerSecond", 0.2f, 1.0f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Fielding, BallEnteringTheZoneSetsHimRunningAtIt) {
    Fielding t;
    // 8 m is far enough that the 2.5 m run below ends well short of the ball, so no gather cuts it
    // off.
    t.ball->transform().SetPosition(t.At(0) + Vec3{0, 0, 8});
    t.Chase(0);
    EXPECT_TRUE(Constants::isFielderRunning);
    EXPECT_EQ(t.fielders[0]->target.get(), t.ball);
    const Vec3 before = t.At(0);
    t.Frames(30);  // half a second at 5 m/s
    EXPECT_TRUE(t.Model(0).IsInState("Run"));
    EXPECT_NEAR(t.At(0).z - before.z, 2.5f, 0.1f);
    EXPECT_NEAR(t.At(0).x, before.x, 1e-4f);
    EXPECT_FLOAT_EQ(t.At(0).y, before.y);  // he runs at his own height, not up at the ball
    EXPECT_FALSE(t.fielders[1]->isRun);
    EXPECT_EQ(t.At(1), (Vec3{10, 0, 20}));
}

TEST(Fielding, BallOverTheRopeIsNotChased) {
    Fielding t;
    // The tag is what makes a ball worth chasing. The handler is called just as in the other
    // cases, and losing the "Ball" tag is enough for it to set neither the target nor the running
    // flags.
    t.ball->SetTag("Untagged");
    t.Chase(0);
    EXPECT_FALSE(Constants::isFielderRunning);
    EXPECT_FALSE(t.fielders[0]->isRun);
    EXPECT_FALSE(t.fielders[0]->target);
}

TEST(Fielding, OneGatherStopsEveryChasingFielder) {
    Fielding t(3);
    t.Chase(0);
    t.Chase(1);
    t.Chase(2);
    // Within reach of the first fielder alone; the other two are nearly 10 m and 20 m away. They
    // must stop because of his gather and not through one of their own, which is why a single
    // commentary line is expected at the end.
    t.ball->transform().SetPosition(t.At(0) + Vec3{0.2f, 0, 0});
    t.StillFrame();
    ASSERT_FALSE(Constants::isFielderRunning);
    // Taken after the gather, so ten more frames at normal time scale would show up a fielder who
    // was still running.
    const Vec3 second = t.At(1), third = t.At(2);
    t.Frames(10);
    EXPECT_EQ(t.At(1), second);
    EXPECT_EQ(t.At(2), third);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(t.Model(i).IsInState("Idle")) << i;
    EXPECT_EQ(t.CommentaryIds().size(), 1u);
}

// A gathered ball is the fielder's: it stops in his hands, no one chases it any more,
// and one gathered on the rope that then rolls over it scores no boundary as well.
TEST(Fielding, AGatheredBallIsOutOfPlayAndScoresNoBoundaryAfterwards) {
    Fielding t;
    engine::GameObject& rope = t.Object("Boundary");
    rope.SetTag("Boundary");
    rope.transform().SetPosition({0, -50, 0});  // out of the way: the exit is reported by hand
    auto& volume = rope.AddComponent<engine::BoxCollider>();
    volume.SetTrigger(true);
    auto& ballManager = t.ball->AddComponent<BallManager>();
    t.Chase(0);
    t.ball->transform().SetPosition(t.At(0) + Vec3{0.2f, 0, 0});
    t.body->SetVelocity({0, 0, 0.5f});
    t.StillFrame();
    ASSERT_FALSE(Constants::isFielderRunning);
    EXPECT_EQ(t.body->velocity(), Vec3(0));
    // The gather takes the "Ball" tag away. That is what keeps the second fielder from starting a
    // chase further down, by the same refusal as for a ball over the rope.
    EXPECT_EQ(t.ball->tag(), "Untagged");
    // Leaving the boundary volume would normally score. The trace must still hold the one
    // "fielded" outcome and no boundary after it.
    ballManager.OnTriggerExit(volume);
    std::vector<std::string> outcomes;
    for (const auto& e : t.Events("outcome")) outcomes.push_back(e["kind"]);
    EXPECT_EQ(outcomes, (std::vector<std::string>{"fielded"}));
    t.Chase(1);
    EXPECT_FALSE(t.fielders[1]->isRun);
}

TEST(Fielding, BallGoneMidChaseLeavesHimStanding) {
    Fielding t;
    t.ball->transform().SetPosition(t.At(0) + Vec3{0, 0, 8});
    t.Chase(0);
    t.Frames(5);
    t.world.Destroy(*t.ball);
    t.Frames(1);
    ASSERT_FALSE(t.fielders[0]->target);
    // The shared running flag is still set, so it cannot be what stops him. He has to cope with
    // the empty target himself, without moving, gathering or speaking.
    ASSERT_TRUE(Constants::isFielderRunning);
    const Vec3 stood = t.At(0);
    t.Frames(30);
    EXPECT_EQ(t.At(0), stood);
    EXPECT_TRUE(t.CommentaryIds().empty());
}

TEST(Fielding, BallTouchingHisBodyBecomesHeavy) {
    Fielding t;
    engine::Collision touch;
    // The stump comes first to show that a touch by something other than the ball leaves the
    // ball's mass at 1.
    engine::GameObject& stump = t.Object("Stump");
    touch.gameObject = stump;
    t.fielders[0]->OnCollisionEnter(touch);
    EXPECT_FLOAT_EQ(t.body->mass(), 1);
    touch.gameObject = *t.ball;
    t.fielders[0]->OnCollisionEnter(touch);
    EXPECT_FLOAT_EQ(t.body->mass(), 1000);
}

// Third and fifth are zero-based indices: out of seven fielders, the fourth and sixth in the list
// stay hidden. All are switched off first, so each one found active was switched on by the call.
TEST(Fielding, EnableFieldersShowsAllButTheThirdAndFifth) {
    Fielding t(7);
    for (auto* f : t.fielders) f->gameObject().SetActive(false);
    t.manager->EnableFielders();
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(t.fielders[static_cast<size_t>(i)]->gameObject().activeSelf(), i != 3 && i != 5) << i;
}

TEST(Fielding, EnableFieldersWaitsDuringTutorialStepThree) {
    Fielding t(7);
    // With the stored tutorial step at 3 the same call must leave the whole field hidden,
    // including those it would otherwise show.
    t.prefs.SetInt(PrefKeys::TutorialManager, 3);
    for (auto* f : t.fielders) f->gameObject().SetActive(false);
    t.manager->EnableFielders();
    for (auto* f : t.fielders) EXPECT_FALSE(f->gameObject().activeSelf());
}

TEST(Fielding, ResetFieldersRestoresWorldPositionAndRotation) {
    Fielding t(2);
    // Start spots are world values even when the fielders' root has moved and turned.
    engine::Transform& root = t.manager->transform();
    root.SetPosition({5, 0, -3});
    root.SetEulerAngles({0, 40, 0});
    // Set after the root has moved and turned. If ResetFielders wrote these as local values, the
    // root's 40 degree turn and its (5, 0, -3) shift would be added on top and the fielders would
    // land elsewhere.
    t.manager->allfieldersSpawningPosition = {{-24, 0, -12}, {12, 0, 30}};
    t.manager->allfieldersSpawningRotation = {{0, 135, 0}, {0, -100, 0}};
    for (auto* f : t.fielders) {
        f->transform().SetPosition({1, 2, 3});
        f->transform().SetEulerAngles({10, 20, 30});
    }
    t.manager->ResetFielders();
    for (size_t i = 0; i < 2; ++i) {
        const engine::Transform& f = t.fielders[i]->transform();
        const Vec3 p = f.position(), want = t.manager->allfieldersSpawningPosition[i];
        EXPECT_NEAR(glm::distance(p, want), 0, 1e-4f) << i;
        const engine::Quat expected = engine::Euler(t.manager->allfieldersSpawningRotation[i]);
        // A quaternion and its negative describe the same rotation, so the absolute dot product is
        // compared with 1.
        EXPECT_NEAR(std::abs(glm::dot(f.rotation(), expected)), 1, 1e-5f) << i;
    }
}

// --- the next ball after a gather ---

struct NextBall : Fielding {
    // Keeps its own reference to the delivered ball, so a case can tell whether the ball object
    // survived whatever the game does with its reference. The running flag is raised as it would
    // be after a chase, to give the reset something to clear.
    NextBall() : delivered(game->ballCloneToDestroy) { Constants::isFielderRunning = true; }
    engine::Ref<engine::GameObject> delivered;
};

TEST(Fielding, ResetBowlersPreparesTheNextBall) {
    NextBall t;
    t.fielders[0]->ResetBowlers();
    t.Frames(1);
    EXPECT_FALSE(t.delivered);
    EXPECT_FALSE(Constants::isBallPlayed);
    EXPECT_FALSE(Constants::isFielderRunning);
}

struct DecidedCase {
    const char* name;
    // A plain function pointer, which the captureless lambdas below convert to. It runs after the
    // fixture is built, since the constructor would overwrite ballNumber and totalBalls.
    void (*decide)(GameManager&);
};

void PrintTo(const DecidedCase& c, std::ostream* os) { *os << c.name; }

class DecidedInnings : public ::testing::TestWithParam<DecidedCase> {};

// Each case closes the innings in one way and leaves the other two open, so each condition must
// block the reset by itself. The ball and both flags have to stay exactly as they were.
TEST_P(DecidedInnings, ResetBowlersDoesNothing) {
    NextBall t;
    GetParam().decide(*t.game);
    t.fielders[0]->ResetBowlers();
    t.Frames(1);
    EXPECT_TRUE(t.delivered);
    EXPECT_TRUE(Constants::isBallPlayed);
    EXPECT_TRUE(Constants::isFielderRunning);
}

INSTANTIATE_TEST_SUITE_P(
    Fielding, DecidedInnings,
    ::testing::Values(DecidedCase{"ResultPending", [](GameManager&) { Constants::matchDecided = true; }},
                      DecidedCase{"LastBallBowled",
                                  [](GameManager&) { Constants::ballNumber = Constants::totalBalls; }},
                      DecidedCase{"WicketDown", [](GameManager& g) { g.wicketDown = true; }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Fielding, GatherOnTheLastBallBowlsNoMore) {
    NextBall t;
    Constants::ballNumber = Constants::totalBalls;
    t.Chase(0);
    t.ball->transform().SetPosition(t.At(0));
    // The gather only schedules ResetBowlers, so a full second is run before checking that the
    // last ball is still there and still counts as played.
    t.Seconds(1);
    EXPECT_TRUE(t.delivered);
    EXPECT_TRUE(Constants::isBallPlayed);
}

// --- the beat-your-best popup ---

struct Popup : testing_support::TestWorld {
    ScreenManager* screens = nullptr;
    FielderColliderManager* fielder = nullptr;
    // Every screen starts hidden and its id equals its index, so whatever Shown() returns was
    // opened by the code under test. The fielder is bare, with no ball, model or manager, because
    // CheckIsShowPopup is called directly.
    Popup() {
        engine::GameObject& canvas = Object("Canvas");
        screens = &canvas.AddComponent<ScreenManager>();
        for (int i = 0; i < ScreenManager::kScreenCount; ++i) {
            engine::GameObject& screen = Object("Screen" + std::to_string(i), &canvas);
            screen.SetActive(false);
            screens->screenInfos.push_back({i, engine::Ref<engine::GameObject>(screen)});
        }
        canvas.AddComponent<MenuManager>()._screenManager = *screens;
        fielder = &Object("Fielder").AddComponent<FielderColliderManager>();
    }
    std::set<int> Shown() const {
        std::set<int> out;
        for (int i = 0; i < ScreenManager::kScreenCount; ++i)
            if (screens->GetScreenStatus(i)->activeSelf()) out.insert(i);
        return out;
    }
};

struct PopupCase {
    const char* name;
    const char* mode;
    int ballNumber;
    bool shown;
};

void PrintTo(const PopupCase& c, std::ostream* os) { *os << c.name; }

class ShowPopup : public ::testing::TestWithParam<PopupCase> {};

// The popup needs both the mode and a ball number above 4. Showing it also freezes the game by
// setting the time scale to 0; when it is not shown the scale must stay at 1. Which of the two
// screens opens is random, so either is accepted here.
TEST_P(ShowPopup, OnlyInBeatYourBestAfterTheFourthBall) {
    const PopupCase c = GetParam();
    Popup t;
    Constants::selectedMode = c.mode;
    Constants::ballNumber = c.ballNumber;
    t.fielder->CheckIsShowPopup();
    const std::set<int> shown = t.Shown();
    if (c.shown) {
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_TRUE(shown.count(19) || shown.count(20));
        EXPECT_EQ(engine::Time::timeScale(), 0);
    } else {
        EXPECT_TRUE(shown.empty());
        EXPECT_EQ(engine::Time::timeScale(), 1);
    }
}

// The other-mode row uses ball 9, well past the limit, so only the mode can be what holds the
// popup back.
INSTANTIATE_TEST_SUITE_P(Fielding, ShowPopup,
                         ::testing::Values(PopupCase{"FifthBall", "BeatYourBest", 5, true},
                                           PopupCase{"FourthBall", "BeatYourBest", 4, false},
                                           PopupCase{"OtherMode", "Chellenges", 9, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Fielding, PopupPicksBothScreens) {
    std::set<int> seen;
    Constants::selectedMode = "BeatYourBest";
    Constants::ballNumber = 5;
    // Tries up to 40 fixed seeds, each in a fresh world, and stops once both screens have turned
    // up. Fixed seeds make the result repeatable.
    for (uint64_t seed = 0; seed < 40 && seen.size() < 2; ++seed) {
        Popup t;
        // Seeded after the world is built, so nothing in the building can use up draws before the
        // pick.
        engine::Random::Seed(seed);
        t.fielder->CheckIsShowPopup();
        for (int id : t.Shown()) seen.insert(id);
    }
    EXPECT_EQ(seen, (std::set<int>{ScreenId::kWorldRank, ScreenId::kChallengesPopup}));
}

}  // namespace
