/*
 * Exposes ShowAd by name; each call requests the advert for the main-menu state.
 */
#include "game/economy/StoreListner.h"

#include "game/ads/AdController.h"
#include "game/core/AdConstants.h"

StoreListner::StoreListner() { Expose("ShowAd", &StoreListner::ShowAd); }

void StoreListner::ShowAd() { AdController::Request(AdConstants::States::OnMainMenu); }
