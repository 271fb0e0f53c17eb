/*
 * Pays out the mini game's result popups. Each payout needs its popup's offer to be open, then
 * credits the coins, refreshes the coin display and closes the offer, and that closing is what
 * stops a second payment.
 */
#include "game/minigame/MiniGamePayouts.h"

#include "game/economy/Coins.h"
#include "game/minigame/MiniGamePanel.h"
#include "game/minigame/MiniGameUpgradeShop.h"

MiniGamePayouts::MiniGamePayouts(MiniGamePanel& panel, MiniGameUpgradeShop& upgrades)
    : panel_(panel), upgrades_(upgrades) {}

// Whole-number halving: a power price of 75 pays 37 here and 75 when doubled, so the advert can
// pay one coin more than twice the claim.
int MiniGamePayouts::FailedClaim() const { return upgrades_.cashRequiredForPower / 2; }
int MiniGamePayouts::FailedDoubled() const { return upgrades_.cashRequiredForPower; }

void MiniGamePayouts::Claim() {
    if (!panel_.CompleteOfferOpen()) return;
    Coins::Credit(kClaimCoins, "mini_claim");
    panel_.RefreshCoins();
    panel_.CloseCompleteOffer();
}

void MiniGamePayouts::ClaimLevelFailed() {
    if (!panel_.FailedOfferOpen()) return;
    Coins::Credit(FailedClaim(), "mini_claim_failed");
    panel_.RefreshCoins();
    panel_.CloseFailedOffer();
}

// The popup's offer goes once its coins are paid: a second reward finds it gone.
void MiniGamePayouts::GrantDouble() {
    if (!panel_.CompleteOfferOpen()) return;
    Coins::Credit(kDoubleClaimCoins, "mini_double");
    panel_.RefreshCoins();
    panel_.CloseCompleteOffer();
    // The balance has just grown, so the upgrade offers are chosen again against it.
    upgrades_.LayOutOffers();
}

void MiniGamePayouts::GrantDoubleLevelFailed() {
    if (!panel_.FailedOfferOpen()) return;
    Coins::Credit(FailedDoubled(), "mini_double_failed");
    panel_.RefreshCoins();
    panel_.CloseFailedOffer();
    upgrades_.LayOutOffers();
}
