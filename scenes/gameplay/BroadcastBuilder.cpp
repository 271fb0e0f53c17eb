/*
 * Sets up one director object with two components, the live cuts and the instant replay, and gives
 * each its own camera object. The cuts also get the bowler, the batsman's position and the
 * boundary radius; the replay gets a ball and a line to draw its path with. Both cameras and the
 * replay's ball start inactive.
 */
#include "scenes/gameplay/BroadcastBuilder.h"

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/PathStrip.h"
#include "game/gameplay/BroadcastCameras.h"
#include "game/gameplay/InstantReplay.h"
#include "scenes/gameplay/GameplayTuning.h"
#include "scenes/gameplay/GroundBuilder.h"

namespace scenes::gameplay {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec3;

// Drawn over the match's cameras while on; the replay over the live cuts.
constexpr int kLiveCutDepth = 40;
constexpr int kReplayDepth = 50;
constexpr int kTrackingSegments = 90;  // the line's boxes: a six's flight, a box every few steps
constexpr float kTrackingWidth = 0.07f;
constexpr float kBowlerCutBack = 5.0f;  // metres before his release: back to the batting view

// Returned inactive: the camera draws nothing until its object is activated.
engine::Camera& CameraObject(engine::World& world, const char* name, int depth, float fov) {
    GameObject& o = world.CreateObject(name);
    auto& camera = o.AddComponent<engine::Camera>();
    camera.depth = depth;
    camera.fieldOfView = fov;
    camera.nearClipPlane = 0.3f;
    o.SetActive(false);
    return camera;
}

}  // namespace

void BuildBroadcast(engine::World& world, GameObject& bowler, const Vec3& batsman) {
    GameObject& director = world.CreateObject("Broadcast");
    auto& cuts = director.AddComponent<BroadcastCameras>();
    cuts.camera = CameraObject(world, "Broadcast Camera", kLiveCutDepth, 42).gameObject();
    cuts.bowler = bowler;
    cuts.batsman = batsman;
    // The bowler runs towards smaller z, so a point before his release has the larger value: the 5
    // metres are added, not taken away.
    cuts.cutBackZ = kRelease.z + kBowlerCutBack;
    cuts.ropeRadius = kBoundaryRadius;

    auto& replay = director.AddComponent<InstantReplay>();
    replay.replayCamera = CameraObject(world, "Replay Camera", kReplayDepth, 40).gameObject();
    // Scaled to 3 radii, against 2 for a ball of true size, so it shows one and a half times as
    // large.
    GameObject& standIn = Part(world, "Replay Ball", engine::PrimitiveType::Sphere, Color::Hex(0xd21e26), {0, 0, 0},
                               Vec3(kBallRadius * 3))
                              .gameObject();
    standIn.SetActive(false);
    replay.standIn = standIn;
    GameObject& line = world.CreateObject("Ball Tracking");
    auto& strip = line.AddComponent<engine::PathStrip>();
    strip.width = kTrackingWidth;
    strip.color = Color::Hex(0xff5a1f);
    strip.Build(kTrackingSegments);
    replay.path = strip;
}

}  // namespace scenes::gameplay
