#pragma once
// The batting controls of the in-match screen: the joystick (and the tutorial's
// copy of it), the batting slider and the loft meter.
#include "engine/core/GameObject.h"

class LoftListner;

namespace scenes {

// The batting slider's value is the batsman's local x: the batting scene stands him
// under a crease object at world x = -kBattingSliderCentre, so the slider's middle
// is the middle of the pitch and a move right past 75 is the tutorial's first step.
inline constexpr float kBattingSliderCentre = 75;
inline constexpr float kBattingSliderMin = kBattingSliderCentre - 1;  // one metre either side
inline constexpr float kBattingSliderMax = kBattingSliderCentre + 1;
inline constexpr float kBattingSliderStart = kBattingSliderCentre - 0.45f;  // the batsman's guard

struct BattingControls {
    engine::GameObject* joystick = nullptr;          // "FixedJoystickForGameplay"
    engine::GameObject* battingSlider = nullptr;     // the holder; its first child is the Slider
    engine::GameObject* tutorialJoystick = nullptr;  // "FixedJoystickTutorial", inactive
    LoftListner* loft = nullptr;                     // on the "LoftMeter" holder
};

// Builds the controls under the in-match screen (a full-screen rectangle of the menu canvas).
BattingControls BuildBattingControls(engine::GameObject& inMatchScreen);

}  // namespace scenes
