#pragma once
// The beat-your-best result screen (14), at the first wicket: the world rank on top, the
// score against the best, and the coins (the runs rounded down to a multiple of 50, or
// every run for a new best). One advert continues the innings ("Revive"); another doubles
// the coins ("DoubleCashBYB"), once a showing. The next wicket opens the screen again and
// pays again for the whole innings.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/core/RewardKind.h"
#include "game/ui/TopBarManager.h"

class BeatYourBestSuccessScreen : public engine::Component {
public:
    static constexpr const char* kRevive = RewardKindName(RewardKind::Revive);
    static constexpr const char* kDoubleCash = RewardKindName(RewardKind::DoubleCashBYB);

    engine::Ref<engine::Text> infoMainText, currentScore, highScore, totalCashGot;
    engine::Ref<engine::GameObject> WatchAdButton, milestoneImage, groupA, groupB, doubleCoins;
    engine::Ref<TopBarManager> topBarManager;
    int baseValue = 50;  // the coin step
    int gotCash = 0;
    int finalCash = 0;  // coins paid as the screen opened

    // Coins for an innings of `runs` against a stored best of `best`.
    static int CoinsFor(int runs, int best, int baseValue);

    BeatYourBestSuccessScreen();
    void OnEnable() override;
    void SetScore();
    // `str` is "Revive" or "DoubleCashBYB".
    void WatchAd(const std::string& str);
    void GaveRewardToUser();
    void Restart();
    void Home();
    void NoThanks() {}
    void ShowAd();
    void Summary();

private:
    void Revive();
    void DoubleCash();
    bool doubled_ = false;
};
