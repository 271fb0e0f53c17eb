#include "game/gameplay/TouchJoystickRotation.h"

#include "engine/core/GameObject.h"
#include "game/core/Constants.h"
#include "game/gameplay/Joystick.h"
#include "game/gameplay/MatchEvents.h"

void TouchJoystickRotation::Start() {
    if (!joystick) joystick = gameObject().GetComponent<Joystick>();
}

void TouchJoystickRotation::Update() {
    if (Constants::waitForNextShot || !joystick) return;
    const engine::Vec2 direction = joystick->Direction();
    MatchEvents::aimMoved.Emit(direction.x, direction.y);
    // Pulling the stick down mirrors the aim, so either way the ball goes up the pitch.
    const float angle = joystick->Horizontal() * (direction.y < 0 ? -kMaxShotAngle : kMaxShotAngle);
    Constants::directionAngleForShot = static_cast<int>(angle);
}
