#pragma once
// The challenge success screen (5) and, as a variant, the five-overs success screen (15):
// as it opens it shows the world rank on top, clears the level when it was the next one,
// pays the win and offers to double it for a rewarded advert, once. Restart plays the
// same match again, Next leads to the challenges, Home to the main menu.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/ui/TopBarManager.h"

class SuccessListner : public engine::Component {
public:
    static constexpr float kShowAdDelay = 0.3f;  // seconds after the screen opens

    engine::Ref<TopBarManager> _topBarManager;
    engine::Ref<engine::GameObject> doubleRewarded;       // shown once the reward is doubled
    engine::Ref<engine::GameObject> watchAdButtonReward;  // the double-reward advert button
    engine::Ref<engine::GameObject> button;               // shown only after the doubling
    engine::Ref<engine::Text> doubleRewardText, rewardedText;
    int rewardeAmount = 100;  // coins for the win

    SuccessListner();
    void OnEnable() override;

    void WatchAd();
    // The double-reward advert has paid: the win is paid again, once a showing.
    void GaveRewardtoUser();
    void Restart();
    void Next();
    void Home();
    void ShowAd();
    // The innings summary over this screen.
    void Summary();

    bool doubled() const { return doubled_; }

protected:
    virtual int Screen() const;
    virtual const char* RewardKind() const;
    virtual const char* CoinKind() const;
    // What Restart sets up before the match reloads.
    virtual void PrepareRestart() {}

private:
    bool doubled_ = false;
};

class SuccessFiveOversListner : public SuccessListner {
protected:
    int Screen() const override;
    const char* RewardKind() const override;
    const char* CoinKind() const override;
    // A new opponent and target, and the five-overs total back to 0.
    void PrepareRestart() override;
};
