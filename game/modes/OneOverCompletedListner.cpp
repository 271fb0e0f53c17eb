/*
 * Shows the runs when the popup opens, then requests an advert and freezes the match on two
 * timers, both undone when it closes.
 */
#include "game/modes/OneOverCompletedListner.h"

#include <string>

#include "engine/core/World.h"
#include "game/ads/AdController.h"
#include "game/core/AdConstants.h"
#include "game/core/Constants.h"

// Invoke and CancelInvoke below use these same strings, so they must change together.
OneOverCompletedListner::OneOverCompletedListner() {
    Expose("Ad", &OneOverCompletedListner::Ad);
    Expose("TimeScale", &OneOverCompletedListner::TimeScale);
}

void OneOverCompletedListner::OnEnable() {
    if (scoreText) scoreText->text = std::to_string(Constants::totalRuns);
    Invoke("Ad", kAdDelay);
    Invoke("TimeScale", kFreezeDelay);
}

void OneOverCompletedListner::OnDisable() {
    // A popup closed before its freeze must not freeze the match afterwards.
    CancelInvoke("Ad");
    CancelInvoke("TimeScale");
    // Also ends a freeze that has already begun.
    engine::Time::SetTimeScale(1);
}

void OneOverCompletedListner::Ad() { AdController::Request(AdConstants::States::OnGameOver); }

void OneOverCompletedListner::TimeScale() { engine::Time::SetTimeScale(0); }
