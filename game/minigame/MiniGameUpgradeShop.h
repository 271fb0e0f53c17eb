#pragma once
// The mini game's upgrades: the stored power, bounce and avatar, the prices of the
// level, and buying them with coins, for free in the tutorial or by an advert. A paid
// upgrade is saved with its price as one transaction, the free power with its tutorial
// step, an advert's grant within the reward's; each new value is traced as an
// "upgrade" once it is saved.
class MiniGamePanel;
class MiniGameShotPlay;

class MiniGameUpgradeShop {
public:
    static constexpr int kStartPower = 2300;
    static constexpr float kBounceCap = 0.98f;  // coin upgrades stop changing the ball from here on

    // --- scene data (from the level) ---
    int addPower = 0;
    float addBounce = 0.05f;

    // --- state ---
    int cashRequiredForPower = 0, cashRequiredForBounce = 0;

    MiniGameUpgradeShop(MiniGamePanel& panel, MiniGameShotPlay& shot);
    MiniGameUpgradeShop(const MiniGameUpgradeShop&) = delete;
    MiniGameUpgradeShop& operator=(const MiniGameUpgradeShop&) = delete;

    // Prices of level L (0..9): whole part of (L + 1) x 1.5 x 50 and x 55.
    static int PowerPrice(int level);
    static int BouncePrice(int level);
    // Twice `power`, held at the largest int instead of wrapping.
    static int DoubledPower(int power);
    // power + added, held at the ends of a 32-bit count as DoubledPower is.
    static int AddedPower(int power, int added);
    // The stored power and bounce as the labels show them.
    static int StoredPower();
    static float StoredBounce();

    // The screen shows: a first visit's power is written, and the labels show the stored values.
    void ShowStored();
    // The prices of `level` and their labels.
    void PriceLevel(int level);
    // Whether a further avatar remains to move on to.
    bool HasNextAvatar() const;
    // The offers the coins allow, or the tutorial's.
    void LayOutOffers();
    // The stored avatar on the screen and the batsman; one out of the list is brought back into it.
    void ShowAvatar();

    void BuyPower();
    void BuyBounce();
    void FreePower();
    void FreeBounce();
    void DoublePower();
    void AdvanceAvatar();
    // An advert's grants, written within the reward's transaction.
    void GrantPower();
    void GrantBounce();

private:
    MiniGamePanel& panel_;
    MiniGameShotPlay& shot_;
};
