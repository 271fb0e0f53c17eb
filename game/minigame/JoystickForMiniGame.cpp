/*
 * Turns pointer, key and stick input into one aim vector and fires the shot on release. Pointer
 * events pass through OnDrag and held keys or the stick through Update; both end in Deflect, which
 * filters the vector and then moves the knob and the arrow. Release is the common exit: it tells
 * MiniGame1Manager to swing and resets the visuals but leaves `input` alone.
 */
#include "game/minigame/JoystickForMiniGame.h"

#include <cmath>
#include <glm/geometric.hpp>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "game/config/InputBindings.h"
#include "game/core/Constants.h"
#include "game/core/PrefKeys.h"
#include "game/minigame/MiniGame1Manager.h"
#include "game/minigame/TouchJoystickRotationMiniGame.h"

using engine::Input;
using engine::Key;
using engine::Vec2;
using engine::Vec3;

namespace {
// Zero counts as negative here, which is why SnapFloat returns a zero before asking for the sign.
float Sign(float v) { return v > 0 ? 1.0f : -1.0f; }
}  // namespace

float JoystickForMiniGame::Horizontal() const { return snapX ? SnapFloat(input.x, AxisOptions::Horizontal) : input.x; }
float JoystickForMiniGame::Vertical() const { return snapY ? SnapFloat(input.y, AxisOptions::Vertical) : input.y; }

float JoystickForMiniGame::SnapFloat(float value, AxisOptions snapAxis) const {
    if (value == 0) return value;
    if (axisOptions != AxisOptions::Both) return Sign(value);
    // The angle is measured from straight up, 0 to 180 degrees. The clamp keeps a rounding error
    // from pushing the ratio outside what acos accepts, and a near-zero length is not divided by.
    const float lengths = glm::length(input);  // times the up vector's length, 1
    const float angle = lengths < 1e-15f ? 0 : glm::degrees(std::acos(engine::Clamp(input.y / lengths, -1, 1)));
    // An axis reads 0 when the input lies within 22.5 degrees of the other axis. For (0.3, 0.9)
    // the angle is about 18 degrees, so horizontal gives 0 and vertical 1; a 45-degree diagonal
    // gives full values on both.
    if (snapAxis == AxisOptions::Horizontal) return angle < 22.5f || angle > 157.5f ? 0 : Sign(value);
    if (snapAxis == AxisOptions::Vertical) return angle > 67.5f && angle < 112.5f ? 0 : Sign(value);
    return value;
}

void JoystickForMiniGame::Start() {
    handleRange = std::abs(handleRange);
    deadZone = std::abs(deadZone);
    baseRect = gameObject().GetComponent<engine::UiRect>();
    canvas = baseRect ? baseRect->canvas() : nullptr;
    // Only logged: OnDrag carries on with a scale of 1.
    if (!canvas) engine::log::Error("The Joystick is not placed inside a canvas");
    if (background) background->SetPivot(Vec2(0.5f));
    if (handle) {
        handle->SetAnchors(Vec2(0.5f), Vec2(0.5f));
        handle->SetPivot(Vec2(0.5f));
        handle->SetAnchoredPosition(Vec2(0));
    }
}

Vec2 JoystickForMiniGame::Radius() const { return background ? background->size() * 0.5f : Vec2(0); }

void JoystickForMiniGame::OnPointerDown(engine::PointerEventData& event) {
    if (Constants::GetPref(PrefKeys::MiniGameTutorial) == 2) {
        if (MiniGame1Manager* game = MiniGame1Manager::instance.get())
            if (game->panel.fixedJoyStick)
                if (auto* hint = game->panel.fixedJoyStick->GetComponent<engine::Animator>()) hint->SetEnabled(false);
        Constants::SetPrefs(PrefKeys::MiniGameTutorial, 3);
    }
    // A press aims at once, without waiting for the pointer to move.
    OnDrag(event);
}

void JoystickForMiniGame::OnDrag(engine::PointerEventData& event) {
    if (!background) return;
    const Vec2 centre = engine::WorldToScreenPoint(background->WorldPosition());
    const float scale = canvas ? canvas->scaleFactor() : 1.0f;
    const Vec2 radius = Radius();
    // An empty background would make the division below divide by zero.
    if (radius.x <= 0 || radius.y <= 0) return;
    // Screen pixels become background radii: with a radius of 100 and a canvas scale of 2, a
    // pointer 100 pixels from the centre gives 0.5.
    Deflect((event.position - centre) / (radius * scale));
}

void JoystickForMiniGame::Deflect(Vec2 offset) {
    input = offset;
    // The unused axis is dropped before the length is taken, so it counts towards neither the dead
    // zone nor the rim.
    FormatInput();
    const float magnitude = glm::length(input);
    HandleInput(magnitude, magnitude > 0.00001f ? input / magnitude : Vec2(0));
    const Vec2 radius = Radius();
    if (handle) handle->SetAnchoredPosition(input * radius * handleRange);
    PlaceArrow(radius);
}

void JoystickForMiniGame::FormatInput() {
    if (axisOptions == AxisOptions::Horizontal) input.y = 0;
    if (axisOptions == AxisOptions::Vertical) input.x = 0;
}

void JoystickForMiniGame::HandleInput(float magnitude, Vec2 normalised) {
    // Lengths past the dead zone are not rescaled: with a zone of 0.2, an input of 0.2 reads as
    // none and 0.3 stays 0.3. Beyond the rim only the direction is kept, so (3, 4) becomes (0.6,
    // 0.8).
    if (magnitude > deadZone) {
        if (magnitude > 1) input = normalised;
    } else {
        input = Vec2(0);
    }
}

// Pulled down, the arrow points away from the drag like a sling; pushed up, towards it.
void JoystickForMiniGame::PlaceArrow(Vec2 radius) {
    auto* rotation = gameObject().GetComponent<TouchJoystickRotationMiniGame>();
    engine::UiRect* arrow = rotation ? rotation->directionArrow.get() : nullptr;
    if (!arrow) return;
    // Takes the snapped direction, while the turn and the place below use the raw input.
    const bool pulled = Direction().y < 0;
    arrow->transform().SetLocalEulerAngles(Vec3(0, 0, input.x * (pulled ? kArrowSwing : -kArrowSwing)));
    const Vec2 place = radius * input * handleRange;
    // With input (0.5, -0.5) the arrow turns 35 degrees and sits half a radius up and to the left,
    // opposite the knob.
    arrow->SetAnchoredPosition(pulled ? -place : place);
    // The sum sets both colour and length: (0.2, 0.2) gives 0.4 and red, (0.3, 0.3) gives 0.6 and
    // green.
    const float s = std::abs(input.x) + std::abs(input.y);
    if (auto* image = arrow->gameObject().GetComponent<engine::Image>())
        image->color = s < kStrongInput ? kRed : kGreen;
    arrow->transform().SetLocalScale(Vec3(1, s, 1));
}

void JoystickForMiniGame::Release() {
    if (MiniGame1Manager* game = MiniGame1Manager::instance.get()) game->ShotButtonPressed();
    if (handle) handle->SetAnchoredPosition(Vec2(0));
    auto* rotation = gameObject().GetComponent<TouchJoystickRotationMiniGame>();
    if (engine::UiRect* arrow = rotation ? rotation->directionArrow.get() : nullptr) {
        // Zero scale hides the arrow until the next Deflect sizes it again.
        arrow->transform().SetLocalScale(Vec3(0));
        if (auto* image = arrow->gameObject().GetComponent<engine::Image>()) image->color = kRed;
    }
}

void JoystickForMiniGame::OnPointerUp(engine::PointerEventData&) { Release(); }

// Keys and the stick aim while held and swing when let go of (or on space / A); an idle
// keyboard never pulls back a finger's aim.
void JoystickForMiniGame::Update() {
    // The aim keys as the player has bound them.
    const auto down = [](InputAction a) { return InputBindings::Held(a); };
    // Opposite keys held together cancel to 0. Two neighbouring keys give a length of about 1.41,
    // which HandleInput brings back to 1.
    const Vec2 keys{static_cast<float>(down(InputAction::AimRight)) - static_cast<float>(down(InputAction::AimLeft)),
                    static_cast<float>(down(InputAction::AimUp)) - static_cast<float>(down(InputAction::AimDown))};
    const Vec2 stick{Input::GetAxis(engine::GamepadAxis::LeftX), Input::GetAxis(engine::GamepadAxis::LeftY)};
    // Keys win over the stick when both are in use.
    const Vec2 asked = keys != Vec2(0) ? keys : stick;
    // Acting only on a change is what leaves a finger's aim alone while keys and stick are idle.
    if (keys != keys_ || stick != stick_) {
        keys_ = keys;
        stick_ = stick;
        if (asked != Vec2(0)) {
            Deflect(asked);
            held_ = true;
        } else if (held_) {
            held_ = false;
            Release();
        }
    }
    if (InputBindings::Pressed(InputAction::Swing)) Release();
}

Vec2 JoystickForMiniGame::ScreenPointToAnchoredPosition(Vec2 screenPosition) const {
    if (!baseRect || !background) return Vec2(0);
    Vec2 local(0);
    if (!engine::ScreenPointToLocalPointInRectangle(*baseRect, screenPosition, local)) return Vec2(0);
    const Vec2 size = baseRect->size();
    // Adding the pivot's share measures the point from the rectangle's corner, and subtracting the
    // anchor's share measures it from the anchor. With size 400, pivot 0.5 and anchor 0.25, a
    // local 0 becomes 0 - 100 + 200 = 100.
    return local - background->anchorMax() * size + baseRect->pivot() * size;
}
