/*
 * Builds the six practice drills, each as a switched-off root whose ActivityData holds its
 * objective and camera. The two running drills share the runner and his controls from the context,
 * and lay out cones, coins and tagged trigger zones around him. Throwing, keeping and catching
 * each add a timing bar with a manager on its panel; the bar's tap goes to that manager, which
 * holds the figures, ball and cameras it needs and is also handed to c.activities. Bowling has an
 * aiming surface instead, which shares one aim point with the bowler. STOP zones mark where an
 * attempt ends.
 */
#include "scenes/activity/Drills.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <string>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/FollowCamera.h"
#include "game/activity/ActivityData.h"
#include "game/activity/ActivityManager.h"
#include "game/activity/BowlerAnimationManagerForActivity.h"
#include "game/activity/CatchColliderManager.h"
#include "game/activity/ColliderManager.h"
#include "game/activity/FielderCatchColliderManager.h"
#include "game/activity/FielderCatchManager.h"
#include "game/activity/GamePlayManager.h"
#include "game/activity/KeeperCatchManager.h"
#include "game/activity/KeeperColliderManager.h"
#include "game/activity/MovingBarManager.h"
#include "game/activity/MultiplayerBall.h"
#include "game/activity/ResetPosition.h"
#include "scenes/activity/ActivityFigures.h"
#include "scenes/activity/ActivityTuning.h"
#include "scenes/activity/PracticeInterface.h"
#include "scenes/gameplay/GroundBuilder.h"

namespace scenes::activity {
namespace {

using engine::Color;
using engine::GameObject;
using engine::PrimitiveType;
using engine::Vec3;
using gameplay::Part;

const Color kConeOrange = Color::Hex(0xff7a1a);
const Color kCoinGold = Color::Hex(0xf2b632);
const Color kLineWhite = Color::Hex(0xf6f4ec);

// `data` is set to the component on the new drill, so the caller can fill in the rest. The root
// stays at the origin, which lets the builders use scene positions as local ones.
GameObject& Drill(DrillContext& c, const char* name, const char* objective, ActivityData*& data) {
    GameObject& drill = c.world.CreateObject(name);
    data = &drill.AddComponent<ActivityData>();
    data->objective = objective;
    drill.SetActive(false);
    return drill;
}

GameObject& Point(DrillContext& c, const char* name, GameObject& parent, const Vec3& at) {
    GameObject& o = c.world.CreateObject(name, &parent.transform());
    o.transform().SetLocalPosition(at);
    return o;
}

// The position is set before LookAt, because the direction is worked out from where the camera
// stands. `lookAt` is a point in the scene, not an offset from the camera.
GameObject& FixedCamera(DrillContext& c, GameObject& drill, const Vec3& at, const Vec3& lookAt, float fov) {
    GameObject& o = Point(c, "Camera", drill, at);
    o.transform().LookAt(lookAt);
    o.AddComponent<engine::Camera>().fieldOfView = fov;
    o.SetActive(false);
    return o;
}

GameObject& RunnerCamera(DrillContext& c, GameObject& drill) {
    // The same 6 m back and 3.5 m up as the follow settings below, so the camera starts where
    // following would put it and does not swoop in.
    GameObject& o = Point(c, "Camera", drill, kLaneStart + Vec3(0, 3.5f, -6));
    o.AddComponent<engine::Camera>().fieldOfView = 55;
    auto& follow = o.AddComponent<engine::FollowCamera>();
    follow.target = c.runner;
    follow.followMotion = false;
    follow.followDistance = 6;
    follow.followHeight = 3.5f;
    follow.lookOffset = {0, 1, 4};
    o.SetActive(false);
    return o;
}

// A trigger notices what enters it without pushing it away. `centre` is the middle of the box, so
// anything drawn on the ground beneath a zone needs a negative local height.
GameObject& Zone(DrillContext& c, const char* name, const char* tag, GameObject& parent, const Vec3& centre,
                 const Vec3& size) {
    GameObject& o = Point(c, name, parent, centre);
    o.SetTag(tag);
    o.AddComponent<engine::BoxCollider>(size).SetTrigger(true);
    return o;
}

void Cone(DrillContext& c, GameObject& drill, const Vec3& at) {
    GameObject& cone = Point(c, "Cone", drill, at);
    cone.SetTag("Cones");
    Part(c.world, "Body", PrimitiveType::Cylinder, kConeOrange, {0, kConeHeight / 2, 0},
         {kConeRadius * 2, kConeHeight / 2, kConeRadius * 2}, &cone);
    Part(c.world, "Band", PrimitiveType::Cylinder, kLineWhite, {0, kConeHeight * 0.6f, 0},
         {kConeRadius * 1.6f, 0.05f, kConeRadius * 1.6f}, &cone);
    // The capsule is taller than the cone by its two round ends. At 1.1 m long and centred at 0.3
    // m, its straight side runs from 0 to 0.6 m, so the full radius holds from the turf to the
    // cone's top.
    cone.AddComponent<engine::CapsuleCollider>(kConeRadius, kConeHeight + 2 * kConeRadius, 1)
        .SetCenter({0, kConeHeight / 2, 0});
}

void Coin(DrillContext& c, GameObject& drill, const Vec3& at) {
    GameObject& coin = Point(c, "Coin", drill, at);
    coin.SetTag("Coins");
    auto& face = Part(c.world, "Face", PrimitiveType::Cylinder, kCoinGold, {0, 0, 0}, {0.5f, 0.03f, 0.5f}, &coin);
    // Stands the disc on edge with its flat side along z, facing the runner as he comes up the
    // lane.
    face.transform().SetLocalEulerAngles({90, 0, 0});
    face.lit = false;
    coin.AddComponent<engine::BoxCollider>(Vec3(0.5f, 0.5f, 0.1f));
}

// The set-up shared by the running and pick-up drills: the same start, runner, controls and kind
// of camera. Both drills refer to the one runner in the context, so he does not belong to either
// root.
GameObject& RunnerStart(DrillContext& c, GameObject& drill, ActivityData& data) {
    data.position = Point(c, "Start", drill, kLaneStart);
    data.player = c.runner;
    data.targetForCamera = c.runner;
    data._uiRelated = c.runningControls;
    data.cameraforThisActivity = RunnerCamera(c, drill);
    return drill;
}

// The bar's TAP button calls the drill's TapButtonPressed.
template <class Manager>
void PressesOnTap(const TimingBarControls& bar, Manager& manager) {
    // The listener holds a reference it can test, not a bare pointer, so a tap that comes after
    // the manager has gone does nothing.
    engine::Ref<Manager> ref(manager);
    bar.tap->onClick.AddListener([ref] {
        if (ref) ref->TapButtonPressed();
    });
}

// A wall (or a strip on the ground) that ends the drill when a ball or the runner gets there.
// A thrown ball covers 0.8 m a physics step: walls are deep enough that it cannot skip one.
constexpr float kStopDepth = 3;
void Stop(DrillContext& c, GameObject& drill, const Vec3& centre, const Vec3& size) {
    Zone(c, "Stop", "STOP", drill, centre, size);
}

}  // namespace

GameObject& BuildRunningDrill(DrillContext& c) {
    ActivityData* data = nullptr;
    GameObject& drill = Drill(c, kRunning, "RUN BETWEEN THE CONES TO THE FINISH LINE, COLLECT THE COINS", data);
    RunnerStart(c, drill, *data);
    // Nine rows from -17 to 7, two cones in each. The extra 0.01 keeps the last row even if
    // repeated adding leaves z a shade above 7.
    for (float z = kConeFirstZ; z <= kConeLastZ + 0.01f; z += kConeSpacing)
        for (float side : {-1.0f, 1.0f}) Cone(c, drill, {kLaneStart.x + side * kLaneHalfWidth, 0, z});
    // Coins alternate 0.6 m either side of the middle, at x 27.4, 28.6, 27.4 and 28.6, so the
    // runner has to weave to collect them.
    for (size_t i = 0; i < std::size(kCoinZ); ++i)
        Coin(c, drill, {kLaneStart.x + (i % 2 ? 0.6f : -0.6f), kCoinHeight, kCoinZ[i]});
    GameObject& finish =
        Zone(c, "FinishLine", "FinishLine", drill, {kLaneStart.x, 1, kFinishZ}, {2 * kLaneHalfWidth, 2, 0.6f});
    // The zone's centre is 1 m up, so -0.99 puts this 0.02 m thick line flat on the ground.
    Part(c.world, "Line", PrimitiveType::Box, kLineWhite, {0, -0.99f, 0}, {2 * kLaneHalfWidth, 0.02f, 0.3f}, &finish)
        .lit = false;
    for (float side : {-1.0f, 1.0f})
        Part(c.world, "Flag", PrimitiveType::Box, Color::Hex(0xd64541), {side * kLaneHalfWidth, 0.2f, 0},
             {0.08f, 2.4f, 0.08f}, &finish);
    // Out of the lane is out of the drill.
    const float length = kFinishZ - kLaneStart.z + 4;
    // The length is 10 + 20 + 4 = 34 m, and the walls run from z -22 to 12: 2 m behind the start
    // and 2 m beyond the finish. They stand 3.4 m either side of the middle, 1.2 m outside the
    // cones.
    for (float side : {-1.0f, 1.0f})
        Stop(c, drill, {kLaneStart.x + side * (kLaneHalfWidth + 1.2f), 1, kLaneStart.z + length / 2 - 2},
             {0.4f, 2, length});
    // Closes the far end at z 12, past the finish line at 10, so a runner in the lane meets the
    // finish first.
    Stop(c, drill, {kLaneStart.x, 1, kLaneStart.z + length - 2}, {2 * kLaneHalfWidth + 2.4f, 2, 0.4f});
    return drill;
}

GameObject& BuildPickUpDrill(DrillContext& c) {
    ActivityData* data = nullptr;
    GameObject& drill = Drill(c, kPickUp, "RUN TO THE BALL AND PICK IT UP, KEEP CLEAR OF THE CONES", data);
    RunnerStart(c, drill, *data);
    // The pick-up zone is a 1.2 m cube resting on the ground, far larger than the ball, so coming
    // close is enough. The ball and marker take off the 0.6 m by which its centre is raised.
    GameObject& ball = Zone(c, "PickBall", "PickBall", drill, kPickBall + Vec3(0, 0.6f, 0), Vec3(1.2f));
    Part(c.world, "Ball", PrimitiveType::Sphere, Color::Hex(0xb3141b), {0, kBallRadius - 0.6f, 0},
         Vec3(kBallRadius * 4), &ball);
    Part(c.world, "Marker", PrimitiveType::Disc, Color::Hex(0xffe14d), {0, 0.005f - 0.6f, 0}, Vec3(1.0f), &ball).lit =
        false;
    for (const Vec3& at : kPickUpCones) Cone(c, drill, at);
    // A run that goes past the ball and away ends at the edge of the practice area.
    const Vec3 centre = (kPickUpAreaMin + kPickUpAreaMax) / 2.0f, size = kPickUpAreaMax - kPickUpAreaMin;
    // Each pass adds one wall across x and one across z: x 21 and 39, z -24 and 3. The start at z
    // -20 lies 4 m inside the nearest of them.
    for (float side : {-1.0f, 1.0f}) {
        Stop(c, drill, {centre.x + side * size.x / 2, 1, centre.z}, {0.4f, 2, size.z});
        Stop(c, drill, {centre.x, 1, centre.z + side * size.z / 2}, {size.x, 2, 0.4f});
    }
    return drill;
}

GameObject& BuildThrowingDrill(DrillContext& c) {
    ActivityData* data = nullptr;
    GameObject& drill = Drill(c, kThrowing, "TAP WHEN THE PIN IS IN THE GREEN TO HIT THE STUMPS", data);
    GameObject* handBall = nullptr;
    GameObject& thrower = BuildThrower(c.world, drill, kThrower, handBall);
    const Vec3 hand = kThrower + kHand;
    // This is the ball that flies, apart from the one drawn in the thrower's hand. It waits
    // switched off at the hand's position, (-27.72, 1.6, -7.5).
    GameObject& ball = BuildBall(c.world, "Thrown Ball", kThrownBallMass, &drill);
    ball.transform().SetLocalPosition(hand);
    ball.AddComponent<ColliderManager>();
    ball.SetActive(false);
    // Shares the hand's x, so a straight throw is in line with the stumps. They stand 10 m on, at
    // z 2.5, on top of the strip.
    const Vec3 wicket{hand.x, kPitchTop, hand.z + kThrowDistance};
    BuildTargetWicket(c.world, drill, wicket);
    Part(c.world, "Strip", PrimitiveType::Box, Color::Hex(0xcdb98a), {hand.x, kPitchTop / 2, hand.z + 5},
         {2.4f, kPitchTop, 14});
    // A throw that dies in front of the stumps, or flies past them, is a miss.
    Stop(c, drill, {hand.x, 0.15f, hand.z + 6.25f}, {3, 0.3f, 4.5f});
    // The back wall starts 13 m from the hand, 3 m behind the stumps, so a ball on target reaches
    // them first.
    Stop(c, drill, {hand.x, 2.5f, hand.z + 13 + kStopDepth / 2}, {24, 5, kStopDepth});

    GameObject& camera = Point(c, "Camera", drill, kThrower + Vec3(0.6f, 2.2f, -4));
    camera.AddComponent<engine::Camera>().fieldOfView = 50;
    // Over the thrower's right shoulder, so he does not hide the stumps.
    auto& follow = camera.AddComponent<engine::FollowCamera>();
    // Follows a fixed point 1.2 m to the thrower's right, not the thrower himself, so his
    // movements do not shake the view.
    follow.target = Point(c, "Throw View", drill, kThrower + Vec3(1.2f, 0, 0));
    follow.followMotion = false;
    follow.followDistance = 4.5f;
    follow.followHeight = 2.0f;
    follow.lookOffset = {-0.6f, 0.6f, 8};
    camera.SetActive(false);
    // A close view from beside the stumps. It goes to the manager and not to ActivityData, whose
    // camera is the one behind the thrower.
    GameObject& camera2 = FixedCamera(c, drill, wicket + Vec3(2.5f, 1.2f, -2.5f), wicket + Vec3(0, 0.35f, -0.5f), 45);
    data->cameraforThisActivity = camera;

    TimingBarControls bar = BuildTimingBar(c.canvas, "ThrowingControls", kThrowingZone);
    auto& manager = bar.panel->AddComponent<MovingBarManager>();
    manager.fielder = thrower;
    manager.movingBar = bar.bar;
    manager.movingPin = bar.pin;
    manager.ball = ball;
    manager.camera = camera;
    manager.camera2 = camera2;
    manager.throwBalllButton = &bar.tap->gameObject();
    PressesOnTap(bar, manager);
    data->_uiRelated = bar.panel;
    // Two holders are given the same manager here, c.activities and c.ui, so replacing it means
    // setting both.
    c.activities._movingBarManager = manager;
    c.ui.movingBarManager = manager;
    return drill;
}

namespace {
// The keeper and catching drills' bowler, delivering on cue towards `aim`.
GameObject& CueBowler(DrillContext& c, GameObject& drill, GameObject& aim) {
    // Needed for the call but not used afterwards, as BuildPracticeBowler has already given this
    // ball to the bowler's own component.
    GameObject* ballInHand = nullptr;
    GameObject& bowler =
        BuildPracticeBowler(c.world, drill, kBowlerRunUpStart, kBowlerRelease, RunUp::OnCue, ballInHand);
    auto& delivery = *bowler.GetComponent<BowlerAnimationManagerForActivity>();
    // A template's name, not an object: RegisterDeliveryTemplate must have run before the first
    // delivery.
    delivery.ballPrefab = kDeliveryTemplate;
    delivery.directionOfBall = aim;
    delivery.instantiatePosition = Point(c, "Instantiate Position", drill, kBowlerRelease);
    return bowler;
}

GameObject& Strip(DrillContext& c, GameObject& drill) {
    // Raised by half its thickness, so the underside is at ground level and the top at kPitchTop,
    // where the wickets stand.
    return Part(c.world, "Pitch", PrimitiveType::Box, Color::Hex(0xcdb98a), {0, kPitchTop / 2, 0},
                {kPitchWidth, kPitchTop, kPitchLength}, &drill)
        .gameObject();
}
}  // namespace

GameObject& BuildKeepingDrill(DrillContext& c) {
    ActivityData* data = nullptr;
    GameObject& drill = Drill(c, kKeeping, "TAP WHEN THE PIN IS IN THE GREEN, THEN TAKE THE BALL", data);
    Strip(c, drill);
    GameObject& keeper = BuildKeeper(c.world, drill, kKeeper);
    GameObject& batsman = BuildBatsman(c.world, drill, {-0.45f, 0, kBatsmanZ});
    // This wicket is scenery. It stands at z -10.1, between the bowler and the keeper at -12, so
    // its collider is turned off to let the delivery through to his hands.
    BuildTargetWicket(c.world, drill, {0, kPitchTop, kBatsmanZ - 1.2f})
        .GetComponent<engine::BoxCollider>()
        ->SetEnabled(false);
    // Bowled with Bowling(), the ball arrives kSideOffset to the left of where it aims.
    const float aimX = kKeeper.x + BowlerAnimationManagerForActivity::kSideOffset -
                       KeeperCatchManager::TargetShift(ZoneCentre(kKeepingZone));
    GameObject& target = Point(c, "Delivery Target", drill, {aimX, kDeliveryAimHeight, kKeeper.z});
    GameObject& bowler = CueBowler(c, drill, target);
    // Covers heights from 0.1 to 1.7 m around the hands. It has no tag of its own because the
    // component on it deals with what enters.
    Zone(c, "Keeper Catching Zone", "Untagged", drill, kKeeper + Vec3(0, kKeeperHands, 0), {1.4f, 1.6f, 1.6f})
        .AddComponent<KeeperColliderManager>();
    // Begins 4 m behind the keeper, at z -16, so a ball he misses has passed him before the
    // attempt ends. The camera at z -15.5 stays just in front of it.
    Stop(c, drill, {0, 3, kKeeper.z - 4 - kStopDepth / 2}, {40, 6, kStopDepth});
    GameObject& camera = FixedCamera(c, drill, kKeeper + Vec3(0, 2.3f, -3.5f), {0, 1, 4}, 50);
    data->cameraforThisActivity = camera;

    TimingBarControls bar = BuildTimingBar(c.canvas, "KeepingControls", kKeepingZone);
    auto& manager = bar.panel->AddComponent<KeeperCatchManager>();
    manager.keeper = keeper;
    manager.bowler = bowler;
    manager.batsman = batsman;
    manager.movingBar = bar.bar;
    manager.movingPin = bar.pin;
    manager.camera = camera;
    manager.target = target;
    PressesOnTap(bar, manager);
    data->_uiRelated = bar.panel;
    c.activities._keeperCatchManager = manager;
    return drill;
}

GameObject& BuildCatchingDrill(DrillContext& c) {
    ActivityData* data = nullptr;
    GameObject& drill = Drill(c, kCatching, "WHEN THE BALL IS HIT, TAP IN THE GREEN TO CATCH IT", data);
    Strip(c, drill);
    GameObject& batsman = BuildBatsman(c.world, drill, {-0.45f, 0, kBatsmanZ});
    BuildTargetWicket(c.world, drill, {0, kPitchTop, kBatsmanZ - 1.2f})
        .GetComponent<engine::BoxCollider>()
        ->SetEnabled(false);
    GameObject& keeper = BuildKeeper(c.world, drill, kKeeper);
    // With only the drift cancelled, the ball comes through at x 0, in line with the stumps and
    // with the point the struck ball leaves from.
    const float aimX = BowlerAnimationManagerForActivity::kSideOffset;
    GameObject& aim = Point(c, "Delivery Target", drill, {aimX, kDeliveryAimHeight, kKeeper.z});
    GameObject& bowler = CueBowler(c, drill, aim);

    // The struck ball leaves the bat on the line to the fielder, climbing kStruckBallLift degrees.
    const Vec3 flat{kCatcher.x - kStruckBallStart.x, 0, kCatcher.z - kStruckBallStart.z};
    // Yaw is measured from +z towards +x, so x goes first in atan2. From the bat to the fielder is
    // (-6, 19.5), which gives about -17 degrees.
    const float yaw = glm::degrees(std::atan2(flat.x, flat.z));
    GameObject& ball = BuildBall(c.world, "Struck Ball", kStruckBallMass, &drill);
    ball.transform().SetLocalPosition(kStruckBallStart);
    // A negative pitch tilts the ball's forward direction upwards, so its own axis gives the line
    // of the shot.
    ball.transform().SetLocalEulerAngles({-kStruckBallLift, yaw, 0});
    // Gravity is off to begin with, but the prompt's height worked out below allows for the ball
    // falling in flight, so the two have to be kept in step.
    ball.GetComponent<engine::Rigidbody>()->SetUseGravity(false);
    ball.AddComponent<ColliderManager>();
    ball.SetActive(false);

    // Spans z -9.4 to -7.8 around the batsman, and the struck ball starts just clear of it at
    // -7.5. The flag sets this zone apart from the prompt zone, which uses the same component.
    Zone(c, "Shot Zone", "Untagged", drill, {0, 1.0f, kBatsmanZ + 0.3f}, {2.4f, 2.4f, 1.6f})
        .AddComponent<CatchColliderManager>()
        .isShotCollider = true;
    // The catch prompt comes halfway to the fielder.
    const float speed = CatchColliderManager::kShotImpulse / kStruckBallMass;
    const float lift = glm::radians(kStruckBallLift);
    const float halfway = glm::length(flat) / 2;
    // Level distance over level speed. With an impulse of 28 N s the ball leaves at 18.7 m/s, 17.7
    // of it level, so the halfway 10.2 m takes about 0.58 s.
    const float t = halfway / (speed * std::cos(lift));
    const Vec3 along = glm::normalize(flat) * halfway;
    // Height is the climb less the fall, 4.905 being half of 9.81. After 0.58 s that is 3.5 - 1.6,
    // or 1.9 m above the bat, and puts the zone at about (-3, 2.8, 2.25). A new mass, lift or
    // catcher position moves it to suit.
    const Vec3 prompt = kStruckBallStart + along + Vec3(0, speed * std::sin(lift) * t - 4.905f * t * t, 0);
    Zone(c, "Catch Prompt Zone", "Untagged", drill, prompt, Vec3(3)).AddComponent<CatchColliderManager>();

    // The fielder and his catching zone both hang from this spot, which is also the manager's
    // target, so moving it keeps the hands with the man.
    GameObject& spot = Point(c, "Fielder Spot", drill, kCatcher);
    spot.AddComponent<ResetPosition>();
    GameObject& fielder = BuildCatcher(c.world, spot, {0, 0, 0});
    Zone(c, "Fielder Hands", "Untagged", spot, {0, kCatchHeight, 0}, {1.8f, 2.2f, 1.8f})
        .AddComponent<FielderCatchColliderManager>();
    // A low strip around the fielder, from z 6 to 22 and 0.3 m high. It meets a ball that has come
    // down to the ground, while one at catching height passes over it.
    Stop(c, drill, {kCatcher.x, 0.15f, kCatcher.z + 2}, {24, 0.3f, 16});

    GameObject& camera = FixedCamera(c, drill, {3.5f, 3, -15.5f}, {0, 1, 0}, 50);
    GameObject& fielderCam = FixedCamera(c, drill, kCatcher + Vec3(-1.5f, 2.4f, 5), {0, 1.5f, -4}, 50);
    // A higher depth draws later, so this view covers the main camera's when both are on.
    fielderCam.GetComponent<engine::Camera>()->depth = 1;
    data->cameraforThisActivity = camera;

    TimingBarControls bar = BuildTimingBar(c.canvas, "CatchingControls", kCatchingZone);
    auto& manager = bar.panel->AddComponent<FielderCatchManager>();
    manager.keeper = keeper;
    manager.fielder = fielder;
    manager.batsman = batsman;
    manager.bowler = bowler;
    manager.ball = ball;
    manager.camera = camera;
    manager.fielderCam = fielderCam;
    manager.movingBar = bar.bar;
    manager.movingPin = bar.pin;
    manager.target = spot;
    PressesOnTap(bar, manager);
    c.activities._fielderCatchManager = manager;
    return drill;
}

GameObject& BuildBowlingDrill(DrillContext& c) {
    ActivityData* data = nullptr;
    GameObject& drill = Drill(c, kBowling, "WHEN THE BOWLER STOPS, TAP THE STUMPS TO BOWL AT THEM", data);
    Strip(c, drill);
    const Vec3 wicket{0, kPitchTop, kFarWicketZ};
    BuildTargetWicket(c.world, drill, wicket);
    // Starts 5 m to the side of the stumps' line. The aiming surface and the bowler's delivery
    // both hold this same point, so where the surface puts it is where the ball is sent.
    GameObject& aim = Point(c, "Aim Point", drill, {5, MultiplayerBall::kTargetHeight, MultiplayerBall::kTargetDepth});
    GameObject* ballInHand = nullptr;
    GameObject& bowler =
        BuildPracticeBowler(c.world, drill, kPlayerRunUpStart, kPlayerRelease, RunUp::PlayerAims, ballInHand);
    auto& delivery = *bowler.GetComponent<BowlerAnimationManagerForActivity>();
    delivery.ballPrefab = kDeliveryTemplate;
    delivery.directionOfBall = aim;
    delivery.instantiatePosition = Point(c, "Instantiate Position", drill, kPlayerRelease);
    // Begins 3 m past the far wicket, so a ball that hits the stumps is judged there before it can
    // reach the wall.
    Stop(c, drill, {0, 3, kFarWicketZ + 3 + kStopDepth / 2}, {30, 6, kStopDepth});
    // The narrow 28-degree view brings the stumps closer, as they are 32 m from the camera and
    // have to be large enough to tap.
    data->cameraforThisActivity = FixedCamera(c, drill, kBowlingCamera, {0, 0.4f, kFarWicketZ}, 28);

    AimingControls aiming = BuildAimingSurface(c.canvas);
    auto& surface = aiming.panel->AddComponent<MultiplayerBall>();
    surface.target = aim;
    surface.swipingTutorialImage = aiming.hint;
    // The surface and the bowler share one hint picture, so a change made by either shows for
    // both.
    delivery.swipingTutorialImage = aiming.hint;
    data->_uiRelated = aiming.panel;
    return drill;
}

}  // namespace scenes::activity
