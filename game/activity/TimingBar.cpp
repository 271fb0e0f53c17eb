#include "game/activity/TimingBar.h"

#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"

BarZone ZoneOf(float barValue) {
    if (barValue <= 1) return BarZone::A;
    if (barValue <= 2) return BarZone::B;
    return BarZone::C;
}

namespace timing_bar {

void Start(engine::GameObject* movingBar) {
    if (!movingBar) return;
    if (auto* animator = movingBar->GetComponent<engine::Animator>()) animator->SetEnabled(true);
}

float Stop(engine::GameObject* movingBar, engine::GameObject* movingPin) {
    if (movingBar)
        if (auto* animator = movingBar->GetComponent<engine::Animator>()) animator->SetEnabled(false);
    return movingPin ? movingPin->transform().localScale().x : 0.0f;
}

}  // namespace timing_bar
