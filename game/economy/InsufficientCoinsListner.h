#pragma once
// The popup a purchase opens when the balance cannot pay: it offers rewardAmount coins
// for one rewarded advert, as often as the player likes.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

class TopBarManager;

class InsufficientCoinsListner : public engine::Component {
public:
    engine::Ref<TopBarManager> _topBarManager;
    int rewardAmount = 0;
    engine::Ref<engine::Text> rewardText;

    InsufficientCoinsListner();
    void OnEnable() override;
    void WatchAd(const std::string& kind);
    void GaveRewardToUser();
};
