/*
 * Shows the coins on offer, files the advert request and credits the coins when the reward method
 * is called.
 */
#include "game/economy/InsufficientCoinsListner.h"

#include "game/economy/Coins.h"
#include "game/economy/RewardedRequest.h"
#include "game/ui/TopBarManager.h"

InsufficientCoinsListner::InsufficientCoinsListner() {
    Expose("GaveRewardToUser", &InsufficientCoinsListner::GaveRewardToUser);
}

void InsufficientCoinsListner::OnEnable() {
    if (rewardText) rewardText->text = "+" + std::to_string(rewardAmount);
    if (_topBarManager) _topBarManager->SetCash();
}

// The kind only labels the request; the payout is rewardAmount whatever is passed here.
void InsufficientCoinsListner::WatchAd(const std::string& kind) { RewardedRequest::Ask(kind); }

// Paid whether or not the popup is still open.
void InsufficientCoinsListner::GaveRewardToUser() { Coins::Credit(rewardAmount, "InsufficientCoins"); }
