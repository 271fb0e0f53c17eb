#pragma once
// The batting joystick: dragged to aim and to choose the shot's strength, released
// to swing. The pointer, the keyboard (arrows / WASD, space) and a game controller
// (left stick, A) all go through Deflect() and Release(), and so can a bot.
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/JoystickBase.h"

namespace engine {
class Canvas;
class UiRect;
}  // namespace engine
class TouchJoystickRotation;

enum class AxisOptions { Both, Horizontal, Vertical };

class Joystick : public engine::JoystickBase {
public:
    static constexpr float kSnapAngle = 22.5f;        // degrees either side of the other axis
    static constexpr float kArrowSwing = 70;          // degrees of arrow turn at full sideways deflection
    static constexpr float kStrongDeflection = 0.5f;  // |x| + |y| from which the arrow turns green
    static constexpr float kWaitAfterSwing = 2;       // seconds before the batsman is back in his stance

    float handleRange = 1;  // how far the knob travels, in half-widths of the background
    float deadZone = 0;     // deflections no longer than this (0..1) read as centred
    AxisOptions axisOptions = AxisOptions::Both;
    bool snapX = false;
    bool snapY = false;
    engine::Ref<engine::UiRect> background;
    engine::Ref<engine::UiRect> handle;
    engine::Ref<engine::UiRect> baseRect;
    engine::Ref<engine::Canvas> canvas;
    // The aiming arrow belongs to the joystick's TouchJoystickRotation (found on this object when unset).
    engine::Ref<TouchJoystickRotation> rotation;

    engine::Vec2 input{0};  // the current deflection, each axis in [-1, 1]

    Joystick();

    engine::Vec2 Direction() const { return {Horizontal(), Vertical()}; }
    float Horizontal() const;
    float Vertical() const;

    // Deflects the stick by `offset`, in half-widths of the background from its centre
    // (so (0, 1) is full up): the axis options, the dead zone and the rim apply, the
    // knob and the aiming arrow follow.
    void Deflect(engine::Vec2 offset);
    // Lets go: the batsman swings with the strength band of the last frame. `at` is the
    // game time (seconds) the player let go, which may lie before this frame; without
    // it, now.
    void Release();
    void Release(double at);
    // Two seconds after a release: the batsman back in his stance, ready for the next shot.
    void wait();

    void Start() override;
    void Update() override;
    void OnPointerDown(engine::PointerEventData& event) override;
    void OnDrag(engine::PointerEventData& event) override;
    void OnPointerUp(engine::PointerEventData& event) override;

private:
    float Snap(float value, AxisOptions axis) const;
    void PlaceArrow();
    void ReadKeysAndController();
    // The aim the keys (as bound) and the controller's stick ask for.
    void SteerByKeysAndStick();
    // One-button batting: the aim follows the ball coming.
    void FollowBallLine();

    engine::Vec2 keyDirection_{0};  // what the keyboard asked for last frame
    engine::Vec2 stick_{0};         // what the controller's stick read last frame
};
