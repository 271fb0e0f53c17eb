#pragma once
// The practice scene's numbers, in metres, kilograms and seconds. +z runs up the pitch
// from the keeper's end towards the bowler's; the running drills are laid out in the
// outfield beside it.
#include "engine/core/Math.h"
#include "game/activity/TimingBar.h"

namespace scenes::activity {

// --- the drills, in the order they are played ---
inline constexpr const char* kRunning = "Running";
inline constexpr const char* kPickUp = "PickUp";
inline constexpr const char* kThrowing = "Throwing";
inline constexpr const char* kKeeping = "Keeping";
inline constexpr const char* kCatching = "Catching";
inline constexpr const char* kBowling = "Bowling";

// --- the running character ---
inline constexpr float kRunnerSpeed = 6;  // m/s at full deflection
inline constexpr float kRunnerRadius = 0.3f;
inline constexpr float kRunnerHeight = 1.8f;
inline constexpr float kRunnerMass = 70;

// --- the running drill: a lane of cones with coins down the middle ---
inline constexpr engine::Vec3 kLaneStart{28, 0, -20};
inline constexpr float kLaneHalfWidth = 2.2f;  // cone rows either side of the lane's middle
inline constexpr float kConeSpacing = 3;
inline constexpr float kConeFirstZ = -17, kConeLastZ = 7;
inline constexpr float kFinishZ = 10;
inline constexpr float kCoinZ[] = {-14, -8, -2, 4};
inline constexpr float kCoinHeight = 0.9f;
inline constexpr float kConeRadius = 0.25f;
inline constexpr float kConeHeight = 0.6f;

// --- the pick-up drill: a ball to run to among scattered cones ---
inline constexpr engine::Vec3 kPickBall{31.5f, 0, -6};
inline constexpr engine::Vec3 kPickUpCones[] = {{26.5f, 0, -12}, {31.5f, 0, -13}, {33.5f, 0, -6}, {29, 0, -2.5f}};
inline constexpr engine::Vec3 kPickUpAreaMin{21, 0, -24}, kPickUpAreaMax{39, 0, 3};

// --- the cricket balls ---
inline constexpr float kBallRadius = 0.036f;
inline constexpr float kBallBounce = 0.45f;
inline constexpr float kTurfFriction = 0.3f;
inline constexpr float kThrownBallMass = 0.6f;  // 1200 N for one step leaves the hand at 40 m/s
inline constexpr float kBowledBallMass = 0.7f;
inline constexpr float kStruckBallMass = 1.5f;  // 28 N s leaves the bat at about 19 m/s

// --- the timing bar: its pin's scale runs from kBarLow to kBarHigh and back ---
inline constexpr float kBarLow = 0.05f;
inline constexpr float kBarHigh = 3.0f;
inline constexpr float kBarSeconds = 1.6f;  // one sweep there and back
// The zone that wins each bar drill.
inline constexpr BarZone kThrowingZone = BarZone::B;
inline constexpr BarZone kKeepingZone = BarZone::B;
inline constexpr BarZone kCatchingZone = BarZone::C;

// --- the throwing drill: the fielder throws up the field at a wicket ---
inline constexpr engine::Vec3 kThrower{-28, 0, -8};
inline constexpr engine::Vec3 kHand{0.28f, 1.6f, 0.5f};  // from the thrower's feet
inline constexpr float kThrowDistance = 10;              // from his hand to the wicket

// --- the pitch ---
inline constexpr float kPitchWidth = 3.05f;
inline constexpr float kPitchLength = 22.0f;
inline constexpr float kPitchTop = 0.02f;
inline constexpr float kBatsmanZ = -8.9f;  // the batsman's crease in the keeping and catching drills
inline constexpr engine::Vec3 kBowlerRunUpStart{0.3f, 0, 22};
inline constexpr engine::Vec3 kBowlerRelease{0.3f, 2.0f, 8.8f};
inline constexpr float kRunUpSeconds = 2.2f;
inline constexpr float kFollowThroughSeconds = 0.8f;

// --- the keeping drill ---
inline constexpr engine::Vec3 kKeeper{0.3f, 0, -12};
inline constexpr float kKeeperHands = 0.9f;         // height the delivery comes to him at
inline constexpr float kDeliveryAimHeight = 2.72f;  // the aim point above him that gets it there

// --- the catching drill ---
inline constexpr engine::Vec3 kStruckBallStart{0, 0.9f, -7.5f};
inline constexpr engine::Vec3 kCatcher{-6, 0, 12};
inline constexpr float kStruckBallLift = 19;  // degrees above level
inline constexpr float kCatchHeight = 1.3f;

// --- the bowling drill: the player bowls up the pitch at the far wicket ---
// He runs in wide of the line from the camera to the stumps, so they stay in sight.
inline constexpr engine::Vec3 kPlayerRunUpStart{0.8f, 0, -18};
inline constexpr engine::Vec3 kPlayerRelease{0.8f, 2.0f, -8.8f};
// Behind him on the line to the stumps: a tap on them aims straight at them.
inline constexpr engine::Vec3 kBowlingCamera{0, 2.6f, -22};
inline constexpr float kFarWicketZ = 10;    // where the aimed delivery is pointed
inline constexpr float kAimPauseAt = 1.0f;  // seconds into the run-up the game waits for the aim

// --- the wickets the balls are judged on: a little wider than the stumps ---
inline constexpr engine::Vec3 kWicketSize{0.3f, 0.75f, 0.1f};

}  // namespace scenes::activity
