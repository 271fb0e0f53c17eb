#pragma once
// The batting ground's numbers, in metres, kilograms and seconds. +z runs from the
// batsman's end towards the bowler's; the pitch's centre is the origin.
#include "engine/core/Math.h"

namespace scenes::gameplay {

// --- the field ---
inline constexpr float kStumpsApart = 20.12f;
inline constexpr float kHalfPitch = kStumpsApart / 2;
inline constexpr float kPitchWidth = 3.05f;
inline constexpr float kPitchLength = 22.0f;
inline constexpr float kPitchTop = 0.02f;
inline constexpr float kPoppingCrease = 1.22f;   // in front of the stumps
inline constexpr float kBoundaryRadius = 65.0f;  // the rope, from the pitch's centre
inline constexpr float kStandsRadius = 82.0f;

// --- the ball ---
// The launch forces act for one 0.02 s step. A 0.16 kg ball would leave the bat at
// 200 m/s, so the simulated ball is heavier: at 1.1 kg a perfect full-power shot
// (about 670 N x 2.65 for 0.02 s) leaves at about 32 m/s forward and 14 m/s up and
// carries 80-90 m, a good one (655 N x 1.8) lands about 28 m out and runs on, and
// the delivery's fixed vertical impulse (0.81 x k N s) gives a gentle loop.
inline constexpr float kBallRadius = 0.036f;
inline constexpr float kBallMass = 1.1f;
// Air drag is small; the turf's grip is the spin drag: a rolling ball loses speed
// through its spin, so slow shots die in the outfield while a ball in the air flies on.
inline constexpr float kBallDrag = 0.05f;
inline constexpr float kBallAngularDrag = 1.0f;
inline constexpr float kBallBounce = 0.45f;  // ball and turf together
inline constexpr float kTurfFriction = 0.3f;

// --- the delivery ---
// Release at the bowler's popping crease, at a bowler's arm height.
inline constexpr engine::Vec3 kRelease{0.35f, 2.0f, kHalfPitch - kPoppingCrease};
// The pitching point lives in the "Pitching Area" frame: local (x, -0.81, z).
// The ball lands short of the aimed point (the vertical impulse is too weak to carry
// it there), so the area is laid out beyond the landing spots; its scale maps the
// local ranges below to metres.
inline constexpr engine::Vec3 kPitchingAreaOrigin{0, 0.81f, -13.0f};
inline constexpr engine::Vec3 kPitchingAreaScale{0.5f, 1, 1.5f};
inline constexpr float kPitchXMin = -0.6f, kPitchXMax = 0.6f;
inline constexpr float kPitchZMin = -0.4f, kPitchZMax = 1.6f;

// --- the batsman's end ---
inline constexpr float kBatsmanZ = -kHalfPitch + 0.9f;
// Distances are graded from here: where the bat meets a ball driven on the front foot.
inline constexpr engine::Vec3 kMeasuringPoint{0, 0.5f, -9.0f};
// The measuring zone starts far enough out that an early swing reads 3.5 m or more.
inline constexpr engine::Vec3 kMeasuringZoneCentre{0, 1.5f, -6.35f};
inline constexpr engine::Vec3 kMeasuringZoneSize{3.2f, 3.0f, 6.5f};
// Behind the bat, closer than 1 m past the measuring point so a ball that has gone by
// is caught here before its distance could read as a timed shot again.
inline constexpr engine::Vec3 kMissedZoneCentre{0, 1.5f, -11.4f};
inline constexpr engine::Vec3 kMissedZoneSize{6.0f, 3.0f, 2.6f};
// Where a struck ball leaves the bat.
inline constexpr engine::Vec3 kBatPoint{0, 0.8f, -8.6f};

// --- the wickets ---
inline constexpr float kStumpHeight = 0.71f;
inline constexpr float kStumpDiameter = 0.038f;
inline constexpr float kWicketWidth = 0.2286f;  // outside edge to outside edge
inline constexpr float kBailDiameter = 0.014f;
// A broken wicket's kicks act for one 0.02 s step: 50-110 N on the stumps, 50-100 N
// down on the bails and spins of 30-200 N m. A 1.2 kg stump is knocked away at 1-2 m/s
// and turns over a few times (about 20-40 rad/s) instead of spinning off like a 0.6 kg
// real one would under the same kick.
inline constexpr float kStumpMass = 1.2f;
inline constexpr float kStumpAngularDrag = 1.5f;
// A bail is thin, so even at 0.5 kg the 200 N m twist spins it at thousands of rad/s;
// that spin rubbing on the stumps and the turf would send it rolling away for tens of
// metres. Its spin dies in a few steps instead (a quick twirl off the stumps), and a
// broken wicket ends up spread over 1-4 m around the crease.
inline constexpr float kBailMass = 0.5f;
inline constexpr float kBailAngularDrag = 150.0f;
// The wicket's trigger is the stumps' own outline and a little more: the ball is sent
// back off a stump it hits (it has to touch a stump or a bail to be out), and a ball
// that only shaves the outside of the wicket is out as well.
inline constexpr float kWicketTriggerMargin = 0.02f;

// --- the cameras ---
// The main camera's parent is placed so the camera's own local position (where the
// game puts it back before every ball) stands behind the batsman, 4 m up.
inline constexpr engine::Vec3 kMainCameraWorld{0, 4.0f, -19.5f};
inline constexpr engine::Vec3 kMainCameraLocal{10.68f, 17.92f, -10.57f};
inline constexpr engine::Vec3 kCameraAim{0, 0.6f, 1.5f};
// The ball-following camera stays this far from the pitch's centre: beyond the rope,
// short of the sight screens (at the rope + 4 m) and of the stands' terraces.
inline constexpr float kFollowCameraRadius = kBoundaryRadius + 2;
// Metres it keeps from a player's body, and its lowest height over the turf.
inline constexpr float kFollowCameraPlayerClearance = 4;
inline constexpr float kFollowCameraMinHeight = 1.2f;

// --- the bowler's run-up ---
inline constexpr float kRunUpStartZ = 24.0f;
// The umpire behind the stumps at the bowler's end, clear of the run-up.
inline constexpr engine::Vec3 kUmpireSpot{-0.9f, 0, kHalfPitch + 1.8f};
inline constexpr float kRunUpSeconds = 2.2f;  // start to release
inline constexpr float kFollowThroughSeconds = 0.8f;

// --- the batsman's swing ---
// From the joystick's release to the strike: the bat reaches the ball 0.15 s into the
// swing, about the time a ball released at the perfect window's far edge needs to arrive.
inline constexpr float kSwingStrike = 0.15f;
inline constexpr float kSwingSeconds = 0.6f;
// From the graded tap to the struck ball (GameManager's shot delay), for the batsman's picture.
inline constexpr float kStrikeAfterGrade = 0.05f;

}  // namespace scenes::gameplay
