/*
 * Swaps the lit and dim halves of the rim on unscaled time, so the lights keep running while the
 * time scale is 0.
 */
#include "game/economy/BulbLights.h"

#include "engine/core/World.h"

void BulbLights::OnEnable() {
    Rebind();
    Paint(false);
}

void BulbLights::OnDisable() { Paint(true); }

void BulbLights::Rebind() {
    elapsed_ = 0;
    phase_ = 0;
}

void BulbLights::Update() {
    elapsed_ += world().clock().unscaledDeltaTime();
    if (elapsed_ < stepSeconds) return;
    // Time past the step is dropped, so a long frame causes one swap.
    elapsed_ = 0;
    phase_ ^= 1;
    Paint(false);
}

void BulbLights::Paint(bool allDim) {
    for (size_t i = 0; i < bulbs.size(); ++i)
        if (bulbs[i]) bulbs[i]->color = !allDim && static_cast<int>(i % 2) == phase_ ? lit : dim;
}
