/*
 * Offers a free bat and hands it over when the reward arrives. FillItem runs each time the object
 * is enabled and leaves the offered number in index; GaveRewardToUser later grants that same bat,
 * so index must not change in between. The grant marks the bat owned first and equips it second.
 */
#include "game/economy/ItemFillingManager.h"

#include <string>

#include "engine/core/Trace.h"
#include "engine/save/PlayerPrefs.h"
#include "engine/save/PrefTransaction.h"
#include "game/core/Constants.h"
#include "game/core/PrefKeys.h"
#include "game/core/ScreenIds.h"
#include "game/economy/CustomizationScreenListner.h"
#include "game/economy/RewardedRequest.h"
#include "game/ui/MenuManager.h"
#include "game/ui/ScreenManager.h"

ItemFillingManager::ItemFillingManager() {
    Expose("WatchAd", &ItemFillingManager::WatchAd);
    Expose("GaveRewardToUser", &ItemFillingManager::GaveRewardToUser);
}

void ItemFillingManager::OnEnable() { FillItem(); }

void ItemFillingManager::FillItem() {
    for (int n = kFirstBat; n <= kLastBat; ++n) {
        if (Constants::GetPref(PrefKeys::Bat(n)) != 0) continue;
        index = n;
        if (batInfoObject) batInfoObject->SetActive(true);
        // Only the upper end needs a check, as n starts at 1; a missing sprite leaves the old
        // icon.
        if (itemIconImage && n < static_cast<int>(batsSprite.size())) itemIconImage->sprite = batsSprite[n];
        if (itemLabel) itemLabel->text = "FREE BAT " + std::to_string(n);
        return;
    }
    // Reached when bats 1 to 4 are all owned.
    if (batInfoObject) batInfoObject->SetActive(false);
}

void ItemFillingManager::WatchAd() { RewardedRequest::Ask(kRewardKind); }

void ItemFillingManager::GaveRewardToUser() {
    // Index is 0 until an offer has been found, so a reward without one grants nothing.
    if (index < kFirstBat || index > kLastBat) return;
    engine::PrefTransaction grant;  // the bat with its selection
    Constants::SetPrefs(PrefKeys::Bat(index), 1);
    engine::PlayerPrefs::AfterCommit([n = index] {
        engine::Trace::Event("item", {{"kind", "bat"}, {"n", n}, {"from", kRewardKind}});
    });
    // Equipping is the customization screen's; without that screen the choice is stored here.
    engine::GameObject* customization =
        MenuManager::Screens() ? MenuManager::Screens()->GetScreenStatus(ScreenId::kCustomization) : nullptr;
    CustomizationScreenListner* items =
        customization ? customization->GetComponent<CustomizationScreenListner>() : nullptr;
    // The screen's redraw reads the owned flag written above.
    if (items) {
        items->SelectBatsButtonPressed(index);
        items->BatUnlocking(index);
    } else {
        Constants::SetPrefs(PrefKeys::SelectedBat, index);
    }
    if (batInfoObject) batInfoObject->SetActive(false);
}
