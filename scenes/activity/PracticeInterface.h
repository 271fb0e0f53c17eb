#pragma once
// The practice scene's own canvas: the instruction panel, the praise and warning
// banners, the coin pop-up, the running joystick, the pause menu, the timing bars and
// their tap buttons, the bowling drill's aiming surface and the way into the real game.
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/activity/TimingBar.h"

class GamePlayManager;
class ActivityManager;

namespace scenes::activity {

struct PracticeInterface {
    engine::GameObject* root = nullptr;             // the canvas (GamePlayManager.controller)
    engine::GameObject* runningControls = nullptr;  // the running drills' controls
    engine::GameObject* practiceComplete = nullptr;
};

// Builds the canvas and wires GamePlayManager's banners, joystick and panel.
PracticeInterface BuildPracticeInterface(engine::World& world, GamePlayManager& ui, ActivityManager& activities);

struct TimingBarControls {
    engine::GameObject* panel = nullptr;  // holds the bar and the tap button; hidden
    engine::GameObject* bar = nullptr;    // animated: its pin's x scale sweeps kBarLow..kBarHigh
    engine::GameObject* pin = nullptr;
    engine::Button* tap = nullptr;
};
// A timing bar over the bottom of the screen with its three zones (`winning` shown in
// green) and a TAP button.
TimingBarControls BuildTimingBar(engine::GameObject& canvas, const char* name, BarZone winning);

struct AimingControls {
    engine::GameObject* panel = nullptr;  // the aiming surface under everything; hidden
    engine::GameObject* hint = nullptr;   // the hint shown while the run-up waits; hidden
};
AimingControls BuildAimingSurface(engine::GameObject& canvas);

}  // namespace scenes::activity
