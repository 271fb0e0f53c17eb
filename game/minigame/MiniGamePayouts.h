#pragma once
// The coins of the mini game's result popups: a plain claim, or twice as much for an
// advert, each paid once per popup.
class MiniGamePanel;
class MiniGameUpgradeShop;

class MiniGamePayouts {
public:
    static constexpr int kClaimCoins = 50;
    static constexpr int kDoubleClaimCoins = 100;

    MiniGamePayouts(MiniGamePanel& panel, MiniGameUpgradeShop& upgrades);
    MiniGamePayouts(const MiniGamePayouts&) = delete;
    MiniGamePayouts& operator=(const MiniGamePayouts&) = delete;

    // The failed popup pays by the level's power price: half of it, or all of it for an advert.
    int FailedClaim() const;
    int FailedDoubled() const;

    void Claim();
    void ClaimLevelFailed();
    // An advert's doubled payouts, written within the reward's transaction.
    void GrantDouble();
    void GrantDoubleLevelFailed();

private:
    MiniGamePanel& panel_;
    MiniGameUpgradeShop& upgrades_;
};
