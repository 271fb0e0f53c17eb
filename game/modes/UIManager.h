#pragma once
// The batting match's interface: for now the shot-power band from the batting
// joystick and the shot button.
#include "engine/core/Component.h"

class UIManager : public engine::Component {
public:
    UIManager();

    // Quantises a joystick deflection (x, y each -1..1) into the strength band of the
    // next shot, in Constants::shortNumber; the two lowest bands also set the forces.
    void SetShotNumber(float x, float y);
    // The shot button: the swing is graded now.
    void ClickedShotButton();
};
