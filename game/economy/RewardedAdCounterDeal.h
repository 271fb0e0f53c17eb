#pragma once
// The deal packs of the customization screen: each completes after its number of
// rewarded adverts. Deal 1 and deal 2 pay coins and unlock and equip a set of items,
// then are gone for good; deal 3 pays and equips bat 8 and kit 13.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

class TopBarManager;

class RewardedAdCounterDeal : public engine::Component {
public:
    engine::Ref<TopBarManager> _topBarManager;
    std::vector<int> rewardsIndex;
    std::vector<engine::Ref<engine::Text>> counterTxt;
    std::vector<int> rewardsAmount;
    std::vector<engine::Ref<engine::GameObject>> cashIcons;
    engine::Ref<engine::GameObject> cashHeader;
    std::string whichAd = "FreeStoreCoins";
    std::string whicPrefString;
    engine::Ref<engine::GameObject> dealButtonBase;
    engine::Ref<engine::GameObject> deal1, deal2, deal3;
    engine::Ref<engine::GameObject> nextBtn, PreviousBtn;
    engine::Ref<engine::GameObject> dealPack1, dealPack2;
    engine::Ref<engine::GameObject> dealPackBase;
    engine::Ref<engine::GameObject> arrowButtonBase;
    int _index = 0;

    RewardedAdCounterDeal();
    void Start() override;
    void OnEnable() override;
    void WatchRewardedAd(int index);
    void GaveRewardToUser();
    void ShowValues();
    void CheckDealAvailability();
    void Deal1Btn();
    void Deal2Btn();
};
