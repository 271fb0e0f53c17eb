/*
 * Counts watched adverts for each store pack and pays the pack's coins when its number is reached.
 * WatchRewardedAd remembers the pack and asks for the advert; GaveRewardToUser, called later by
 * RewardDispatch, takes the pack from _index. Both the count and the labels use PrefKeys::Reward.
 */
#include "game/economy/RewardedAdCounter.h"

#include "engine/save/PrefTransaction.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/core/Constants.h"
#include "game/core/PrefKeys.h"
#include "game/economy/AdCounterLabels.h"
#include "game/economy/Coins.h"
#include "game/economy/RewardedRequest.h"

namespace {
using States = AnalyticsManager::LevelStates;
std::string Pack(int index) { return "Pack" + std::to_string(index + 1); }
}  // namespace

RewardedAdCounter::RewardedAdCounter() { Expose("GaveRewardToUser", &RewardedAdCounter::GaveRewardToUser); }

// The first frame starts the counts under the configured prefix; the packs count under "Reward" + i.
void RewardedAdCounter::Start() {
    AdCounterLabels::StartCounts(whicPrefString, rewardsIndex.size());
    ShowValues();
}

void RewardedAdCounter::ShowValues() { AdCounterLabels::Show(counterTxt, rewardsIndex, PrefKeys::Reward); }

void RewardedAdCounter::WatchRewardedAd(int index) {
    // Set before asking, because the reward call carries no pack number.
    _index = index;
    RewardedRequest::Ask("FreeStoreCoins");
    AnalyticsManager::Instance()->InappButtonClicked(Pack(index), States::clickState);
}

void RewardedAdCounter::GaveRewardToUser() {
    if (_index < 0 || _index >= static_cast<int>(rewardsIndex.size())) return;
    engine::PrefTransaction step;  // the count with the coins it pays
    const std::string key = PrefKeys::Reward(_index);
    const int count = Constants::GetPref(key) + 1;
    Constants::SetPrefs(key, count);
    // With 3 adverts required, the stored count goes 1, 2, and the third advert sets it back to 0
    // and pays.
    if (count >= rewardsIndex[static_cast<size_t>(_index)]) {
        Constants::SetPrefs(key, 0);
        // A pack without an amount pays 0 coins but still starts its count again.
        const int amount =
            _index < static_cast<int>(rewardsAmount.size()) ? rewardsAmount[static_cast<size_t>(_index)] : 0;
        Coins::Credit(amount, "FreeStoreCoins");
        AnalyticsManager::Instance()->InappButtonClicked(Pack(_index), States::sucessState);
    }
    ShowValues();
}
