/*
 * Changes the stored power, bounce and avatar and keeps the screen in step with them. The saved
 * preferences hold the values, so each upgrade reads the stored one, writes the new one and queues
 * a trace. A strike reads the power from there itself, whereas a new bounce has to be handed to
 * the shot's material. PriceLevel has to run before anything is sold, because the prices it keeps
 * are the ones charged, compared with the balance and used for the failed level's payout.
 */
#include "game/minigame/MiniGameUpgradeShop.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "engine/core/Trace.h"
#include "engine/save/PlayerPrefs.h"
#include "engine/save/PrefTransaction.h"
#include "game/core/Constants.h"
#include "game/core/PrefKeys.h"
#include "game/economy/Coins.h"
#include "game/minigame/MiniGamePanel.h"
#include "game/minigame/MiniGameShotPlay.h"

namespace {

// The event may be sent after the caller has returned, so the value is captured by copy. Of `kind`
// only the pointer is captured, which is why the callers pass string literals.
void Upgrade(const char* kind, double value) {
    engine::PlayerPrefs::AfterCommit([kind, value] {
        engine::Trace::Event("mini", {{"op", "upgrade"}, {"kind", kind}, {"value", value}});
    });
}

}  // namespace

MiniGameUpgradeShop::MiniGameUpgradeShop(MiniGamePanel& panel, MiniGameShotPlay& shot) : panel_(panel), shot_(shot) {}

// Level 0 costs 75 for power and 82 for bounce (82.5 cut down), level 2 costs 225 and 247, level 9
// costs 750 and 825.
int MiniGameUpgradeShop::PowerPrice(int level) { return static_cast<int>((level + 1) * 1.5 * 50); }
int MiniGameUpgradeShop::BouncePrice(int level) { return static_cast<int>((level + 1) * 1.5 * 55); }

int MiniGameUpgradeShop::AddedPower(int power, int added) {
    // Added in 64 bits, as an int sum could overflow before the clamp saw it: INT_MAX plus 100
    // comes out as INT_MAX.
    const int64_t sum = static_cast<int64_t>(power) + added;
    return static_cast<int>(std::clamp<int64_t>(sum, INT_MIN, INT_MAX));
}

int MiniGameUpgradeShop::DoubledPower(int power) {
    // Tested before multiplying, because signed overflow is undefined. 1073741823 still doubles to
    // 2147483646; one more is held at INT_MAX.
    if (power > INT_MAX / 2) return INT_MAX;
    if (power < INT_MIN / 2) return INT_MIN;
    return power * 2;
}

int MiniGameUpgradeShop::StoredPower() { return Constants::GetPref(PrefKeys::PowerManager); }
float MiniGameUpgradeShop::StoredBounce() { return Constants::GetPrefFloat(PrefKeys::BounceManager); }

void MiniGameUpgradeShop::ShowStored() {
    // The test is for the key, not the value, so a power stored as 0 is left alone and only a
    // missing one becomes kStartPower.
    if (!engine::PlayerPrefs::HasKey(PrefKeys::PowerManager)) Constants::SetPrefs(PrefKeys::PowerManager, kStartPower);
    panel_.ShowBounce(StoredBounce());
    panel_.ShowPower(StoredPower());
}

void MiniGameUpgradeShop::PriceLevel(int level) {
    cashRequiredForPower = PowerPrice(level);
    cashRequiredForBounce = BouncePrice(level);
    panel_.ShowPrices(cashRequiredForPower, cashRequiredForBounce);
}

bool MiniGameUpgradeShop::HasNextAvatar() const {
    // Avatars count from 0: with three in the list, number 1 has a next one and number 2 has not.
    return Constants::GetPref(PrefKeys::AvatarNumber) + 1 < static_cast<int>(panel_.avatarList.size());
}

void MiniGameUpgradeShop::LayOutOffers() {
    // Below two tutorial steps the coins play no part in what is offered.
    if (Constants::GetPref(PrefKeys::MiniGameTutorial) < 2) {
        panel_.ShowTutorialOffers();
        return;
    }
    // Both pairs follow the power price.
    const bool shortOfCoins = Coins::Balance() < cashRequiredForPower;
    panel_.ShowOffers(shortOfCoins, HasNextAvatar());
}

// The avatar list is never read past its end: the last avatar stays, and the ways on
// to a next one are hidden there.
void MiniGameUpgradeShop::ShowAvatar() {
    const int count = static_cast<int>(panel_.avatarList.size());
    int avatar = Constants::GetPref(PrefKeys::AvatarNumber);
    // With three avatars a stored 5 is written back as 2 and a stored -1 as 0. An empty list is
    // left out because the clamp's upper bound would be -1, below its lower one.
    if (count > 0 && (avatar < 0 || avatar >= count)) {
        avatar = std::clamp(avatar, 0, count - 1);
        Constants::SetPrefs(PrefKeys::AvatarNumber, avatar);
    }
    panel_.ShowAvatars(avatar);
    panel_.ShowFace(shot_.player.get(), avatar);
}

void MiniGameUpgradeShop::AdvanceAvatar() {
    if (!HasNextAvatar()) return;
    const int avatar = Constants::GetPref(PrefKeys::AvatarNumber) + 1;
    // Written before ShowAvatar runs, which takes the number from the preferences.
    Constants::SetPrefs(PrefKeys::AvatarNumber, avatar);
    Upgrade("avatar", avatar);
    ShowAvatar();
    MiniGamePanel::Play(panel_.avatarUpdateParticle);
}

void MiniGameUpgradeShop::BuyPower() {
    // Power at its top has nothing left to sell.
    if (addPower > 0 && StoredPower() == INT_MAX) return;
    engine::PrefTransaction upgrade;  // the price with the power it buys
    // A refused debit leaves before the power is touched, so nothing is sold without its price.
    if (!Coins::Debit(cashRequiredForPower, "mini_power")) return;
    MiniGamePanel::Play(panel_.addPowerButtonParticle);
    panel_.RefreshCoins();
    Constants::SetPrefs(PrefKeys::PowerManager, AddedPower(StoredPower(), addPower));
    // Read back rather than worked out again, so the trace and the label carry the value as it was
    // held within the int range.
    Upgrade("power", StoredPower());
    panel_.ShowPower(StoredPower());
    LayOutOffers();
}

void MiniGameUpgradeShop::BuyBounce() {
    engine::PrefTransaction upgrade;  // the price with the bounce it buys
    if (!Coins::Debit(cashRequiredForBounce, "mini_bounce")) return;
    panel_.RefreshCoins();
    // The bounce before the purchase decides whether the ball changes: from 0.96 it is given 1.01,
    // which the material holds at 1, while from 1.01 only the stored value goes on growing.
    const float old = StoredBounce();
    Constants::SetPrefsFloat(PrefKeys::BounceManager, old + addBounce);
    // The material keeps its bounciness within [0, 1] whatever is stored.
    if (old < kBounceCap) shot_.SetBounciness(old + addBounce);
    Upgrade("bounce", StoredBounce());
    panel_.ShowBounce(StoredBounce());
    MiniGamePanel::Play(panel_.addBounceButtonParticle);
    LayOutOffers();
}

void MiniGameUpgradeShop::FreePower() {
    MiniGamePanel::Play(panel_.addPowerButtonFreeParticle);
    engine::PrefTransaction upgrade;  // the power with the tutorial step
    Constants::SetPrefs(PrefKeys::PowerManager, AddedPower(StoredPower(), addPower));
    // Saved together with the power, so the tutorial can't move on without the power, nor the
    // power be kept without the step. LayOutOffers reads this count and therefore comes after it.
    Constants::SetPrefs(PrefKeys::MiniGameTutorial, Constants::GetPref(PrefKeys::MiniGameTutorial) + 1);
    Upgrade("power", StoredPower());
    LayOutOffers();
}

void MiniGameUpgradeShop::FreeBounce() {
    MiniGamePanel::Play(panel_.addBounceButtonFreeParticle);
    Constants::SetPrefsFloat(PrefKeys::BounceManager, StoredBounce() + addBounce);
    Upgrade("bounce", StoredBounce());
    LayOutOffers();
}

// A stored 2300 becomes 4600; near the top DoubledPower holds it at INT_MAX.
void MiniGameUpgradeShop::DoublePower() {
    Constants::SetPrefs(PrefKeys::PowerManager, DoubledPower(StoredPower()));
    Upgrade("power", StoredPower());
    panel_.ShowPower(StoredPower());
}

void MiniGameUpgradeShop::GrantPower() {
    MiniGamePanel::Play(panel_.addPowerButtonWithAdsParticle);
    Constants::SetPrefs(PrefKeys::PowerManager, AddedPower(StoredPower(), addPower));
    Upgrade("power", StoredPower());
    panel_.ShowPower(StoredPower());
}

void MiniGameUpgradeShop::GrantBounce() {
    MiniGamePanel::Play(panel_.addBounceButtonWithAdsParticle);
    // One sum serves the store, the ball and the trace, so the three agree.
    const float bounce = StoredBounce() + addBounce;
    Constants::SetPrefsFloat(PrefKeys::BounceManager, bounce);
    shot_.SetBounciness(bounce);  // no cap test here: the material holds it within [0, 1]
    Upgrade("bounce", bounce);
    panel_.ShowBounce(StoredBounce());
}
