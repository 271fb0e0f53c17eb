#include "game/economy/StoreListner.h"

#include "game/ads/AdConstants.h"
#include "game/ads/AdController.h"

StoreListner::StoreListner() { Expose("ShowAd", &StoreListner::ShowAd); }

void StoreListner::ShowAd() { AdController::Request(AdConstants::States::OnMainMenu); }
