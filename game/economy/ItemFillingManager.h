#pragma once
// The objective screen's free bat: the first bat of 1 to 4 the player does not own is
// offered for watching a rewarded advert.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/core/RewardKind.h"

class ItemFillingManager : public engine::Component {
public:
    static constexpr int kFirstBat = 1;
    static constexpr int kLastBat = 4;
    static constexpr const char* kRewardKind = RewardKindName(RewardKind::FreeBatOnObjective);

    engine::Ref<engine::Image> itemIconImage;
    std::vector<engine::Sprite> batsSprite;  // indexed by bat number
    std::vector<engine::Sprite> kitsSprite;
    engine::Ref<engine::GameObject> batInfoObject;
    engine::Ref<engine::Text> itemLabel;  // names the bat on offer; may be absent
    int index = 0;

    ItemFillingManager();
    void OnEnable() override;
    // Finds the bat to offer and shows or hides the offer.
    void FillItem();
    void WatchAd();
    void GaveRewardToUser();
};
