/*
 * Runs the deal packs: adverts are counted per deal, and a completed deal pays coins, stores its
 * items and equips them through the CustomizationScreenListner on the same object. WatchRewardedAd
 * sets _index and asks for the advert, and GaveRewardToUser later works on that index, where 0, 1
 * and 2 stand for deals 1, 2 and 3. The stored Deal1 and Deal2 flags decide which deals and arrows
 * are shown. OnEnable also moves the tutorial from stage 4 to 5.
 */
#include "game/economy/RewardedAdCounterDeal.h"

#include "engine/save/PrefTransaction.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/core/Constants.h"
#include "game/core/PrefKeys.h"
#include "game/economy/AdCounterLabels.h"
#include "game/economy/Coins.h"
#include "game/economy/CustomizationScreenListner.h"
#include "game/economy/RewardedRequest.h"

namespace {

using States = AnalyticsManager::LevelStates;

void Hide(const engine::Ref<engine::GameObject>& object) {
    if (object) object->SetActive(false);
}

bool Taken(std::string_view key) { return Constants::GetPref(key) == 1; }

}  // namespace

RewardedAdCounterDeal::RewardedAdCounterDeal() {
    // RewardDispatch finds the handler by this text, so it has to agree with the Deals and
    // FreeDeals rows.
    Expose("GaveRewardToUser", &RewardedAdCounterDeal::GaveRewardToUser);
    Expose("Deal1Btn", &RewardedAdCounterDeal::Deal1Btn);
    Expose("Deal2Btn", &RewardedAdCounterDeal::Deal2Btn);
}

void RewardedAdCounterDeal::Start() {
    AdCounterLabels::StartCounts(whicPrefString, rewardsIndex.size());
    CheckDealAvailability();
    ShowValues();
}

void RewardedAdCounterDeal::OnEnable() {
    // One taken deal is enough to hide the arrows; the deal button below goes only when both are
    // taken.
    if (Taken(PrefKeys::Deal1) || Taken(PrefKeys::Deal2)) {
        Hide(nextBtn);
        Hide(PreviousBtn);
        Hide(arrowButtonBase);
    }
    const int tutorial = Constants::GetPref(PrefKeys::TutorialManager);
    // Storing 5 makes this a single event: later showings skip the block, so the pack does not
    // open by itself again and the two analytics events are not repeated.
    if (tutorial == 4) {
        if (dealPackBase) dealPackBase->SetActive(true);
        if (dealButtonBase) dealButtonBase->SetActive(true);
        Constants::SetPrefs(PrefKeys::TutorialManager, 5);
        AnalyticsManager::Instance()->DealPacks("Pack1_Open");
        AnalyticsManager::Instance()->FTF_Event_FirebaseAnalytics("Tutoiral_Step4");
    }
    // Read afresh rather than from the local above, so the call that has just stored 5 also gets
    // here. The flags then have the last word on the button that was switched on a moment ago.
    if (Constants::GetPref(PrefKeys::TutorialManager) == 5 && dealButtonBase)
        dealButtonBase->SetActive(!(Taken(PrefKeys::Deal1) && Taken(PrefKeys::Deal2)));
}

void RewardedAdCounterDeal::ShowValues() {
    // Uses the same prefix and index as the key raised in GaveRewardToUser; if the two differed,
    // the labels would not follow the count.
    AdCounterLabels::Show(counterTxt, rewardsIndex, [this](int i) { return PrefKeys::Counter(whicPrefString, i); });
}

void RewardedAdCounterDeal::CheckDealAvailability() {
    const bool deal1Taken = Taken(PrefKeys::Deal1);
    const bool deal2Taken = Taken(PrefKeys::Deal2);
    if (deal1Taken || deal2Taken) {
        Hide(nextBtn);
        Hide(PreviousBtn);
        Hide(arrowButtonBase);
    }
    if (deal1) deal1->SetActive(!deal1Taken);
    if (deal2) deal2->SetActive(!deal2Taken);
}

void RewardedAdCounterDeal::WatchRewardedAd(int index) {
    // Kept for GaveRewardToUser, which gets no argument and would otherwise pay the deal asked for
    // before.
    _index = index;
    RewardedRequest::Ask(whichAd);
    AnalyticsManager::Instance()->InappButtonClicked("Pack" + std::to_string(index + 1), States::clickState);
}

void RewardedAdCounterDeal::GaveRewardToUser() {
    if (_index < 0) return;
    // The count, the coins, the deal's flag and its items and their equipping: all or none,
    // so a deal paid is never offered again.
    engine::PrefTransaction step;
    const std::string key = PrefKeys::Counter(whicPrefString, _index);
    const int count = Constants::GetPref(key) + 1;
    Constants::SetPrefs(key, count);
    // An index past the list gets 0 here, which any count reaches, so the size test in the
    // condition below is what keeps it from paying.
    const int required = _index < static_cast<int>(rewardsIndex.size()) ? rewardsIndex[static_cast<size_t>(_index)] : 0;
    if (count >= required && _index <= 2 && _index < static_cast<int>(rewardsIndex.size())) {
        Constants::SetPrefs(key, 0);
        // A deal with no amount set credits 0 coins and still gives its items.
        const int amount =
            _index < static_cast<int>(rewardsAmount.size()) ? rewardsAmount[static_cast<size_t>(_index)] : 0;
        Coins::Credit(amount, whichAd);
        CustomizationScreenListner* items = gameObject().GetComponent<CustomizationScreenListner>();
        if (_index == 0) {
            Hide(arrowButtonBase);
            Hide(dealPackBase);
            Hide(dealPack1);
            Hide(deal1);
            // Written directly and before the calls on items, so the flag and the items are stored
            // even when the object has no CustomizationScreenListner.
            for (const std::string& k :
                 {std::string(PrefKeys::Deal1), PrefKeys::Bat(6), PrefKeys::Kit(11), PrefKeys::Player(4)})
                Constants::SetPrefs(k, 1);
            // Unlocking comes before selecting for the three items, and the same numbers as in the
            // keys above must be used.
            if (items) {
                items->BatUnlocking(6);
                items->KitUnlocking(11);
                items->PlayerUnlocking(4);
                items->SelectBatsButtonPressed(6);
                items->SelectKitsButtonPressed(11);
                items->SelectPlayersButtonPressed(4);
            }
            AnalyticsManager::Instance()->DealPacks("Pack1_Rewarded");
        } else if (_index == 1) {
            Hide(dealPackBase);
            Hide(dealPack2);
            Hide(deal2);
            Hide(arrowButtonBase);
            // Six keys: the flag, bats 7 and 8, kits 12 and 13, and player 5. Of the pairs, the
            // calls below unlock and equip just the higher number, 8 and 13.
            for (const std::string& k : {std::string(PrefKeys::Deal2), PrefKeys::Bat(7), PrefKeys::Kit(12),
                                         PrefKeys::Bat(8), PrefKeys::Kit(13), PrefKeys::Player(5)})
                Constants::SetPrefs(k, 1);
            if (items) {
                items->BatUnlocking(8);
                items->KitUnlocking(13);
                items->PlayerUnlocking(5);
                items->SelectBatsButtonPressed(8);
                items->SelectKitsButtonPressed(13);
                items->SelectPlayersButtonPressed(5);
            }
            AnalyticsManager::Instance()->DealPacks("Pack2_Rewarded");
        } else {
            // The remaining index is 2. This deal has no taken flag and its count is back at 0, so
            // nothing stored marks it as finished.
            Hide(deal3);
            if (items) {
                items->SelectBatsButtonPressed(8);
                items->SelectKitsButtonPressed(13);
            }
        }
        // Runs after the flags are stored, so it reads their new values and keeps the paid deal
        // hidden.
        CheckDealAvailability();
    }
    ShowValues();
}

void RewardedAdCounterDeal::Deal1Btn() { AnalyticsManager::Instance()->DealPacks("Pack1_Open"); }
void RewardedAdCounterDeal::Deal2Btn() { AnalyticsManager::Instance()->DealPacks("Pack2_Open"); }
