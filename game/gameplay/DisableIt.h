#pragma once
// Hides its scene object a fixed time after each time it is shown (banners, popups).
#include "engine/core/Component.h"

class DisableIt : public engine::Component {
public:
    float timeToDisable = 0;  // seconds of game time

    // Added to an active object, it schedules the hide at once: give the delay here.
    explicit DisableIt(float timeToDisable = 0);
    void OnEnable() override;
    void DisableThisObject();
};
