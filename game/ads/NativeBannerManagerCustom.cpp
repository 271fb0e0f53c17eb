/*
 * Swaps the two kinds of advert through the shared controller on enable and disable; without a
 * controller, both do nothing.
 */
#include "game/ads/NativeBannerManagerCustom.h"

#include "game/ads/AdController.h"

void NativeBannerManagerCustom::OnEnable() {
    if (!AdController::instance) return;
    AdController::instance->showNativeBannerAd();
    AdController::instance->HideBannerAd();
}

void NativeBannerManagerCustom::OnDisable() {
    if (!AdController::instance) return;
    AdController::instance->hideNativeBannerAd();
    AdController::instance->ShowBannerAd();
}
