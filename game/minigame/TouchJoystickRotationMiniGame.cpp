/*
 * Writes the joystick's input into the shared shot angle, which the mini game's strike reads to
 * turn the ball.
 */
#include "game/minigame/TouchJoystickRotationMiniGame.h"

#include "game/core/Constants.h"
#include "game/minigame/JoystickForMiniGame.h"

int TouchJoystickRotationMiniGame::ShotAngle(float horizontal, float vertical) {
    const float swing = JoystickForMiniGame::kArrowSwing;
    // The cast cuts towards zero: 0.99 gives 69, and 0.5 pulled down gives -35.
    return static_cast<int>(horizontal * (vertical < 0 ? -swing : swing));
}

void TouchJoystickRotationMiniGame::Update() {
    if (!joystick) return;
    Constants::directionAngleForShot = ShotAngle(joystick->Horizontal(), joystick->Direction().y);
}
