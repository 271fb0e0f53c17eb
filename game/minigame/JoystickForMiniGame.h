#pragma once
// The mini game's aiming joystick: a drag sets a two-axis input in the unit circle, the
// aim arrow grows and turns from red to green as the drag lengthens, and letting go
// swings the bat. The last input stays after the release, so the ball goes where it was
// aimed. The pointer (touch or mouse), the keyboard (arrows / WASD, space to swing) and
// a game controller (left stick, A) all aim the same way, and so can a bot (Deflect).
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"
#include "engine/ui/JoystickBase.h"

namespace engine {
class Canvas;
class UiRect;
}  // namespace engine

class JoystickForMiniGame : public engine::JoystickBase {
public:
    enum class AxisOptions { Both = 0, Horizontal = 1, Vertical = 2 };
    static constexpr float kArrowSwing = 70;     // degrees of arrow turn at full sideways input
    static constexpr float kStrongInput = 0.5f;  // |x| + |y| from which the arrow is green
    static inline const engine::Color kRed{1, 0, 0, 1};
    static inline const engine::Color kGreen{0, 1, 0, 1};

    float handleRange = 1;  // background radii the knob travels
    float deadZone = 0;     // input lengths up to this read as none
    AxisOptions axisOptions = AxisOptions::Both;
    bool snapX = false, snapY = false;
    engine::Ref<engine::UiRect> background;
    engine::Ref<engine::UiRect> handle;
    engine::Ref<engine::UiRect> baseRect;
    engine::Ref<engine::Canvas> canvas;
    bool waitJoy = true;
    engine::Vec2 input{0};

    float Horizontal() const;
    float Vertical() const;
    engine::Vec2 Direction() const { return {Horizontal(), Vertical()}; }
    void SetHandleRange(float value) { handleRange = value < 0 ? -value : value; }
    void SetDeadZone(float value) { deadZone = value < 0 ? -value : value; }

    // `offset` in background radii from its centre ((0, 1) is a full drag up): the axis
    // options, the dead zone and the rim apply, the knob and the aim arrow follow.
    void Deflect(engine::Vec2 offset);
    // Lets go: the swing, with the input kept.
    void Release();

    void Start() override;
    void Update() override;
    void OnPointerDown(engine::PointerEventData& event) override;
    void OnDrag(engine::PointerEventData& event) override;
    void OnPointerUp(engine::PointerEventData& event) override;

    float SnapFloat(float value, AxisOptions snapAxis) const;
    // A screen point in the base rectangle's anchored frame; (0, 0) off its plane.
    engine::Vec2 ScreenPointToAnchoredPosition(engine::Vec2 screenPosition) const;

private:
    void FormatInput();
    void HandleInput(float magnitude, engine::Vec2 normalised);
    void PlaceArrow(engine::Vec2 radius);
    engine::Vec2 Radius() const;

    engine::Vec2 keys_{0};
    engine::Vec2 stick_{0};
    bool held_ = false;  // a key or the stick is aiming
};

// The joystick as the mini game places it: fixed where the scene puts it.
class FixedJoystickForMiniGame : public JoystickForMiniGame {};
