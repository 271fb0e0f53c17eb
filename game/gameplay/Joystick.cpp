/*
 * Turns a touch drag, keys, a controller stick or, in one-button mode, the ball's line into an aim
 * held in input, and lets go of that aim to make the batsman swing. All aiming passes through
 * Deflect, which bounds the vector and then moves the knob and the arrow. Every swing passes
 * through Release, which recentres the stick, stamps GameManager's swingStartedAt and plays the
 * shot in Constants::shortNumber, not one worked out from input. Constants::waitForNextShot then
 * stays true until the delayed wait call resets the batsman.
 */
#include "game/gameplay/Joystick.h"

#include <cmath>
#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "game/config/InputBindings.h"
#include "game/core/Constants.h"
#include "game/core/PrefKeys.h"
#include "game/core/ScreenIds.h"
#include "game/gameplay/DistanceDetector.h"
#include "game/gameplay/GameManager.h"
#include "game/gameplay/OneButtonAim.h"
#include "game/gameplay/PlayerAnimationManager.h"
#include "game/gameplay/TouchJoystickRotation.h"
#include "game/ui/MenuManager.h"
#include "game/ui/ScreenManager.h"

using engine::Input;
using engine::Key;
using engine::Vec2;
using engine::Vec3;

namespace {
const engine::Color kWeak{1, 0, 0, 1};
const engine::Color kStrong{0, 1, 0, 1};

// Degrees between v and straight up, 0..180.
float AngleFromUp(Vec2 v) {
    const float length = glm::length(v);
    // A centred stick has no angle, and dividing by its zero length would give NaN.
    if (length <= 0) return 0;
    // The clamp keeps rounding from pushing the ratio just past 1, where acos returns NaN.
    return glm::degrees(std::acos(engine::Clamp(v.y / length, -1, 1)));
}

// Zero counts as negative here, so Snap deals with zero before calling this.
float Sign(float v) { return v > 0 ? 1.0f : -1.0f; }

}  // namespace

// The name must match the one Release gives to Invoke and CancelInvoke.
Joystick::Joystick() { Expose("wait", &Joystick::wait); }

float Joystick::Horizontal() const { return snapX ? Snap(input.x, AxisOptions::Horizontal) : input.x; }
float Joystick::Vertical() const { return snapY ? Snap(input.y, AxisOptions::Vertical) : input.y; }

// Reduces an axis to -1, 0 or 1. With both axes in use, an axis reads 0 when the stick lies within
// kSnapAngle of the other one: input (0.6, 0.6) is 45 degrees from up, so both read 1 while
// kSnapAngle is below 45.
float Joystick::Snap(float value, AxisOptions axis) const {
    if (value == 0) return 0;
    if (axisOptions != AxisOptions::Both) return Sign(value);
    const float angle = AngleFromUp(input);
    if (axis == AxisOptions::Horizontal) {
        if (angle < kSnapAngle || angle > 180 - kSnapAngle) return 0;
    } else if (angle > 90 - kSnapAngle && angle < 90 + kSnapAngle) {
        return 0;
    }
    return Sign(value);
}

void Joystick::Start() {
    handleRange = std::abs(handleRange);
    deadZone = std::abs(deadZone);
    baseRect = gameObject().GetComponent<engine::UiRect>();
    canvas = baseRect ? baseRect->canvas() : nullptr;
    if (!canvas) engine::log::Error("The Joystick is not placed inside a canvas");
    if (!rotation) rotation = gameObject().GetComponent<TouchJoystickRotation>();
    if (background) background->SetPivot(Vec2(0.5f));
    if (handle) {
        // Deflect and Release place the knob relative to the centre, so (0, 0) has to mean the
        // middle of the background.
        handle->SetAnchors(Vec2(0.5f), Vec2(0.5f));
        handle->SetPivot(Vec2(0.5f));
        handle->SetAnchoredPosition(Vec2(0));
    }
}

void Joystick::OnPointerDown(engine::PointerEventData& event) {
    // Hold-to-swing: the touch itself swings, with the aim the stick already has.
    if (Constants::GetPref(PrefKeys::HoldToSwing) == 1) {
        Release(Input::eventTime());
        return;
    }
    // A press steers at once, without waiting for the finger to move.
    OnDrag(event);
}

void Joystick::OnDrag(engine::PointerEventData& event) {
    // In one-button mode FollowBallLine sets the aim every frame, so a drag has no say.
    if (!background || one_button::On()) return;
    const Vec2 centre = engine::WorldToScreenPoint(background->WorldPosition());
    const float scale = canvas ? canvas->scaleFactor() : 1.0f;
    // Screen pixels from centre to edge, which makes the offset a fraction of the radius: a
    // 200-unit background at scale 1.5 has a radius of 150, so a finger 75 pixels to the right
    // gives 0.5.
    const Vec2 radius = background->size() * 0.5f * scale;
    if (radius.x <= 0 || radius.y <= 0) return;
    Deflect((event.position - centre) / radius);
}

void Joystick::OnPointerUp(engine::PointerEventData&) {
    if (Constants::GetPref(PrefKeys::HoldToSwing) == 1) return;  // it swung on the press
    Release(Input::eventTime());
}

// Takes an offset in radii and keeps input within the unit circle: (3, 4) has length 5 and becomes
// (0.6, 0.8), (0.5, 0) stays as it is unless the dead zone swallows it.
void Joystick::Deflect(Vec2 offset) {
    if (axisOptions == AxisOptions::Horizontal) offset.y = 0;
    if (axisOptions == AxisOptions::Vertical) offset.x = 0;
    const float length = glm::length(offset);
    if (length <= deadZone)
        input = Vec2(0);
    else if (length > 1)
        input = offset / length;
    else
        input = offset;
    if (handle && background) handle->SetAnchoredPosition(input * (background->size() * 0.5f) * handleRange);
    PlaceArrow();
}

void Joystick::PlaceArrow() {
    engine::UiRect* arrow = rotation ? rotation->directionArrow.get() : nullptr;
    if (!arrow) return;
    // Pulling the stick down aims the same way as pushing it up, mirrored: the arrow
    // always points up the pitch.
    const bool pulled = Direction().y < 0;
    const float turn = input.x * (pulled ? kArrowSwing : -kArrowSwing);
    arrow->transform().SetLocalEulerAngles(Vec3(0, 0, turn));
    const Vec2 half = background ? background->size() * 0.5f : Vec2(0);
    const Vec2 place = half * input * handleRange;
    // Mirrored through the centre: a stick at (0.3, -0.8) puts the arrow where (-0.3, 0.8) would.
    arrow->SetAnchoredPosition(pulled ? -place : place);
    // The sum of both axes, not the length, so a full diagonal reaches about 1.41 against 1
    // straight up. At zero the arrow is scaled flat and disappears.
    const float strength = std::abs(input.x) + std::abs(input.y);
    if (auto* image = arrow->gameObject().GetComponent<engine::Image>())
        image->color = strength < kStrongDeflection ? kWeak : kStrong;
    arrow->transform().SetLocalScale(Vec3(1, strength, 1));
}

// For callers with no input event to date the swing by: it counts from the current game time.
void Joystick::Release() { Release(engine::Time::time()); }

void Joystick::Release(double at) {
    input = Vec2(0);
    if (handle) handle->SetAnchoredPosition(Vec2(0));
    if (GameManager* game = GameManager::instance.get()) {
        game->swingStartedAt = at;
        if (PlayerAnimationManager* batsman = game->_playerAnimationManager.get())
            batsman->PlayerAnimations(Constants::shortNumber);
    }
    if (engine::UiRect* arrow = rotation ? rotation->directionArrow.get() : nullptr) {
        arrow->transform().SetLocalRotation(engine::kIdentity);
        arrow->transform().SetLocalScale(Vec3(0));
        if (auto* image = arrow->gameObject().GetComponent<engine::Image>()) image->color = kWeak;
    }
    // A second swing during the wait restarts the countdown, so an earlier one can't reset the
    // batsman in the middle of it.
    CancelInvoke("wait");
    Invoke("wait", kWaitAfterSwing);
    Constants::waitForNextShot = true;
}

// Ends the pause Release began. The flag drops even when there is no batsman to reset.
void Joystick::wait() {
    if (GameManager* game = GameManager::instance.get())
        if (PlayerAnimationManager* batsman = game->_playerAnimationManager.get()) batsman->Reset();
    Constants::waitForNextShot = false;
}

void Joystick::Update() { ReadKeysAndController(); }

// Keys and the stick steer only when what they ask for changes, so a finger on the
// screen is never pulled back by an idle keyboard; letting go of every key (or the
// stick) recentres the knob.
void Joystick::ReadKeysAndController() {
    // A popup or another screen over the match takes the keys; the stick waits under it.
    if (ScreenManager* screens = MenuManager::Screens())
        for (int id = 0; id < static_cast<int>(screens->screenInfos.size()); ++id)
            if (id != ScreenId::kInMatch && screens->screenInfos[static_cast<size_t>(id)].screen &&
                screens->screenInfos[static_cast<size_t>(id)].screen->activeSelf())
                return;
    if (one_button::On()) {
        FollowBallLine();
    } else {
        SteerByKeysAndStick();
    }
    // Comes after the steering, which could otherwise deflect the stick again in the frame that
    // Release centred it.
    if (InputBindings::Pressed(InputAction::Swing)) Release(InputBindings::PressedAt(InputAction::Swing));
}

void Joystick::FollowBallLine() {
    GameManager* game = GameManager::instance.get();
    engine::GameObject* ball = game ? game->ballClone.get() : nullptr;
    const DistanceDetector* detector = game ? game->_distanceDetector.get() : nullptr;
    engine::GameObject* point = detector ? detector->distanceDetectorPoint.get() : nullptr;
    // Metres the ball is to the side of the measuring point, signed: x of 0.4 against 0.1 gives
    // 0.3. With no ball to strike it is 0, as for a ball dead on line.
    const float lateral = ball && point ? ball->transform().position().x - point->transform().position().x : 0.0f;
    Deflect(one_button::AimForLine(lateral));
}

void Joystick::SteerByKeysAndStick() {
    const auto held = [](InputAction a) { return InputBindings::Held(a); };
    // Opposite keys cancel out. Up and right together give (1, 1), which Deflect shortens to about
    // (0.71, 0.71).
    const Vec2 keys{static_cast<float>(held(InputAction::AimRight)) - static_cast<float>(held(InputAction::AimLeft)),
                    static_cast<float>(held(InputAction::AimUp)) - static_cast<float>(held(InputAction::AimDown))};
    if (keys != keyDirection_) {
        keyDirection_ = keys;
        Deflect(keys);
    }
    // Compared separately from the keys and applied after them, so the stick wins if both change
    // in one frame.
    const Vec2 stick{Input::GetAxis(engine::GamepadAxis::LeftX), Input::GetAxis(engine::GamepadAxis::LeftY)};
    if (stick != stick_) {
        stick_ = stick;
        Deflect(stick);
    }
}
