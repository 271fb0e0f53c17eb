/*
 * Switches the banners through the live controller and does nothing while none is registered.
 */
#include "game/ads/BannerManagerCustom.h"

#include "game/ads/AdController.h"

void BannerManagerCustom::OnEnable() {
    if (AdController::instance) AdController::instance->ShowBannerAd();
    if (AdController::instance) AdController::instance->hideNativeBannerAd();
}
