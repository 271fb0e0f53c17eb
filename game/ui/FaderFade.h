#pragma once
// The full-screen fade between balls: each time it is shown it starts dark and
// clears over `seconds`, then hides itself.
#include "engine/core/Component.h"

class FaderFade : public engine::Component {
public:
    float startAlpha = 0.85f;
    float seconds = 0.7f;  // of game time

    void OnEnable() override;
};
