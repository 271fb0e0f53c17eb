/*
 * Switches the bar's animator on and off and maps the pin's scale at the stop to a zone, from
 * which ByZone picks a drill's setting.
 */
#include "game/activity/TimingBar.h"

#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"

BarZone ZoneOf(float barValue) {
    if (barValue <= 1) return BarZone::A;
    if (barValue <= 2) return BarZone::B;
    return BarZone::C;
}

// Relies on the zones being numbered from 0 in order: B is 1, giving 1.5.
float ZoneCentre(BarZone zone) { return 0.5f + static_cast<float>(static_cast<int>(zone)); }

float ByZone(float barValue, float a, float b, float c) {
    switch (ZoneOf(barValue)) {
        case BarZone::A:
            return a;
        case BarZone::B:
            return b;
        case BarZone::C:
            return c;
    }
    return c;
}

namespace timing_bar {

void Start(engine::GameObject* movingBar) {
    if (!movingBar) return;
    if (auto* animator = movingBar->GetComponent<engine::Animator>()) animator->SetEnabled(true);
}

float Stop(engine::GameObject* movingBar, engine::GameObject* movingPin) {
    if (movingBar)
        if (auto* animator = movingBar->GetComponent<engine::Animator>()) animator->SetEnabled(false);
    // A missing pin reads as 0, which falls in zone A.
    return movingPin ? movingPin->transform().localScale().x : 0.0f;
}

}  // namespace timing_bar
