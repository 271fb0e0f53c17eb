/*
 * Merges pointer, keyboard and stick into one deflection, which other code reads from input. The
 * sources all end in Deflect, so the latest one to call it wins. Letting go and being disabled
 * both centre the stick through Release.
 */
#include "game/activity/RunningJoystick.h"

#include <glm/geometric.hpp>

#include "engine/platform/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"
#include "game/config/InputBindings.h"

using engine::Input;
using engine::Key;
using engine::Vec2;

void RunningJoystick::Deflect(Vec2 offset) {
    const float length = glm::length(offset);
    // Direction survives but length is capped at 1: both keys of a diagonal give (1, 1), length
    // 1.41, which becomes about (0.71, 0.71).
    if (length <= deadZone)
        input = Vec2(0);
    else
        input = length > 1 ? offset / length : offset;
    if (handle && background) handle->SetAnchoredPosition(input * background->size() * 0.5f);
}

// Leaves keys_ and stick_ alone, so a key still held does not steer again until the reading
// changes.
void RunningJoystick::Release() { Deflect(Vec2(0)); }

void RunningJoystick::OnDisable() { Release(); }

void RunningJoystick::OnPointerDown(engine::PointerEventData& event) { OnDrag(event); }

void RunningJoystick::OnDrag(engine::PointerEventData& event) {
    if (!background) return;
    const Vec2 centre = engine::WorldToScreenPoint(background->WorldPosition());
    const engine::Canvas* canvas = background->canvas();
    const float scale = canvas ? canvas->scaleFactor() : 1.0f;
    // In screen pixels: a 200-wide background at scale 2 has a radius of 200, so a pointer 100
    // pixels right of centre gives 0.5.
    const Vec2 radius = background->size() * 0.5f * scale;
    if (radius.x <= 0 || radius.y <= 0) return;
    Deflect((event.position - centre) / radius);
}

void RunningJoystick::OnPointerUp(engine::PointerEventData&) { Release(); }

// Keys and the stick steer only when what they ask for changes, so a finger on the
// screen is never pulled back by an idle keyboard.
void RunningJoystick::Update() {
    // The aim keys as the player has bound them.
    const auto held = [](InputAction a) { return InputBindings::Held(a); };
    const Vec2 keys{static_cast<float>(held(InputAction::AimRight)) - static_cast<float>(held(InputAction::AimLeft)),
                    static_cast<float>(held(InputAction::AimUp)) - static_cast<float>(held(InputAction::AimDown))};
    if (keys != keys_) {
        keys_ = keys;
        Deflect(keys);
    }
    const Vec2 stick{Input::GetAxis(engine::GamepadAxis::LeftX), Input::GetAxis(engine::GamepadAxis::LeftY)};
    if (stick != stick_) {
        stick_ = stick;
        Deflect(stick);
    }
}
