#pragma once
// Keyboard and controller use of every screen: the arrow keys, Tab (Shift+Tab back) or the
// controller's stick move a focus frame over the buttons and switches of the screen on top,
// the confirm binding (Enter, A) presses (flips) the focused one and the back binding (Escape, B) presses the
// screen's own back, close, cancel or resume button. Nothing is focused until such a key is
// used. With no screen over the batting match the pause, new ball and loft bindings press
// those buttons, the stance binding steps the stance slider, and the aim keys are the
// joystick's.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Selectable;
class UiRect;
}  // namespace engine

class MenuFocus : public engine::Component {
public:
    engine::Ref<engine::UiRect> frame;  // drawn round the focused button; hidden with none

    void Update() override;

    // The buttons and switches a player can reach now, top to bottom then left to right.
    std::vector<engine::Selectable*> Reachable() const;
    engine::Selectable* focused() const { return focused_.get(); }
    // Moves the focus by `step` through Reachable(), wrapping round.
    void Move(int step);
    // Presses a button, flips a switch.
    static void Press(engine::Selectable& target);
    // The screen's way back, if it has one.
    engine::Button* BackButton() const;

private:
    engine::GameObject* Scope() const;
    void PlaceFrame();
    // No screen over the batting match: the match's own keys (pause, new ball, loft, stance).
    void MatchKeys() const;
    static void StepStance(engine::GameObject& match);
    engine::Ref<engine::Selectable> focused_;
    float stickY_ = 0;  // last frame's stick, so a push moves the focus once
};
