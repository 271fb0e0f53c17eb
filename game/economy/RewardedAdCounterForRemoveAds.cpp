/*
 * Counts adverts watched for the remove-adverts offer and switches adverts off at the required
 * number. WatchRewardedAd notes the offer's index and sends the request; the reward comes back
 * through RewardDispatch to GaveRewardToUser, which raises the stored count and refreshes the
 * labels.
 */
#include "game/economy/RewardedAdCounterForRemoveAds.h"

#include "engine/save/PrefTransaction.h"
#include "game/core/AdConstants.h"
#include "game/core/Constants.h"
#include "game/core/PrefKeys.h"
#include "game/economy/AdCounterLabels.h"
#include "game/economy/RewardedRequest.h"

RewardedAdCounterForRemoveAds::RewardedAdCounterForRemoveAds() {
    Expose("GaveRewardToUser", &RewardedAdCounterForRemoveAds::GaveRewardToUser);
}

void RewardedAdCounterForRemoveAds::Start() {
    AdCounterLabels::StartCounts(whicPrefString, rewardsIndex.size());
    ShowValues();
}

void RewardedAdCounterForRemoveAds::ShowValues() {
    AdCounterLabels::Show(counterTxt, rewardsIndex, [this](int i) { return PrefKeys::Counter(whicPrefString, i); });
}

void RewardedAdCounterForRemoveAds::WatchRewardedAd(int index) {
    _index = index;
    RewardedRequest::Ask(whichAd);
}

void RewardedAdCounterForRemoveAds::GaveRewardToUser() {
    // Guards the read of rewardsIndex below; a bad index stores nothing.
    if (_index < 0 || _index >= static_cast<int>(rewardsIndex.size())) return;
    engine::PrefTransaction step;  // the count with the switch it throws
    const std::string key = PrefKeys::Counter(whicPrefString, _index);
    const int count = Constants::GetPref(key) + 1;
    // Unlike the store packs, this count is not set back: with 3 required it stays at 3, and a
    // further advert makes it 4.
    Constants::SetPrefs(key, count);
    // Switched off when the count reaches the number, and again (harmlessly) past it.
    if (count >= rewardsIndex[static_cast<size_t>(_index)]) AdConstants::disableAds();
    ShowValues();
}
