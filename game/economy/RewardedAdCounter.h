#pragma once
// The store's free coin packs: pack i pays rewardsAmount[i] coins once rewardsIndex[i]
// rewarded adverts have been watched for it, then starts again from 0. Each pack's
// label reads watched/required.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

class TopBarManager;

class RewardedAdCounter : public engine::Component {
public:
    engine::Ref<TopBarManager> _topBarManager;
    std::vector<int> rewardsIndex;  // adverts required per pack
    std::vector<engine::Ref<engine::Text>> counterTxt;
    std::vector<int> rewardsAmount;  // coins per completed pack
    std::vector<engine::Ref<engine::GameObject>> cashIcons;
    engine::Ref<engine::GameObject> cashHeader;
    std::string whichAd = "FreeStoreCoins";
    std::string whicPrefString = "StoreCoins";
    int _index = 0;

    RewardedAdCounter();
    void Start() override;
    void WatchRewardedAd(int index);
    void GaveRewardToUser();
    void ShowValues();
};
