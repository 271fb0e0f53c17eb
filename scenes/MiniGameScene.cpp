/*
 * Lays out the long ground, its people, the camera and the ball's colliders, then hands them to
 * one MiniGame1Manager through its shot, panel and upgrades fields. The manager's object stays
 * inactive while it is wired and its levels are hung beneath it, and is switched on once
 * everything is in place. Restart then prepares the first delivery, with its automatic start
 * called off.
 */
#include "scenes/MiniGameScene.h"

#include <string>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/FollowCamera.h"
#include "game/minigame/ColliderManagerMiniGame1.h"
#include "game/minigame/MiniGame1Manager.h"
#include "game/minigame/MiniGameLevelData.h"
#include "game/minigame/MiniGameLevelManager.h"
#include "scenes/SceneSound.h"
#include "scenes/gameplay/GroundBuilder.h"
#include "scenes/minigame/MiniGameAvatars.h"
#include "scenes/minigame/MiniGameInterface.h"
#include "scenes/minigame/MiniGameTuning.h"
#include "scenes/minigame/MiniGameWorld.h"

namespace scenes {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec3;
using namespace scenes::minigame;

// The batsman's cap in the colour of each avatar.
const Color kCaps[] = {Color::Hex(0x1f3f8f), Color::Hex(0x2e9e4f), Color::Hex(0xd64541), Color::Hex(0xf2b632),
                       Color::Hex(0x8e44ad), Color::Hex(0xe67e22), Color::Hex(0x16a085), Color::Hex(0x2c3e50)};

// Makes a bare marker object. The position is local, so it counts from the parent when one is
// given and from the world origin otherwise.
GameObject& Point(engine::World& world, const char* name, const Vec3& at, GameObject* parent = nullptr) {
    GameObject& o = world.CreateObject(name, parent ? &parent->transform() : nullptr);
    o.transform().SetLocalPosition(at);
    return o;
}

}  // namespace

void BuildMiniGame(engine::World& world) {
    RegisterBallTemplates();
    BuildSoundManager(world);
    // Takes the first sky whatever time of day is chosen, unlike the menu scene.
    world.CreateObject("Sky").AddComponent<engine::Environment>().settings = gameplay::Skies()[0];
    BuildLongGround(world);
    const People people = BuildPeople(world);

    GameObject& finish = BuildFlag(world, "FinishLine", Color::Hex(0xf2b632), 5, 2 * kFinishFlagX);
    GameObject& stopFlag = BuildFlag(world, "DistanceFlag", Color::Hex(0xd64541), 1.5f);
    stopFlag.SetActive(false);

    // The camera: behind the batsman between shots, after the ball once it is struck.
    GameObject& restPoint = Point(world, "Camera Follow Point", kCameraRest + Vec3(0, 0, 4.5f));
    GameObject& cameraObject = Point(world, "Main Camera", kCameraRest);
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.fieldOfView = 55;
    camera.farClipPlane = 1200;
    auto& follow = cameraObject.AddComponent<engine::FollowCamera>();
    follow.target = restPoint;
    follow.followDistance = MiniGamePanel::kRestOrbit;
    follow.followHeight = 2.2f;
    follow.followMotion = false;
    follow.lookOffset = Vec3(0, 0, 6);
    // Called after the target, distance, height and offset are set, so that the camera starts in
    // place instead of gliding there.
    follow.SnapToTarget();

    // The hit zone in front of the batsman and the backstop behind him.
    GameObject& zone = Point(world, "Hit Zone", kHitZoneCentre);
    // A trigger reports the ball but lets it pass through, while the backstop below is solid and
    // stops it. Both report to the same kind of component.
    zone.AddComponent<engine::BoxCollider>(kHitZoneSize).SetTrigger(true);
    zone.AddComponent<ColliderManagerMiniGame1>();
    GameObject& backstop = Point(world, "Backstop", kBackstopCentre);
    backstop.AddComponent<engine::BoxCollider>(kBackstopSize);
    backstop.AddComponent<ColliderManagerMiniGame1>();

    GameObject& root = world.CreateObject("MiniGame1Manager");
    root.SetActive(false);  // wired first, then shown
    auto& game = root.AddComponent<MiniGame1Manager>();
    game.shot.ballPrefab = kStruckBall;
    game.shot.ballPrefabInBowlerHand = kBowledBall;
    game.panel.mainCamera = follow;
    game.panel.cameraFollowPoint = restPoint;
    game.shot.bowler = people.bowler;
    game.shot.bowlerPos = people.bowler->transform().position();
    game.shot.player = people.batsman;
    game.shot.ballPosition = Point(world, "Ball Position", kStrikePoint);
    game.shot.ballBowlPosition = Point(world, "Ball Bowl Position", kRelease);
    GameObject& pitchingArea = Point(world, "Pitching Area", {0, 0, 0});
    // The tip starts on the centre line, midway between the z limits handed over below. Its parent
    // stands at the origin, so local and world positions agree.
    game.shot.tipPosition = Point(world, "Tip Position", {0, kTipHeight, (kTipZMin + kTipZMax) / 2}, &pitchingArea);
    game.shot.tipHeight = kTipHeight;
    game.shot.xMinPos = kTipXMin;
    game.shot.xMaxPos = kTipXMax;
    game.shot.zMinPos = kTipZMin;
    game.shot.zMaxPos = kTipZMax;
    game.shot.ballBowlPower = kBowlPower;
    game.upgrades.addBounce = kBounceStep;
    game.shot.ballPhysics = BallPhysics();
    game.shot.distanceDetector = finish;
    // The same point as Ball Position, so distance is measured from where the ball is struck.
    game.shot.startDistancePosition = Point(world, "Start Distance Position", kStrikePoint);
    game.panel.distanceFlag = stopFlag;
    game.panel.avatarList = AvatarSprites();
    // The colours must stay in the same order as the avatars assigned just above.
    game.panel.faceColors.assign(std::begin(kCaps), std::end(kCaps));
    BuildMiniGameInterface(world, game, finish, stopFlag);

    auto& levels = root.AddComponent<MiniGameLevelManager>();
    levels.finishLineOrigin = Vec3(kFinishFlagX, 0, 0);
    // Names count from one and data from zero: the first pass makes "Level 1" from kLevels[0] and
    // asks for PowerPrice(0).
    for (size_t i = 0; i < kLevels.size(); ++i) {
        GameObject& level = world.CreateObject("Level " + std::to_string(i + 1), &root.transform());
        auto& data = level.AddComponent<MiniGameLevelData>();
        // Every level shares the one flag and differs in its distance, force and power figures.
        data.FinishLine = finish;
        data.distance = kLevels[i].distance;
        data.forceNeeded = kLevels[i].forceNeeded;
        data.powerAddition = kLevels[i].powerAddition;
        data.cashs = MiniGameUpgradeShop::PowerPrice(static_cast<int>(i));
        levels.allLevels.emplace_back(level);
    }
    root.SetActive(true);
    // The first delivery's set-up; there are no leftover balls to clear yet.
    game.Restart();
    // Must follow Restart: it drops the delayed bowling call by name, so the first ball waits to
    // be started.
    game.CancelInvoke("StartBowling");
}

}  // namespace scenes
