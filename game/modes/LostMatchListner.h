#pragma once
// The single-wicket result screen (7), won or lost: the world rank on top, the player's
// avatar, 400 coins for a win whatever the fee (nothing for a loss). Rematch opens the
// single-wicket screen over the main menu for a new draw and fee; Home the main menu.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/ui/TopBarManager.h"

class LostMatchListner : public engine::Component {
public:
    static constexpr int kWinCoins = 400;

    engine::Ref<TopBarManager> _topBarManager;
    engine::Ref<engine::Text> matchSummaryText, cashWinText;
    engine::Ref<engine::Image> playerAvatar;
    engine::Ref<engine::GameObject> matchWinEffect, matchWinCrown, matchLoseTittle;
    std::vector<engine::Sprite> allAvatars;  // by stored "SelectedPlayer"

    LostMatchListner();
    void OnEnable() override;
    void RematchButtonPressed();
    void HomeButtonPressed();
    void ShowAd();
    void Summary();
};
