/*
 * Assembles balls, practice figures and a target wicket from primitives, and writes their
 * animation clips and controllers in code. A typical figure is a root set down by Placed, a body
 * from PlayerModel beneath it, and an animator on that body whose controller comes from
 * IdleAndMove. The runner and the practice bowler differ: the runner has its own controller
 * switched by speed, and the bowler's animator sits on the root because his clip moves the whole
 * man. The delivery template has to be registered before a bowler makes a ball from it by name.
 */
#include "scenes/activity/ActivityFigures.h"

#include <memory>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/activity/Animator_EventHandler.h"
#include "game/activity/BowlerAnimationManagerForActivity.h"
#include "game/activity/ColliderManager.h"
#include "game/activity/PlayerRunner.h"
#include "scenes/activity/ActivityTuning.h"
#include "scenes/gameplay/FielderBuilder.h"
#include "scenes/gameplay/GroundBuilder.h"
#include "scenes/gameplay/WicketBuilder.h"

namespace scenes::activity {
namespace {

using engine::AnimationClip;
using engine::AnimatorController;
using engine::Color;
using engine::GameObject;
using engine::PrimitiveType;
using engine::Vec3;
using gameplay::KeyPose;
using gameplay::Part;
using gameplay::PlayerModel;
using gameplay::Pose;

const Color kPracticeKit = Color::Hex(0x2e8b57);
const Color kFieldingKit = Color::Hex(0x1d5fa8);
const Color kWhites = Color::Hex(0xf4f4f0);
const Color kLeather = Color::Hex(0xb3141b);
constexpr float kBlend = 0.12f;

// Shared as the idle of the thrower and the catcher and as the first key of their moves, so a
// triggered clip takes over from idle without a jump.
const Pose kReady{.lean = 8, .leftArm = -12, .rightArm = -12};

// `at` and `yaw` are relative to `parent`. A yaw of 0 faces +z, up the pitch: the keeper uses 0,
// the batsman stands side-on at 90 and the catcher looks back down the pitch at 180.
GameObject& Placed(engine::World& world, const char* name, GameObject& parent, const Vec3& at, float yaw) {
    GameObject& root = world.CreateObject(name, &parent.transform());
    root.transform().SetLocalPosition(at);
    root.transform().SetLocalEulerAngles({0, yaw, 0});
    return root;
}

// A single key in a looping one-second clip leaves nothing to move towards, so the pose simply
// stays.
std::shared_ptr<AnimationClip> Held(const char* name, const Pose& pose) {
    auto clip = std::make_shared<AnimationClip>(name, 1.0f, true);
    KeyPose(*clip, 0, pose);
    return clip;
}

// Idle, and a one-off move on `trigger` that goes back to idle when it is done.
std::shared_ptr<AnimatorController> IdleAndMove(const Pose& idle, const char* trigger,
                                                std::shared_ptr<AnimationClip> move) {
    // The trigger's name is also the name of the state it starts, so callers pass one string for
    // both. It must not be "Idle", which is already taken by the resting state.
    auto c = std::make_shared<AnimatorController>();
    c->AddTrigger(trigger);
    c->AddState("Idle", Held("Idle", idle));
    c->AddState(trigger, std::move(move));
    c->AddAnyStateTransition(trigger).When(trigger).Blend(kBlend);
    // Exit time is a fraction of the clip, so 1.0 means its end whatever its length: 0.7 s for the
    // bat, 1.2 s for the keeper. A move that ends away from the idle pose is eased back over
    // kBlend.
    c->AddTransition(trigger, "Idle").ExitTime(1.0f).Blend(kBlend);
    return c;
}

// One stride takes 0.44 s, keyed at 0, 0.11, 0.22, 0.33 and 0.44. Arms and legs swap sides at the
// half, and the last key repeats the first so that the loop closes without a jerk. Change those
// two together.
std::shared_ptr<AnimatorController> RunnerController() {
    constexpr float kStride = 0.44f, q = kStride / 4;
    auto run = std::make_shared<AnimationClip>("Run", kStride, true);
    KeyPose(*run, 0, {.lean = 14, .leftLeg = -38, .rightLeg = 38, .leftArm = 45, .rightArm = -45});
    // The limbs pass through their neutral angles here. The negative drop lifts the body a little,
    // where the keeper's positive drop lowers him into his squat, and this gives the run its
    // bounce.
    KeyPose(*run, q, {.lean = 14, .drop = -0.06f});
    KeyPose(*run, 2 * q, {.lean = 14, .leftLeg = 38, .rightLeg = -38, .leftArm = -45, .rightArm = 45});
    KeyPose(*run, 3 * q, {.lean = 14, .drop = -0.06f});
    KeyPose(*run, kStride, {.lean = 14, .leftLeg = -38, .rightLeg = 38, .leftArm = 45, .rightArm = -45});
    auto pick = std::make_shared<AnimationClip>("Pickup", 1.1f);
    KeyPose(*pick, 0, kReady);
    KeyPose(*pick, 0.4f, {.lean = 70, .leftLeg = -20, .rightLeg = 10, .leftArm = -30, .rightArm = -75, .drop = 0.1f});
    KeyPose(*pick, 0.8f, {.lean = 5, .leftArm = -20, .rightArm = 160});
    // Repeats the key at 0.8 s to hold the ball up until the clip ends. No transition leads out of
    // Pickup, so the run and idle states do not take over again by themselves.
    KeyPose(*pick, 1.1f, {.lean = 5, .leftArm = -20, .rightArm = 160});
    auto c = std::make_shared<AnimatorController>();
    c->AddFloat("Speed");
    c->AddTrigger("Pickup");
    c->AddState("Idle", Held("Idle", kReady));
    c->AddState("Run", run);
    c->AddState("Pickup", pick);
    c->AddAnyStateTransition("Pickup").When("Pickup").Blend(kBlend);
    c->AddTransition("Idle", "Run").Greater("Speed", 0.1f).Blend(kBlend);
    c->AddTransition("Run", "Idle").Less("Speed", 0.1f).Blend(kBlend);
    return c;
}

}  // namespace

// The root carries the tag, body and collider, while the sphere beneath it is for show. The sphere
// is scaled by the diameter, 0.072 m, and the collider takes the radius, so both must follow
// kBallRadius. A null `parent` puts the ball at the top level of the world.
GameObject& BuildBall(engine::World& world, const char* name, float mass, GameObject* parent) {
    GameObject& ball = world.CreateObject(name, parent ? &parent->transform() : nullptr);
    ball.SetTag("ball");
    Part(world, "Leather", PrimitiveType::Sphere, kLeather, {0, 0, 0}, Vec3(kBallRadius * 2), &ball).groundShadow =
        true;
    auto& body = ball.AddComponent<engine::Rigidbody>();
    body.SetMass(mass);
    auto& collider = ball.AddComponent<engine::SphereCollider>(kBallRadius);
    collider.SetSharedMaterial(std::make_shared<engine::PhysicMaterial>(kBallBounce, kTurfFriction, kTurfFriction));
    return ball;
}

void RegisterDeliveryTemplate() {
    // Registers a recipe and makes no ball yet. The template's name is also the name given to each
    // ball built from it.
    engine::Templates::Register(kDeliveryTemplate, [](engine::World& world) -> GameObject& {
        GameObject& ball = BuildBall(world, kDeliveryTemplate, kBowledBallMass, nullptr);
        ball.AddComponent<ColliderManager>();
        return ball;
    });
}

GameObject& BuildRunner(engine::World& world) {
    GameObject& runner = world.CreateObject("Runner");
    auto& body = runner.AddComponent<engine::Rigidbody>();
    body.SetMass(kRunnerMass);
    // Without this the upright capsule would topple at the first knock against a cone.
    body.SetFreezeRotation(true);
    auto& capsule = runner.AddComponent<engine::CapsuleCollider>(kRunnerRadius, kRunnerHeight, 1);
    // Raises the capsule by half its height, 0.9 m, so that the runner's origin is at his feet and
    // he can be placed directly on the ground.
    capsule.SetCenter({0, kRunnerHeight / 2, 0});
    // No grip on the turf: the joystick sets his speed outright.
    capsule.SetSharedMaterial(std::make_shared<engine::PhysicMaterial>(0.0f, 0.0f, 0.0f));
    runner.AddComponent<PlayerRunner>().speed = kRunnerSpeed;
    runner.AddComponent<ColliderManager>();
    PlayerModel(world, runner, kPracticeKit).AddComponent<engine::Animator>().SetController(RunnerController());
    runner.SetActive(false);
    return runner;
}

// Returns the model, not the root, since the model holds the animator. `handBall` is filled in
// with the ball shown in his hand, which starts hidden and is separate from the one that flies.
GameObject& BuildThrower(engine::World& world, GameObject& parent, const Vec3& at, GameObject*& handBall) {
    GameObject& root = Placed(world, "Thrower", parent, at, 0);
    GameObject& model = PlayerModel(world, root, kFieldingKit);
    // The path must match the part names PlayerModel uses, as the result is used without a check.
    // Hanging the ball on the shoulder makes it swing with the arm.
    GameObject& shoulder = model.transform().Find("Torso/RightShoulder")->gameObject();
    handBall = &Part(world, "Ball In Hand", PrimitiveType::Sphere, kLeather, {0, -0.58f, 0.06f}, Vec3(kBallRadius * 2),
                     &shoulder)
                    .gameObject();
    handBall->SetActive(false);
    auto throwing = std::make_shared<AnimationClip>("Throw", 0.9f);
    KeyPose(*throwing, 0, kReady);
    KeyPose(*throwing, 0.3f, {.lean = -5, .leftLeg = -20, .leftArm = -80, .rightArm = 170});
    KeyPose(*throwing, 0.45f, {.lean = 20, .leftLeg = -20, .leftArm = -30, .rightArm = 60});
    KeyPose(*throwing, 0.9f, kReady);
    // Throw1 comes while the arm is still going back. Throw0 shares its time with the key at 0.45
    // s, where the arm has come over from 170 to 60 degrees, so move the two together.
    throwing->Event(0.1f, "Throw1").Event(0.45f, "Throw0");
    model.AddComponent<engine::Animator>().SetController(IdleAndMove(kReady, "Throw", throwing));
    model.AddComponent<Animator_EventHandler>().ball = handBall;
    return model;
}

// The take starts from the same squat that serves as idle, rises with the hands going up, and
// holds its last pose from 0.8 to 1.2 s before blending back down.
GameObject& BuildKeeper(engine::World& world, GameObject& parent, const Vec3& at) {
    GameObject& root = Placed(world, "Keeper", parent, at, 0);
    GameObject& model = PlayerModel(world, root, Color::Hex(0x14467f));
    const Pose squat{.lean = 30, .leftLeg = -70, .rightLeg = -70, .leftArm = -70, .rightArm = -70, .drop = 0.35f};
    auto take = std::make_shared<AnimationClip>("KeeperCatch", 1.2f);
    KeyPose(*take, 0, squat);
    KeyPose(*take, 0.2f,
            {.lean = 10, .leftLeg = -20, .rightLeg = -20, .leftArm = -100, .rightArm = -100, .drop = 0.05f});
    KeyPose(*take, 0.8f, {.lean = 0, .leftArm = -150, .rightArm = -150});
    KeyPose(*take, 1.2f, {.lean = 0, .leftArm = -150, .rightArm = -150});
    model.AddComponent<engine::Animator>().SetController(IdleAndMove(squat, "KeeperCatch", take));
    return model;
}

GameObject& BuildBatsman(engine::World& world, GameObject& parent, const Vec3& at) {
    GameObject& root = Placed(world, "Batsman", parent, at, 90);
    GameObject& model = PlayerModel(world, root, kWhites);
    GameObject& hands = model.transform().Find("Torso/RightShoulder")->gameObject();
    // The bat hangs from the right shoulder, so the arm's keys swing it too. It is 0.62 m long and
    // centred 0.85 m down, which puts it between 0.54 and 1.16 m below the shoulder.
    Part(world, "Bat", PrimitiveType::Box, Color::Hex(0xd9b77a), {0, -0.85f, 0.1f}, {0.11f, 0.62f, 0.04f}, &hands);
    const Pose guard{.lean = 20, .leftArm = -30, .rightArm = -30};
    auto swing = std::make_shared<AnimationClip>("Bat", 0.7f);
    KeyPose(*swing, 0, guard);
    KeyPose(*swing, 0.15f, {.lean = 25, .leftArm = -150, .rightArm = -150});
    KeyPose(*swing, 0.4f, {.lean = -10, .leftArm = 60, .rightArm = 60});
    KeyPose(*swing, 0.7f, guard);
    model.AddComponent<engine::Animator>().SetController(IdleAndMove(guard, "Bat", swing));
    return model;
}

GameObject& BuildCatcher(engine::World& world, GameObject& parent, const Vec3& at) {
    GameObject& root = Placed(world, "Fielder", parent, at, 180);
    GameObject& model = PlayerModel(world, root, kFieldingKit);
    auto grab = std::make_shared<AnimationClip>("Catch", 1.0f);
    KeyPose(*grab, 0, kReady);
    KeyPose(*grab, 0.2f, {.lean = -5, .leftArm = -160, .rightArm = -160});
    // The left arm stays up while the right comes down, and the blend to idle then lowers the
    // left.
    KeyPose(*grab, 1.0f, {.lean = 0, .leftArm = -170, .rightArm = -20});
    model.AddComponent<engine::Animator>().SetController(IdleAndMove(kReady, "Catch", grab));
    return model;
}

GameObject& BuildPracticeBowler(engine::World& world, GameObject& parent, const Vec3& start, const Vec3& release,
                                RunUp kind, GameObject*& ballInHand) {
    const float yaw = release.z >= start.z ? 0.0f : 180.0f;
    GameObject& bowler = Placed(world, "Practice Bowler", parent, start, yaw);
    GameObject& model = PlayerModel(world, bowler, kWhites);
    GameObject& shoulder = model.transform().Find("Torso/RightShoulder")->gameObject();
    ballInHand = &Part(world, "Ball In Hand", PrimitiveType::Sphere, kLeather, {0, -0.58f, 0.06f},
                       Vec3(kBallRadius * 2), &shoulder)
                      .gameObject();
    // Sign of the run along z, so one clip serves both ends. From 22 to a release at 8.8 it is -1:
    // the crease comes to 9.2, just short of the release, and the follow-through to 6.3. From -18
    // to -8.8 it is 1, giving -9.2 and -6.3.
    const float dz = release.z >= start.z ? 1.0f : -1.0f;
    const Vec3 crease{start.x, 0, release.z - dz * 0.4f};
    const Vec3 followThrough{start.x + 0.3f, 0, release.z + dz * 2.5f};
    // The path starts at "Model" because this animator sits on the root. The empty path in the
    // position keys below means the root itself.
    const char* arm = "Model/Torso/RightShoulder";
    auto runUp = std::make_shared<AnimationClip>("RunUp", kRunUpSeconds + kFollowThroughSeconds);
    // The arm's angle goes back to 40, then falls through -160 at the release to -300. That last
    // value points the same way as 60 but keeps the numbers running in one direction.
    runUp->Position("", 0, start)
        .Position("", kRunUpSeconds, crease)
        .Position("", kRunUpSeconds + kFollowThroughSeconds, followThrough)
        .Euler(arm, 0, {0, 0, 0})
        .Euler(arm, kRunUpSeconds - 0.35f, {40, 0, 0})
        .Euler(arm, kRunUpSeconds, {-160, 0, 0})
        .Euler(arm, kRunUpSeconds + kFollowThroughSeconds, {-300, 0, 0})
        .Event(kRunUpSeconds, kind == RunUp::OnCue ? "Bowling" : "Bowling2")
        .Event(kRunUpSeconds + kFollowThroughSeconds, "Ball");
    // kAimPauseAt, 1.0 s, has to stay below kRunUpSeconds, 2.2 s, or the ball would leave before
    // the player had aimed.
    if (kind == RunUp::PlayerAims) runUp->Event(kAimPauseAt, "TimeScale");
    auto idle = std::make_shared<AnimationClip>("Idle", 1.0f, true);
    idle->Euler(arm, 0, {0, 0, 0});
    auto c = std::make_shared<AnimatorController>();
    c->AddTrigger("FastBowl");
    // The controller starts in the state added first. RunUp leads here, so the bowler sets off
    // without a trigger; in the other branch Idle leads and he waits for "FastBowl".
    if (kind == RunUp::PlayerAims) {
        c->AddState("RunUp", runUp);
        c->AddState("Idle", idle);
    } else {
        // Puts him back at the start of his run after each delivery, ready for the next cue.
        idle->Position("", 0, start);
        c->AddState("Idle", idle);
        c->AddState("RunUp", runUp);
        c->AddTransition("Idle", "RunUp").When("FastBowl");
    }
    c->AddTransition("RunUp", "Idle").ExitTime(1.0f);
    bowler.AddComponent<engine::Animator>().SetController(c);
    bowler.AddComponent<BowlerAnimationManagerForActivity>().ballInHand = ballInHand;
    return bowler;
}

GameObject& BuildTargetWicket(engine::World& world, GameObject& parent, const Vec3& at) {
    GameObject& wicket = world.CreateObject("Wicket", &parent.transform());
    wicket.SetTag("Wicket");
    wicket.transform().SetLocalPosition(at);
    // One box on the tagged root stands for the whole wicket when a ball is judged. It is raised
    // by half its height, 0.375 m, so that `at` is the foot of the stumps.
    wicket.AddComponent<engine::BoxCollider>(kWicketSize).SetCenter({0, kWicketSize.y / 2, 0});
    for (int i = 0; i < gameplay::kWicketPieces; ++i) {
        GameObject& piece = world.CreateObject("Piece", &wicket.transform());
        piece.transform().SetLocalPosition(gameplay::WicketPieceCentre(i));
        gameplay::WicketPieceLook(world, i, piece);
    }
    return wicket;
}

}  // namespace scenes::activity
