#pragma once
// Turns the mini game's joystick input into the shot angle, -70 to 70 whole degrees,
// every frame; it also carries the aim arrow the joystick turns and colours.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class UiRect;
}
class JoystickForMiniGame;

class TouchJoystickRotationMiniGame : public engine::Component {
public:
    engine::Ref<JoystickForMiniGame> joystick;
    engine::Ref<JoystickForMiniGame> joystickForMiniGame;
    engine::Ref<engine::UiRect> directionArrow;  // with an Image

    void Update() override;
    // The angle the input gives: h x -70 when pulled down, else h x 70, truncated.
    static int ShotAngle(float horizontal, float vertical);
};
