#pragma once
// The mini game's numbers, in metres, kilograms and seconds. The batsman stands at the
// origin and the ball is struck up +z, along the long ground, towards the targets.
#include <array>

#include "engine/core/Math.h"

namespace scenes::minigame {

// --- the ground ---
inline constexpr float kGroundStart = -40;  // behind the batsman
inline constexpr float kGroundEnd = 420;    // beyond the last level's target
inline constexpr float kGroundWidth = 240;
inline constexpr float kStripeLength = 10;
inline constexpr float kMarkEvery = 25;  // distance lines across the ground
inline constexpr float kGroundBounce = 0.5f;
inline constexpr float kGroundFriction = 0.6f;
inline constexpr float kFinishFlagX = 8;  // the target's flag stands this far to the side; its line crosses the ground

// --- the balls ---
// The strike is one 0.02 s push of power / 2 forward and power / 7 + 200 up; at 0.8 kg
// the starting power (2300) sends the ball off at about 29 m/s forward and 13 m/s up.
inline constexpr float kBallRadius = 0.05f;
inline constexpr float kStruckBallMass = 0.8f;
inline constexpr float kBallDrag = 0.05f;
inline constexpr float kBallAngularDrag = 12.0f;
inline constexpr float kStartBounce = 0.3f;  // the struck ball's material before any upgrade
inline constexpr float kBowledBallMass = 0.16f;

// --- the people ---
inline constexpr engine::Vec3 kBatsman{0, 0, 0};
inline constexpr float kBowlerStartZ = 30;
inline constexpr float kReleaseZ = 18;
inline constexpr float kRunUpSeconds = 1.8f;
inline constexpr float kFollowThroughSeconds = 0.7f;
inline constexpr float kSwingStrike = 0.15f;  // from the swing's start to the bat on the ball
inline constexpr float kSwingSeconds = 0.6f;
inline constexpr engine::Vec3 kRelease{0.3f, 2.0f, kReleaseZ};
inline constexpr engine::Vec3 kStrikePoint{0, 0.9f, 0.8f};  // where the struck ball starts
inline constexpr float kSliderMin = -0.8f, kSliderMax = 0.8f;

// --- the delivery: an impulse of (tip - release) x P sideways and along, P x 0.81 up ---
inline constexpr float kBowlPower = 0.21f;
inline constexpr float kTipHeight = 0;
inline constexpr float kTipXMin = -0.4f, kTipXMax = 0.4f;
inline constexpr float kTipZMin = 3.5f, kTipZMax = 5.0f;

// --- the zones ---
inline constexpr engine::Vec3 kHitZoneCentre{0, 0.9f, 0.6f};
inline constexpr engine::Vec3 kHitZoneSize{2.4f, 2.2f, 2.8f};
inline constexpr engine::Vec3 kBackstopCentre{0, 1.5f, -4.0f};
inline constexpr engine::Vec3 kBackstopSize{8, 3, 0.4f};

// --- the levels: target distance, the power that keeps the opponents behind, power per upgrade ---
struct LevelRow {
    int distance;
    int forceNeeded;
    int powerAddition;
};
inline constexpr std::array<LevelRow, 10> kLevels{{
    {60, 2300, 100},
    {135, 2700, 150},
    {155, 2900, 150},
    {175, 3100, 175},
    {200, 3300, 175},
    {225, 3500, 200},
    {250, 3700, 200},
    {280, 3900, 225},
    {310, 4100, 225},
    {355, 4400, 250},
}};
inline constexpr float kBounceStep = 0.05f;

// --- the cameras ---
inline constexpr engine::Vec3 kCameraRest{0, 1.6f, -4.5f};  // the follow point between shots, behind the batsman

}  // namespace scenes::minigame
