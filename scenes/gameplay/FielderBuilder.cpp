/*
 * Builds the fielding side: a wicket keeper and eight fielders under one root, with a manager that
 * knows the fielders and their starting places. Each player is a root with the collider and, for
 * fielders, the detection zone and the chase, above a \"Model\" child whose pivots are moved by an
 * animator. PlayerModel() creates those pivots and KeyPose() addresses them by the same names, so
 * the two have to change together. When the skinned cricketer is available the pivots stay but
 * carry no visible body parts, and a separate figure shows the player.
 */
#include "scenes/gameplay/FielderBuilder.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/World.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/SphereCollider.h"
#include "game/gameplay/FielderAnimationManager.h"
#include "game/gameplay/FielderColliderManager.h"
#include "game/gameplay/FielderFigure.h"
#include "game/gameplay/FieldngManager.h"
#include "game/gameplay/Keeper_EventHandler.h"
#include "scenes/gameplay/CricketerModel.h"
#include "scenes/gameplay/GameplayTuning.h"
#include "scenes/gameplay/GroundBuilder.h"

namespace scenes::gameplay {
namespace {

using engine::AnimationClip;
using engine::AnimatorController;
using engine::Color;
using engine::GameObject;
using engine::PrimitiveType;
using engine::Vec3;

const Color kSkin = Color::Hex(0x8d5a3b);
const Color kFieldingKit = Color::Hex(0x1d5fa8);
const Color kKeeperKit = Color::Hex(0x14467f);
const Color kCap = Color::Hex(0x0f2f5f);
const Color kGloves = Color::Hex(0xe9e2c8);
const Color kBall = Color::Hex(0xb3141b);

constexpr float kBodyRadius = 0.3f;
constexpr float kBodyHeight = 1.8f;
constexpr float kRunStride = 0.44f;  // seconds for a left and a right step
constexpr float kPickSeconds = 1.1f;
constexpr float kBlend = 0.12f;
constexpr float kKeeperZ = -kHalfPitch - 12;  // standing back for pace

// A ball held in the right hand, hidden until a clip shows it.
GameObject& BallInRightHand(engine::World& world, GameObject& model) {
    // PlayerModel() must have built the shoulder pivot by now, since the lookup goes by its path.
    // Hung from the shoulder, the ball follows each swing of the arm without keys of its own.
    GameObject& shoulder = model.transform().Find("Torso/RightShoulder")->gameObject();
    GameObject& ball =
        Part(world, "Ball In Hand", PrimitiveType::Sphere, kBall, {0, -0.58f, 0.06f}, Vec3(kBallRadius * 2), &shoulder)
            .gameObject();
    ball.SetActive(false);
    return ball;
}

std::shared_ptr<AnimatorController> FielderController() {
    // Ready position: leaning in, hands in front, breathing.
    auto idle = std::make_shared<AnimationClip>("Idle", 2.0f, true);
    const Pose ready{.lean = 8, .leftArm = -12, .rightArm = -12};
    KeyPose(*idle, 0, ready);
    KeyPose(*idle, 1.0f, {.lean = 12, .leftArm = -16, .rightArm = -16, .drop = 0.02f});
    KeyPose(*idle, 2.0f, ready);

    // Legs and arms swing against each other, the body leans in and lifts on each step.
    auto run = std::make_shared<AnimationClip>("Run", kRunStride, true);
    // One stride is four equal steps of 0.11 s: left stride, passing, right stride, passing. The
    // closing key repeats the first, so the cycle runs on smoothly.
    const float q = kRunStride / 4;
    const Pose leftStride{.lean = 14, .leftLeg = -38, .rightLeg = 38, .leftArm = 45, .rightArm = -45};
    const Pose rightStride{.lean = 14, .leftLeg = 38, .rightLeg = -38, .leftArm = -45, .rightArm = 45};
    // A negative drop raises the model by 0.06, which gives the lift between strides.
    const Pose passing{.lean = 14, .drop = -0.06f};
    KeyPose(*run, 0, leftStride);
    KeyPose(*run, q, passing);
    KeyPose(*run, 2 * q, rightStride);
    KeyPose(*run, 3 * q, passing);
    KeyPose(*run, 4 * q, leftStride);

    // Bends down to the ball, takes it, straightens up and shapes to throw.
    auto pick = std::make_shared<AnimationClip>("Pick", kPickSeconds);
    KeyPose(*pick, 0, ready);
    // Arm angles add to the torso's lean because the shoulders hang from it. Here 70 - 75 = -5
    // degrees, so the right arm points almost straight down at the ball although the body is bent
    // over.
    KeyPose(*pick, 0.35f, {.lean = 70, .leftLeg = -20, .rightLeg = 10, .leftArm = -30, .rightArm = -75, .drop = 0.1f});
    KeyPose(*pick, 0.6f, {.lean = 65, .leftLeg = -20, .rightLeg = 10, .leftArm = -30, .rightArm = -70, .drop = 0.1f});
    KeyPose(*pick, 0.9f, {.lean = 5, .leftArm = -60, .rightArm = 160});
    KeyPose(*pick, kPickSeconds, ready);
    // \"Picked\" falls while he is bent down, between the keys at 0.35 and 0.6 s, and \"Pick\" on
    // the key with the arm raised to throw. If those keys move, the events have to move with them.
    pick->Event(0.4f, "Picked").Event(0.9f, "Pick");

    auto c = std::make_shared<AnimatorController>();
    c->AddTrigger("Run");
    c->AddTrigger("Pick");
    c->AddTrigger("Idle");
    c->AddState("Idle", idle);
    c->AddState("Run", run);
    c->AddState("Pick", pick);
    // Each trigger has the name of the state it leads to and works from whichever state is
    // playing, so a pick-up can break into a run directly.
    c->AddAnyStateTransition("Run").When("Run").Blend(kBlend);
    c->AddAnyStateTransition("Pick").When("Pick").Blend(kBlend);
    c->AddAnyStateTransition("Idle").When("Idle").Blend(kBlend);
    // A pick-up returns to \"Idle\" by itself when the clip has played through. \"Run\" has no
    // such way out and loops until another trigger is set.
    c->AddTransition("Pick", "Idle").ExitTime(1.0f).Blend(kBlend);
    return c;
}

std::shared_ptr<AnimatorController> KeeperController() {
    // Squatting behind the stumps, gloves together in front.
    const Pose squat{.lean = 30, .leftLeg = -70, .rightLeg = -70, .leftArm = -70, .rightArm = -70, .drop = 0.35f};
    auto idle = std::make_shared<AnimationClip>("Idle", 2.4f, true);
    KeyPose(*idle, 0, squat);
    KeyPose(*idle, 1.2f, {.lean = 32, .leftLeg = -72, .rightLeg = -72, .leftArm = -68, .rightArm = -68, .drop = 0.37f});
    KeyPose(*idle, 2.4f, squat);
    // Rises to take the ball, holds it, and lobs it back to the bowler.
    auto take = std::make_shared<AnimationClip>("Take", 1.4f);
    // The take begins and ends in the squat that the idle clip also starts from, so the blends in
    // and out have little to bridge.
    KeyPose(*take, 0, squat);
    KeyPose(*take, 0.3f, {.lean = 15, .leftLeg = -20, .rightLeg = -20, .leftArm = -90, .rightArm = -90, .drop = 0.05f});
    KeyPose(*take, 0.8f, {.lean = 5, .leftArm = -40, .rightArm = 150});
    KeyPose(*take, 1.1f, {.lean = 10, .leftArm = -40, .rightArm = -60});
    KeyPose(*take, 1.4f, squat);
    // The first event falls on the key with both arms out in front. The second falls at the end of
    // the throw, when the right arm has swung from 150 to -60 degrees.
    take->Event(0.3f, "BallInHand1").Event(1.1f, "BallInHand0");

    auto c = std::make_shared<AnimatorController>();
    c->AddTrigger("Take");
    c->AddTrigger("Idle");
    c->AddState("Idle", idle);
    c->AddState("Take", take);
    c->AddAnyStateTransition("Take").When("Take").Blend(kBlend);
    c->AddAnyStateTransition("Idle").When("Idle").Blend(kBlend);
    c->AddTransition("Take", "Idle").ExitTime(1.0f).Blend(kBlend);
    return c;
}

// A ball that runs into a fielder stops on him instead of bouncing off.
std::shared_ptr<engine::PhysicMaterial> DeadStop() {
    // One material serves all the bodies. Taking the minimum keeps the bounce at zero whatever the
    // ball's own material says, while friction is averaged with the ball's.
    static const auto material = std::make_shared<engine::PhysicMaterial>(
        0.0f, 0.6f, 0.6f, engine::PhysicMaterialCombine::Minimum, engine::PhysicMaterialCombine::Average);
    return material;
}

// A fielder's body has no rigid body of its own: the chase moves it by its transform,
// so it shoves a ball out of its way without ever knocking it on (a kinematic body
// would kick the ball ahead of him at his running speed, stride after stride).
GameObject& Body(engine::World& world, const std::string& name, const Vec3& at, GameObject& parent) {
    GameObject& root = world.CreateObject(name, &parent.transform());
    root.SetTag("fielder");
    root.transform().SetPosition(at);
    // The position has to be set before the turn, which is worked out from it. The target is at
    // ground height like the player's spot, so he turns without tilting.
    root.transform().LookAt({0, 0, kBatsmanZ});
    auto& body = root.AddComponent<engine::CapsuleCollider>(kBodyRadius, kBodyHeight, 1);
    // The root's origin is at the feet, so the capsule is raised by half its height to stand on
    // the ground instead of sinking into it.
    body.SetCenter({0, kBodyHeight / 2, 0});
    body.SetSharedMaterial(DeadStop());
    return root;
}

// The skinned figure beside the logic's model: the model's pivots carry the ball in hand,
// the figure shows him.
void AddFigure(engine::World& world, GameObject& root, GameObject& model, CricketerRole role, const CricketerLook& look,
               GameObject& ballInHand, float speed) {
    const CricketerFigure figure = AddCricketer(world, root, role, look);
    // Without a skinned figure there is nothing to link, and the primitives built by PlayerModel()
    // remain the visible player.
    if (!figure.pose) return;
    auto& shown = model.AddComponent<FielderFigure>();
    shown.figure = figure.pose;
    // The animator is looked up on the model here, so callers have to add it before this call, as
    // both builders do.
    shown.logic = model.GetComponent<engine::Animator>();
    shown.ballInHand = ballInHand;
    shown.who = root.name();
    shown.keeper = role == CricketerRole::Keeper;
    shown.runSpeed = speed;
}

GameObject& BuildKeeper(engine::World& world, GameObject& parent) {
    // The same answer decides both halves: the pivots get visible parts only when no skinned
    // figure will be added, so a player is never shown twice.
    const bool modelled = CricketerAvailable();
    GameObject& keeper = Body(world, "Wicket Keeper", {0.3f, 0, kKeeperZ}, parent);
    GameObject& model = PlayerModel(world, keeper, kKeeperKit, !modelled);
    if (!modelled)
        for (const char* shoulder : {"Torso/LeftShoulder", "Torso/RightShoulder"})
            Part(world, "Glove", PrimitiveType::Sphere, kGloves, {0, -0.55f, 0.04f}, Vec3(0.13f),
                 &model.transform().Find(shoulder)->gameObject());
    // The animator sits on the model and not on the root, because the clip paths start at the
    // model's children.
    model.AddComponent<engine::Animator>().SetController(KeeperController());
    GameObject& ball = BallInRightHand(world, model);
    model.AddComponent<Keeper_EventHandler>().ballInHand = ball;
    if (modelled)
        AddFigure(world, keeper, model, CricketerRole::Keeper, {kKeeperKit, kKeeperKit, kCap}, ball, kFielderSpeed);
    return keeper;
}

GameObject& BuildFielder(engine::World& world, const char* name, const Vec3& at, float zoneRadius, GameObject& parent,
                         int build) {
    const bool modelled = CricketerAvailable();
    GameObject& root = Body(world, name, at, parent);
    // The detection zone sits on the root beside the body, so its reports reach the chase.
    root.AddComponent<engine::SphereCollider>(zoneRadius).SetTrigger(true);

    GameObject& model = PlayerModel(world, root, kFieldingKit, !modelled);
    model.AddComponent<engine::Animator>().SetController(FielderController());
    GameObject& ball = BallInRightHand(world, model);
    model.AddComponent<FielderAnimationManager>().ballInHand = ball;
    if (modelled)
        AddFigure(world, root, model, CricketerRole::Fielder,
                  FielderBuild(build, kFieldingKit, Color::Hex(0xf4f4f0), kCap), ball, kFielderSpeed);

    // The chase sits on the root, so it moves collider, zone and model together, and it gets the
    // model separately for the animations.
    auto& chase = root.AddComponent<FielderColliderManager>();
    chase.fielder = model;
    chase.Speed = kFielderSpeed;
    return root;
}

}  // namespace

// The pivots are created even when `parts` is false, because the clips and the ball in hand find
// them by name. The torso is the parent of both shoulders but not of the hips, so leaning moves
// the arms and leaves the legs where they are.
GameObject& PlayerModel(engine::World& world, GameObject& parent, const Color& kit, bool parts) {
    GameObject& model = world.CreateObject("Model", &parent.transform());
    for (const auto& [name, side] : {std::pair{"LeftHip", -0.12f}, std::pair{"RightHip", 0.12f}}) {
        GameObject& hip = world.CreateObject(name, &model.transform());
        hip.transform().SetLocalPosition({side, 0.9f, 0});
        // The leg's centre is set 0.45 below the pivot, so turning the pivot swings the leg from
        // the hip and not about its own middle. The arms are offset from the shoulders in the same
        // way.
        if (parts) Part(world, "Leg", PrimitiveType::Capsule, kit, {0, -0.45f, 0}, {0.16f, 0.45f, 0.16f}, &hip);
    }
    GameObject& torso = world.CreateObject("Torso", &model.transform());
    torso.transform().SetLocalPosition({0, 0.9f, 0});
    if (parts) {
        Part(world, "Body", PrimitiveType::Capsule, kit, {0, 0.3f, 0}, {0.42f, 0.38f, 0.28f}, &torso);
        Part(world, "Head", PrimitiveType::Sphere, kSkin, {0, 0.82f, 0}, Vec3(0.23f), &torso);
        Part(world, "Cap", PrimitiveType::Sphere, kCap, {0, 0.88f, 0.01f}, {0.245f, 0.16f, 0.245f}, &torso);
    }
    for (const auto& [name, side] : {std::pair{"LeftShoulder", -0.27f}, std::pair{"RightShoulder", 0.27f}}) {
        GameObject& shoulder = world.CreateObject(name, &torso.transform());
        shoulder.transform().SetLocalPosition({side, 0.55f, 0.05f});
        if (parts) Part(world, "Arm", PrimitiveType::Capsule, kit, {0, -0.25f, 0}, {0.11f, 0.32f, 0.11f}, &shoulder);
    }
    return model;
}

// Every key writes all the pivots, so a field left out of a pose is keyed at its default and does
// not carry over from the pose before. The empty path is the model itself: `drop` lowers it below
// the root, and the collider on the root stays put. A positive lean tips the torso forward, while
// for a hanging arm or leg forward is negative.
void KeyPose(AnimationClip& clip, float time, const Pose& p) {
    clip.Position("", time, {0, -p.drop, 0})
        .Euler("Torso", time, {p.lean, 0, 0})
        .Euler("LeftHip", time, {p.leftLeg, 0, 0})
        .Euler("RightHip", time, {p.rightLeg, 0, 0})
        .Euler("Torso/LeftShoulder", time, {p.leftArm, 0, 0})
        .Euler("Torso/RightShoulder", time, {p.rightArm, 0, 0});
}

float FielderZoneRadius(const engine::Vec3& at) {
    // The delivery runs down the middle of the pitch from the release to the keeper.
    const float z = std::clamp(at.z, kKeeperZ, kRelease.z);
    // The distance is taken to the nearest point of the delivery's path on x = 0. A man at Slip's
    // spot is level with a point on it, so only his x counts and the distance is 2.2; someone
    // beyond either end is measured to that end.
    const float toLine = glm::length(glm::vec2(at.x, at.z - z));
    // Taking off the clearance keeps the zone from reaching the delivery's path. A man closer to
    // it than the clearance gets a radius of 0 instead of a negative one, and a distant one is
    // held to the maximum.
    return std::clamp(toLine - kZoneClearance, 0.0f, kFielderZoneMax);
}

FieldingObjects BuildFielding(engine::World& world) {
    struct Spot {
        const char* name;
        Vec3 at;
        float zone;
    };
    // Slip, and a ring of the usual positions; 0 takes the widest zone the spot allows.
    const Spot spots[] = {
        {"Slip", {-2.2f, 0, -kHalfPitch - 11.5f}, kSlipZoneRadius},
        {"Point", {-24, 0, -12}, 0},
        {"Cover", {-28, 0, 6}, 0},
        {"Mid Off", {-12, 0, 30}, 0},
        {"Mid On", {12, 0, 30}, 0},
        {"Mid Wicket", {28, 0, 4}, 0},
        {"Square Leg", {26, 0, -14}, 0},
        {"Fine Leg", {30, 0, -48}, 0},
    };
    FieldingObjects out;
    GameObject& root = world.CreateObject("Fielders");
    out.root = &root;
    // The keeper is returned separately and is not entered in the manager's lists, which hold only
    // the men from the table above.
    out.keeper = &BuildKeeper(world, root);
    auto& manager = root.AddComponent<FieldngManager>();
    int build = 0;
    for (const Spot& spot : spots) {
        const float zone = spot.zone > 0 ? spot.zone : FielderZoneRadius(spot.at);
        // Builds are dealt out in table order and repeat after five, so Mid Wicket, the sixth man,
        // has the same build as Slip.
        GameObject& fielder = BuildFielder(world, spot.name, spot.at, zone, root, build++);
        // The three lists run in parallel: one index stands for the same man, his starting
        // position and his starting rotation. Both are read after BuildFielder() has placed and
        // turned him, so each entry has to be added to all three together.
        manager.allFielders.emplace_back(fielder);
        manager.allfieldersSpawningPosition.push_back(fielder.transform().position());
        manager.allfieldersSpawningRotation.push_back(fielder.transform().eulerAngles());
    }
    out.manager = &manager;
    return out;
}

}  // namespace scenes::gameplay
