/*
 * Records which reward an advert is for and requests the advert, falling back to the no-video
 * notice when the request is refused.
 */
#include "game/economy/RewardedRequest.h"

#include <string>

#include "engine/core/Log.h"
#include "game/ads/AdController.h"
#include "game/ads/PluginCallBacksManager.h"
#include "game/core/AdConstants.h"
#include "game/core/Constants.h"

namespace RewardedRequest {

void Ask(std::string_view kind) {
    // Comes first because RewardDispatch reads whichAd to find who is paid.
    Constants::whichAd = std::string(kind);
    if (AdController::Request(AdConstants::States::OnRewarded)) return;
    engine::log::Warning("No advert controller: no rewarded advert for \"" + std::string(kind) + "\"");
    if (PluginCallBacksManager* bridge = PluginCallBacksManager::Listener()) bridge->NoRewardedVideo();
}

}  // namespace RewardedRequest
