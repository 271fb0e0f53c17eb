/*
 * Builds the store and two popups in which coins or the removal of adverts are earned by watching
 * adverts. The builders add an economy component to the screen, fill its settings and labels, and
 * wire the buttons to it. Offers are matched to their labels and buttons by position, so the lists
 * of a counter have to be filled in step. Closing goes through the ScreenManager by screen number.
 */
#include "scenes/menu/CoinScreens.h"

#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/UiFactory.h"
#include "game/core/ScreenIds.h"
#include "game/economy/InsufficientCoinsListner.h"
#include "game/economy/RewardedAdCounter.h"
#include "game/economy/RewardedAdCounterForRemoveAds.h"
#include "game/economy/StoreListner.h"
#include "game/ui/ScreenManager.h"
#include "game/ui/TopBarManager.h"
#include "scenes/menu/Icons.h"
#include "scenes/menu/ItemSettings.h"
#include "scenes/menu/MenuWidgets.h"
#include "scenes/menu/ScreenTransitions.h"

namespace scenes::menu {
namespace {

using engine::Button;
using engine::GameObject;
using engine::Ref;
using engine::Sprite;
using engine::UiFactory;
using engine::Vec2;
namespace theme = engine::theme;

constexpr Vec2 kPackSize{320, 380};
constexpr Vec2 kPopupSize{620, 400};

// Draws a coin balance and ties it to a new TopBarManager. The component goes on the parent and
// not on the little panel, so the parent carries it for as long as it lives.
TopBarManager& CoinLabel(GameObject& parent, Vec2 at) {
    TopBarManager& bar = parent.AddComponent<TopBarManager>();
    GameObject& coins = UiFactory::CreatePanel(parent, "Coins", at, Vec2(220, 56)).gameObject();
    Disc(coins, "CoinIcon", Vec2(-80, 0), 34, theme::kGold);
    bar.totalCashText =
        &Label(coins, "TotalCash", "0", Vec2(10, 0), Vec2(130, 44), theme::kBodyFontSize, theme::kGold, true);
    return bar;
}

// The button keeps a copy of the screen number and a Ref to the manager, so it depends on neither
// the builder's arguments nor the manager still being there.
void CloseButton(GameObject& parent, ScreenManager& screens, int id, Vec2 at) {
    Ref<ScreenManager> registry(screens);
    Button& close =
        icons::Adorn(TextButton(parent, "CloseButton", "CLOSE", at, Vec2(200, 60), theme::kPanelRaised), "close");
    close.onClick.AddListener([registry, id] {
        if (registry) registry->HidePanel(id);
    });
}

}  // namespace

void BuildStoreScreen(GameObject& screen, ScreenManager& screens) {
    Fill(screen, Sprite::Box("backdrop"), theme::kBackdrop);
    Label(screen, "Title", "STORE", Vec2(0, 300), Vec2(600, 60), theme::kTitleFontSize, theme::kText, true);
    Label(screen, "Subtitle", "FREE COINS FOR WATCHING ADS", Vec2(0, 248), Vec2(700, 36), theme::kBodyFontSize,
          theme::kTextMuted);
    // One counter serves all the packs and tells them apart by index.
    RewardedAdCounter& packs = screen.AddComponent<RewardedAdCounter>();
    packs._topBarManager = CoinLabel(screen, Vec2(500, 300));
    packs.whicPrefString = items::kStorePrefix;
    const auto offers = items::StorePacks();
    // The index i ties a pack together: its label, its advert count, its coins and the number its
    // button sends all have to agree. Adding a pack means adding to all of them in the same pass.
    for (int i = 0; i < static_cast<int>(offers.size()); ++i) {
        const items::CounterOffer& offer = offers[static_cast<size_t>(i)];
        // Centres a row of three: x = -360, 0 and 360 for i = 0, 1 and 2. A fourth pack would land
        // at 720, beyond the half width of 640 of the reference canvas.
        const Vec2 at((i - 1) * (kPackSize.x + 40), -10);
        GameObject& card = UiFactory::CreatePanel(screen, "Pack" + std::to_string(i + 1), at, kPackSize).gameObject();
        Label(card, "Name", offer.title, Vec2(0, 150), Vec2(280, 40), theme::kHeadingFontSize, theme::kText, true);
        // A stack of coins, taller for the bigger packs.
        for (int c = 0; c <= i + 1; ++c) Disc(card, "Coin", Vec2(-30 + c * 20, 60 + c * 6), 70, theme::kGold);
        Label(card, "Amount", "+" + std::to_string(offer.coins), Vec2(0, -20), Vec2(260, 60), theme::kHugeFontSize,
              theme::kGold, true);
        // The zero is just a starting text; the counter gets the label itself and so can rewrite
        // it.
        packs.counterTxt.push_back(&Label(card, "Counter", "0/" + std::to_string(offer.adverts), Vec2(0, -80),
                                          Vec2(200, 36), theme::kBodyFontSize, theme::kText, true));
        Button& watch = TextButton(card, "WatchPack" + std::to_string(i + 1), "WATCH AD", Vec2(0, -140), Vec2(240, 64),
                                   theme::kInfo);
        Ref<RewardedAdCounter> target(packs);
        watch.onClick.AddListener([target, i] {
            if (target) target->WatchRewardedAd(i);
        });
        // Despite its name, rewardsIndex holds how many adverts a pack takes, the same figure as
        // in its label.
        packs.rewardsIndex.push_back(offer.adverts);
        packs.rewardsAmount.push_back(offer.coins);
    }
    StoreListner& store = screen.AddComponent<StoreListner>();
    Ref<StoreListner> storeRef(store);
    Ref<ScreenManager> registry(screens);
    // Kept to the window's top-left corner, whatever its width.
    GameObject& backSlot =
        Anchored(screen, "BackSlot", Vec2(0, 1), Vec2(0, 1), Vec2(20, -32), Vec2(140, 56)).gameObject();
    Button& back =
        icons::Adorn(TextButton(backSlot, "BackButton", "BACK", Vec2(0), Vec2(140, 56), theme::kPanelRaised), "back");
    // The advert is asked for before the panel is hidden. The two refs are checked apart, so the
    // store still closes if its listener is gone.
    back.onClick.AddListener([storeRef, registry] {
        if (storeRef) storeRef->ShowAd();
        if (registry) registry->HidePanel(ScreenId::kStore);
    });
}

void BuildInsufficientCoinsScreen(GameObject& screen, ScreenManager& screens) {
    Fill(screen, Sprite::Box("scrim"), theme::kScrim);
    GameObject& card = UiFactory::CreatePanel(screen, "Panel", Vec2(0), kPopupSize).gameObject();
    // Applied to the card and not to the screen, which leaves the scrim behind it out of the
    // effect.
    PopIn(card);
    InsufficientCoinsListner& popup = screen.AddComponent<InsufficientCoinsListner>();
    // Set before the label further down, which builds its text from this field, so the amount
    // shown and the amount stored agree.
    popup.rewardAmount = items::kInsufficientCoinsReward;
    Label(card, "Title", "NOT ENOUGH COINS", Vec2(0, 150), Vec2(560, 50), theme::kHeadingFontSize, theme::kText, true);
    popup._topBarManager = CoinLabel(card, Vec2(0, 86));
    Label(card, "Offer", "WATCH AN AD FOR", Vec2(0, 20), Vec2(500, 36), theme::kBodyFontSize, theme::kTextMuted);
    Disc(card, "Coin", Vec2(-90, -40), 56, theme::kGold);
    popup.rewardText = &Label(card, "RewardText", "+" + std::to_string(popup.rewardAmount), Vec2(20, -40),
                              Vec2(180, 60), theme::kHugeFontSize, theme::kGold, true);
    Button& watch =
        TextButton(card, "WatchInsufficientCoins", "WATCH AD", Vec2(-120, -140), Vec2(220, 64), theme::kInfo);
    Ref<InsufficientCoinsListner> target(popup);
    watch.onClick.AddListener([target] {
        if (target) target->WatchAd("InsufficientCoins");
    });
    // The pair of buttons spans -230 to -10 and 30 to 230, leaving a gap of 40 between them.
    CloseButton(card, screens, ScreenId::kInsufficientCoins, Vec2(130, -140));
}

// Uses the same counter pattern as the store, with a single entry in the lists.
void BuildRemoveAdsScreen(GameObject& screen, ScreenManager& screens) {
    Fill(screen, Sprite::Box("scrim"), theme::kScrim);
    GameObject& card = UiFactory::CreatePanel(screen, "Panel", Vec2(0), kPopupSize).gameObject();
    PopIn(card);
    RewardedAdCounterForRemoveAds& offer = screen.AddComponent<RewardedAdCounterForRemoveAds>();
    offer.whichAd = "RemoveAds";
    offer.whicPrefString = items::kRemoveAdsPrefix;
    offer.rewardsIndex.push_back(items::kRemoveAdsAdverts);
    // No coins come with this offer, but the entry is still needed to keep the list in step with
    // rewardsIndex.
    offer.rewardsAmount.push_back(0);
    Label(card, "Title", "REMOVE ADS", Vec2(0, 150), Vec2(560, 50), theme::kHeadingFontSize, theme::kText, true);
    Label(card, "Offer", "Watch " + std::to_string(items::kRemoveAdsAdverts) + " ads and the other ads stop for good",
          Vec2(0, 70), Vec2(560, 70), theme::kBodyFontSize, theme::kTextMuted);
    offer.counterTxt.push_back(&Label(card, "Counter", "0/" + std::to_string(items::kRemoveAdsAdverts), Vec2(0, -20),
                                      Vec2(240, 70), theme::kHugeFontSize, theme::kGold, true));
    Button& watch = TextButton(card, "WatchRemoveAds", "WATCH AD", Vec2(-120, -140), Vec2(220, 64), theme::kInfo);
    Ref<RewardedAdCounterForRemoveAds> target(offer);
    watch.onClick.AddListener([target] {
        // Index 0 is the single offer pushed above.
        if (target) target->WatchRewardedAd(0);
    });
    CloseButton(card, screens, ScreenId::kRemoveAdsCounterPopup, Vec2(130, -140));
}

}  // namespace scenes::menu
