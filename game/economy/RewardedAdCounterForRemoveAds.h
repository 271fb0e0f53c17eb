#pragma once
// The remove-adverts offer: once its number of rewarded adverts has been watched,
// "ADS_KEY" is stored as 0 for good, which stops interstitial, static, banner and
// app-open adverts (rewarded ones still show).
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

class RewardedAdCounterForRemoveAds : public engine::Component {
public:
    std::vector<int> rewardsIndex;
    std::vector<engine::Ref<engine::Text>> counterTxt;
    std::vector<int> rewardsAmount;
    std::string whichAd = "FreeStoreCoins";
    std::string whicPrefString;
    int _index = 0;

    RewardedAdCounterForRemoveAds();
    void Start() override;
    void WatchRewardedAd(int index);
    void GaveRewardToUser();
    void ShowValues();
};
