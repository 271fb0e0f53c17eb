/*
 * Sets the innings limits and counts deliveries in Constants; an empty optional keeps the current
 * limit.
 */
#include "game/core/Innings.h"

#include "game/core/Constants.h"

void SetInnings(std::optional<int> balls, std::optional<int> target) {
    if (balls) Constants::totalBalls = *balls;
    if (target) Constants::totalTarget = *target;
}

void CountDelivery() {
    ++Constants::ballNumber;
    ++Constants::ballCountForOverAd;
}

void UncountDelivery() {
    --Constants::ballNumber;
    // RestartOverCount may have run since the delivery, so this count stops at 0.
    if (Constants::ballCountForOverAd > 0) --Constants::ballCountForOverAd;
}

void RestartOverCount() { Constants::ballCountForOverAd = 0; }
