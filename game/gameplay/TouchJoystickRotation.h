#pragma once
// Turns the batting joystick's deflection into the next shot's strength band and
// angle, every frame until the swing (and again once the batsman is back in his stance).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class UiRect;
}
class Joystick;

class TouchJoystickRotation : public engine::Component {
public:
    static constexpr float kMaxShotAngle = 70;  // degrees either side of straight

    engine::Ref<Joystick> joystick;              // found on this object when unset
    engine::Ref<engine::UiRect> directionArrow;  // drawn over the joystick, with an Image

    void Start() override;
    void Update() override;
};
