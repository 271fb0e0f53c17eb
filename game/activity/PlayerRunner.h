#pragma once
// Runs the practice's character by the running joystick: up the screen is forward
// (+z), across is sideways; he turns to face where he runs and stops when the
// joystick is let go or hidden.
#include "engine/core/Component.h"

class PlayerRunner : public engine::Component {
public:
    float speed = 6;  // metres per second at full deflection

    void FixedUpdate() override;
};
