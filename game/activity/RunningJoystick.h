#pragma once
// The running drills' joystick: dragged to run, let go to stop. The pointer (touch or
// mouse), the keyboard (arrows / WASD) and a game controller's left stick all set the
// same deflection, and so can a bot (Deflect).
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/JoystickBase.h"

namespace engine {
class UiRect;
}

class RunningJoystick : public engine::JoystickBase {
public:
    float deadZone = 0.1f;  // deflections no longer than this (0..1) read as centred
    engine::Ref<engine::UiRect> background;
    engine::Ref<engine::UiRect> handle;

    engine::Vec2 input{0};  // the current deflection, each axis in [-1, 1]

    // `offset` in half-widths of the background from its centre: (0, 1) is full up.
    void Deflect(engine::Vec2 offset);
    void Release();

    void OnDisable() override;
    void Update() override;
    void OnPointerDown(engine::PointerEventData& event) override;
    void OnDrag(engine::PointerEventData& event) override;
    void OnPointerUp(engine::PointerEventData& event) override;

private:
    engine::Vec2 keys_{0};   // what the keyboard asked for last frame
    engine::Vec2 stick_{0};  // what the controller's stick read last frame
};
