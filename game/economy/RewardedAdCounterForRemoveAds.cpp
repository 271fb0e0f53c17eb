#include "game/economy/RewardedAdCounterForRemoveAds.h"

#include "engine/save/PlayerPrefs.h"
#include "game/ads/AdConstants.h"
#include "game/economy/RewardedRequest.h"
#include "game/gameplay/Constants.h"
#include "game/gameplay/PrefKeys.h"

RewardedAdCounterForRemoveAds::RewardedAdCounterForRemoveAds() {
    Expose("GaveRewardToUser", &RewardedAdCounterForRemoveAds::GaveRewardToUser);
}

void RewardedAdCounterForRemoveAds::Start() {
    for (int i = 0; i < static_cast<int>(rewardsIndex.size()); ++i)
        if (!engine::PlayerPrefs::HasKey(PrefKeys::Counter(whicPrefString, i)))
            Constants::SetPrefs(PrefKeys::Counter(whicPrefString, i), 0);
    ShowValues();
}

void RewardedAdCounterForRemoveAds::ShowValues() {
    for (int i = 0; i < static_cast<int>(counterTxt.size()); ++i) {
        if (!counterTxt[static_cast<size_t>(i)]) continue;
        const int required = i < static_cast<int>(rewardsIndex.size()) ? rewardsIndex[static_cast<size_t>(i)] : 0;
        counterTxt[static_cast<size_t>(i)]->text =
            std::to_string(Constants::GetPref(PrefKeys::Counter(whicPrefString, i))) + "/" + std::to_string(required);
    }
}

void RewardedAdCounterForRemoveAds::WatchRewardedAd(int index) {
    _index = index;
    RewardedRequest::Ask(whichAd);
}

void RewardedAdCounterForRemoveAds::GaveRewardToUser() {
    if (_index < 0 || _index >= static_cast<int>(rewardsIndex.size())) return;
    const std::string key = PrefKeys::Counter(whicPrefString, _index);
    const int count = Constants::GetPref(key) + 1;
    Constants::SetPrefs(key, count);
    // Switched off when the count reaches the number, and again (harmlessly) past it.
    if (count >= rewardsIndex[static_cast<size_t>(_index)]) AdConstants::disableAds();
    ShowValues();
}
