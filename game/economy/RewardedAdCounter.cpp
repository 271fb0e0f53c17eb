#include "game/economy/RewardedAdCounter.h"

#include "engine/save/PlayerPrefs.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/economy/Coins.h"
#include "game/economy/RewardedRequest.h"
#include "game/gameplay/Constants.h"
#include "game/gameplay/PrefKeys.h"

namespace {
using States = AnalyticsManager::LevelStates;
std::string Pack(int index) { return "Pack" + std::to_string(index + 1); }
}  // namespace

RewardedAdCounter::RewardedAdCounter() { Expose("GaveRewardToUser", &RewardedAdCounter::GaveRewardToUser); }

void RewardedAdCounter::Start() {
    for (int i = 0; i < static_cast<int>(rewardsIndex.size()); ++i)
        if (!engine::PlayerPrefs::HasKey(PrefKeys::Counter(whicPrefString, i)))
            Constants::SetPrefs(PrefKeys::Counter(whicPrefString, i), 0);
    ShowValues();
}

void RewardedAdCounter::ShowValues() {
    for (int i = 0; i < static_cast<int>(counterTxt.size()); ++i) {
        if (!counterTxt[static_cast<size_t>(i)]) continue;
        const int required = i < static_cast<int>(rewardsIndex.size()) ? rewardsIndex[static_cast<size_t>(i)] : 0;
        counterTxt[static_cast<size_t>(i)]->text =
            std::to_string(Constants::GetPref(PrefKeys::Reward(i))) + "/" + std::to_string(required);
    }
}

void RewardedAdCounter::WatchRewardedAd(int index) {
    _index = index;
    RewardedRequest::Ask("FreeStoreCoins");
    AnalyticsManager::Instance()->InappButtonClicked(Pack(index), States::clickState);
}

void RewardedAdCounter::GaveRewardToUser() {
    if (_index < 0 || _index >= static_cast<int>(rewardsIndex.size())) return;
    const std::string key = PrefKeys::Reward(_index);
    const int count = Constants::GetPref(key) + 1;
    Constants::SetPrefs(key, count);
    if (count >= rewardsIndex[static_cast<size_t>(_index)]) {
        Constants::SetPrefs(key, 0);
        const int amount =
            _index < static_cast<int>(rewardsAmount.size()) ? rewardsAmount[static_cast<size_t>(_index)] : 0;
        Coins::Credit(amount, "FreeStoreCoins");
        AnalyticsManager::Instance()->InappButtonClicked(Pack(_index), States::sucessState);
    }
    ShowValues();
}
