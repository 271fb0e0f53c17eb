// The advert-watching counters: the store's coin packs, the deal packs of screen 1, the
// remove-adverts offer, and the insufficient-coins popup's offer.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/core/AdConstants.h"
#include "game/core/PrefKeys.h"
#include "game/economy/InsufficientCoinsListner.h"
#include "game/economy/RewardedAdCounter.h"
#include "game/economy/RewardedAdCounterDeal.h"
#include "game/economy/RewardedAdCounterForRemoveAds.h"
#include "scenes/menu/ItemSettings.h"
#include "tests/support/ItemsWorld.h"

namespace {

using testing_support::ItemsWorld;
namespace items = scenes::menu::items;

TEST(StorePack, PaysWhenItsAdvertsAreWatchedAndStartsAgain) {
    ItemsWorld w;
    w.screens->ShowPanel(ScreenId::kStore);
    w.Frames(2);
    auto& packs = w.On<RewardedAdCounter>(ScreenId::kStore);
    const int pack = 1;
    const items::CounterOffer& offer = items::StorePacks()[pack];
    // With a single advert the counter would go straight back to 0 and no step in between could be
    // seen.
    ASSERT_GE(offer.adverts, 2);
    EXPECT_EQ(packs.counterTxt[pack]->text, "0/" + std::to_string(offer.adverts));
    // The second round shows that a paid pack can be earned again from zero.
    for (int round = 0; round < 2; ++round) {
        for (int i = 1; i <= offer.adverts; ++i) {
            packs.WatchRewardedAd(pack);
            // whichAd is shared by the advert offers and names what the coming reward is for. Earn
            // is then given the same name, as the reward is matched by it.
            EXPECT_EQ(Constants::whichAd, "FreeStoreCoins");
            w.Earn("FreeStoreCoins");
            // The last advert of a round pays and clears the counter. With three adverts the label
            // would read 1, 2, 0.
            const int shown = i == offer.adverts ? 0 : i;
            EXPECT_EQ(packs.counterTxt[pack]->text, std::to_string(shown) + "/" + std::to_string(offer.adverts));
            // Coins arrive only with the last advert. With three adverts, the second round shows
            // one payment after its first two and two payments after its third.
            EXPECT_EQ(Constants::GetPref(PrefKeys::TotalCash), offer.coins * (round + (i == offer.adverts ? 1 : 0)));
        }
    }
    // The other pack's counter must not have moved.
    EXPECT_EQ(packs.counterTxt[0]->text, "0/" + std::to_string(items::StorePacks()[0].adverts));
}

TEST(StorePack, AWatchedAdvertThroughTheHouseNetworkCountsOneStep) {
    ItemsWorld w;
    w.screens->ShowPanel(ScreenId::kStore);
    w.Frames(2);
    auto& packs = w.On<RewardedAdCounter>(ScreenId::kStore);
    packs.WatchRewardedAd(0);
    // From here the step must come from the advert being shown and closed, not from a direct call
    // to Earn.
    ASSERT_TRUE(w.house->showing());
    w.Seconds(5.2);
    w.house->Close();
    w.Frames(2);
    // The count is held in the preferences as well as on the label, and the two must agree.
    EXPECT_EQ(Constants::GetPref(PrefKeys::Reward(0)), 1);
    EXPECT_EQ(packs.counterTxt[0]->text, "1/" + std::to_string(items::StorePacks()[0].adverts));
}

TEST(Deal, TheFirstDealPaysUnlocksAndEquipsItsItemsAndThenDisappears) {
    ItemsWorld w;
    auto& l = w.OpenItems();
    auto& deals = w.On<RewardedAdCounterDeal>(ScreenId::kCustomization);
    const items::CounterOffer& offer = items::Deals()[0];
    // Switched on by hand, so that finding it off after the deal is a real change.
    deals.dealPackBase->SetActive(true);
    for (int i = 1; i <= offer.adverts; ++i) {
        // Checked before each advert, so the deal must not count as taken until the last one has
        // been watched.
        EXPECT_EQ(Constants::GetPref(PrefKeys::Deal1), 0);
        deals.WatchRewardedAd(0);
        EXPECT_EQ(Constants::whichAd, items::kDealsKind);
        w.Earn(Constants::whichAd);
    }
    for (const std::string& key :
         {std::string(PrefKeys::Deal1), PrefKeys::Bat(6), PrefKeys::Kit(11), PrefKeys::Player(4)})
        EXPECT_EQ(Constants::GetPref(key), 1) << key;
    // Owning and equipping are separate entries: the loop above checks the first, these lines the
    // second.
    EXPECT_EQ(Constants::GetPref(PrefKeys::SelectedBat), 6);
    EXPECT_EQ(Constants::GetPref(PrefKeys::SelectedKit), 11);
    EXPECT_EQ(Constants::GetPref(PrefKeys::SelectedPlayer), 4);
    EXPECT_EQ(Constants::GetPref(PrefKeys::TotalCash), offer.coins);
    EXPECT_FALSE(deals.deal1->activeSelf());
    EXPECT_TRUE(deals.deal2->activeSelf());
    EXPECT_FALSE(deals.arrowButtonBase->activeSelf());
    EXPECT_FALSE(deals.dealPackBase->activeSelf());
    // A completed deal clears its advert count, just as a store pack does.
    EXPECT_EQ(Constants::GetPref(PrefKeys::Counter(items::kDealsPrefix, 0)), 0);
    // The customization buttons follow: the deal's bat is the equipped one.
    auto& bat6 = *l.batsAllButtons[6];
    EXPECT_TRUE(bat6.transform().children()[CustomizationScreenListner::kSelectedTick]->gameObject().activeSelf());
    // Shown again later, the taken deal stays hidden.
    w.screens->HidePanel(ScreenId::kCustomization);
    w.OpenItems();
    // The same reference is used after hiding and reopening, so the screen's components have to
    // live on while it is hidden.
    EXPECT_FALSE(deals.deal1->activeSelf());
}

TEST(Deal, WithBothDealsTakenTheDealButtonIsHiddenOnceTheTutorialHasReachedThem) {
    ItemsWorld w;
    // The tutorial stage and both taken deals are stored before the screen opens, since opening it
    // is what decides which deal controls show.
    Constants::SetPrefs(PrefKeys::TutorialManager, 5);
    Constants::SetPrefs(PrefKeys::Deal1, 1);
    Constants::SetPrefs(PrefKeys::Deal2, 1);
    w.OpenItems();
    auto& deals = w.On<RewardedAdCounterDeal>(ScreenId::kCustomization);
    EXPECT_FALSE(deals.dealButtonBase->activeSelf());
    EXPECT_FALSE(deals.deal1->activeSelf());
    EXPECT_FALSE(deals.deal2->activeSelf());
}

TEST(RemoveAds, CompletingTheOfferStopsEveryAdvertButTheRewardedOnes) {
    ItemsWorld w;
    w.screens->ShowPanel(ScreenId::kRemoveAdsCounterPopup);
    w.Frames(2);
    auto& offer = w.On<RewardedAdCounterForRemoveAds>(ScreenId::kRemoveAdsCounterPopup);
    // Before: the end-of-match advert shows.
    size_t from = w.TraceSize();
    w.Request(AdConstants::States::OnGameOver);
    w.Frames(2);
    auto ops = w.AdOps(from);
    // Proves that this request does show an interstitial while adverts are on. Without it, the
    // count of zero further down would prove nothing.
    ASSERT_EQ(std::count(ops.begin(), ops.end(), "interstitial show"), 1);
    w.Seconds(2.2);
    // The interstitial is closed and time is left to pass before the offer asks the same house
    // network for its own advert.
    w.house->Close();
    w.Seconds(3);
    // Each advert watched to its reward through the house network is one step.
    for (int i = 1; i <= items::kRemoveAdsAdverts; ++i) {
        // Adverts stay on through the whole offer, including just before the last step.
        EXPECT_TRUE(AdConstants::shouldDisplayAds());
        offer.WatchRewardedAd(0);
        EXPECT_EQ(Constants::whichAd, "RemoveAds");
        ASSERT_TRUE(w.house->showing()) << i;
        w.Seconds(5.2);
        w.house->Close();
        w.Seconds(1.5);
        EXPECT_EQ(offer.counterTxt[0]->text, std::to_string(i) + "/" + std::to_string(items::kRemoveAdsAdverts));
    }
    EXPECT_FALSE(AdConstants::shouldDisplayAds());
    // The stored entry has to change together with the answer of shouldDisplayAds.
    EXPECT_EQ(Constants::GetPref(PrefKeys::AdsKey), 0);
    // Another advert only raises the count.
    w.Earn("RemoveAds");
    // Unlike the store packs, this counter is not cleared on completion, so it can read one more
    // than its target.
    EXPECT_EQ(offer.counterTxt[0]->text,
              std::to_string(items::kRemoveAdsAdverts + 1) + "/" + std::to_string(items::kRemoveAdsAdverts));
    // A new mark in the trace leaves out the interstitial from the start of the test and the
    // adverts of the offer.
    from = w.TraceSize();
    w.Request(AdConstants::States::OnGameOver);
    w.Request(AdConstants::States::OnPlaying);
    w.Frames(2);
    ops = w.AdOps(from);
    EXPECT_EQ(std::count(ops.begin(), ops.end(), "interstitial show"), 0);
    EXPECT_EQ(std::count(ops.begin(), ops.end(), "static show"), 0);
    w.Request(AdConstants::States::OnRewarded);
    w.Frames(2);
    // Reads from the same mark again, so the list covers all three requests, and the rewarded
    // advert is the one that got through.
    ops = w.AdOps(from);
    EXPECT_EQ(std::count(ops.begin(), ops.end(), "rewarded displayed"), 1);
}

TEST(InsufficientCoins, ThePopupOffersItsCoinsForEachAdvertEvenAfterItClosed) {
    ItemsWorld w;
    w.screens->ShowPanel(ScreenId::kInsufficientCoins);
    w.Frames(1);
    auto& popup = w.On<InsufficientCoinsListner>(ScreenId::kInsufficientCoins);
    EXPECT_EQ(popup.rewardText->text, "+" + std::to_string(items::kInsufficientCoinsReward));
    // Only asks for the advert. The coins are credited by the Earn that follows.
    popup.WatchAd("InsufficientCoins");
    w.Earn(Constants::whichAd);
    EXPECT_EQ(Constants::GetPref(PrefKeys::TotalCash), items::kInsufficientCoinsReward);
    w.screens->HidePanel(ScreenId::kInsufficientCoins);
    // The popup is hidden by now and the reward still has to be paid, so its handling must not
    // depend on the panel being shown.
    w.Earn("InsufficientCoins");
    EXPECT_EQ(Constants::GetPref(PrefKeys::TotalCash), 2 * items::kInsufficientCoinsReward);
}

}  // namespace

namespace {

TEST(Deal, AnItemsAdvertStepsOnlyTheItemAndADealsAdvertOnlyTheDealThoughBothShareTheScreen) {
    testing_support::ItemsWorld w;
    auto& l = w.OpenItems();
    auto& deals = w.On<RewardedAdCounterDeal>(ScreenId::kCustomization);
    // WatchAd is given only an item number. The open list decides the kind, so this must come
    // first for the step to go to bat 1.
    l.BatsButtonPressed();
    l.WatchAd(1);
    w.Earn("UnlockItem");
    // Bat 1 has to need more than one advert for this to hold, because a finished unlock puts its
    // count back to 0. The same goes for the second deal below.
    EXPECT_EQ(Constants::GetPref(PrefKeys::AdBats(1)), 1);
    EXPECT_EQ(Constants::GetPref(PrefKeys::Counter(scenes::menu::items::kDealsPrefix, 0)), 0);
    deals.WatchRewardedAd(1);
    w.Earn(Constants::whichAd);
    EXPECT_EQ(Constants::GetPref(PrefKeys::Counter(scenes::menu::items::kDealsPrefix, 1)), 1);
    // Still 1: the deal's reward went by its own name and left the bat alone.
    EXPECT_EQ(Constants::GetPref(PrefKeys::AdBats(1)), 1);
}

}  // namespace
