/*
 * Runs the item shop on top of the preference store, which holds what is owned, what is equipped
 * and how many unlock steps are done. The open tab (currentSelection) and _index together name the
 * item being worked on. A coin purchase and a watched advert both end in GaveRewardToUser, which
 * counts one step for that item and, at the required number, marks it owned and equips it.
 * Equipping stores the choice, updates ItemMaterials and redraws the buttons of that kind through
 * Unlocking, which reads ownership back from the store, so ownership must be written first.
 */
#include "game/economy/CustomizationScreenListner.h"

#include <string>

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/save/PrefTransaction.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/AdController.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/core/AdConstants.h"
#include "game/core/Constants.h"
#include "game/core/PrefKeys.h"
#include "game/core/SceneNames.h"
#include "game/core/ScreenIds.h"
#include "game/economy/Coins.h"
#include "game/economy/ItemMaterials.h"
#include "game/economy/PlayerFaceCustomization.h"
#include "game/economy/RewardedRequest.h"
#include "game/ui/MenuManager.h"
#include "game/ui/ScreenManager.h"
#include "game/ui/TopBarManager.h"

namespace {

// The amount is also spelled out in the "Free_200Coins" kind below, so the two have to change
// together.
constexpr int kFreeCoins = 200;

// Gives null for a position the button does not have, which lets SetChild and WriteProgress pass
// over buttons with fewer children.
engine::GameObject* Child(engine::GameObject& button, int position) {
    const auto& children = button.transform().children();
    if (position < 0 || position >= static_cast<int>(children.size())) return nullptr;
    return &children[static_cast<size_t>(position)]->gameObject();
}

void SetChild(engine::GameObject& button, int position, bool active) {
    if (engine::GameObject* child = Child(button, position)) child->SetActive(active);
}

// An index outside the table reads as 0. For required steps that means the first step already
// unlocks the item, so the tables need an entry for each item on sale.
int At(const std::vector<int>& values, int i) {
    return i >= 0 && i < static_cast<int>(values.size()) ? values[static_cast<size_t>(i)] : 0;
}

void Look(const engine::Ref<engine::Button>& tab, const engine::Sprite& sprite) {
    if (!tab) return;
    if (auto* image = tab->gameObject().GetComponent<engine::Image>()) image->sprite = sprite;
}

ScreenManager* Screens() { return MenuManager::Screens(); }

}  // namespace

// These methods are registered under string names, so renaming a method here does not rename what
// callers by name must use.
CustomizationScreenListner::CustomizationScreenListner() {
    Expose("UpdateValues", &CustomizationScreenListner::UpdateValues);
    Expose("GaveRewardToUser", &CustomizationScreenListner::GaveRewardToUser);
    Expose("GaveCashRewardToUser", &CustomizationScreenListner::GaveCashRewardToUser);
    Expose("BackButtonPressed", &CustomizationScreenListner::BackButtonPressed);
    Expose("SelectedOpponent", &CustomizationScreenListner::SelectedOpponent);
}

// Bat is the fallback in this lookup and the two below it; a further ItemKind would get the bat
// lists until it has its own branch.
const std::vector<engine::Ref<engine::GameObject>>& CustomizationScreenListner::Buttons(ItemKind kind) const {
    return kind == ItemKind::Player ? playerAllButtons : kind == ItemKind::Kit ? kitsAllButtons : batsAllButtons;
}
const std::vector<int>& CustomizationScreenListner::Prices(ItemKind kind) const {
    return kind == ItemKind::Player ? playersPrice : kind == ItemKind::Kit ? kitsPrice : batsPrice;
}
const std::vector<int>& CustomizationScreenListner::Required(ItemKind kind) const {
    return kind == ItemKind::Player ? watchAdAmountToUnlockPlayers
           : kind == ItemKind::Kit  ? watchAdAmountToUnlockKts
                                    : watchAdAmountToUnlockBats;
}

void CustomizationScreenListner::Awake() { UpdateValues(); }

// Item 0 is marked owned before the selections run, because Unlocking ticks only an owned item.
// Restoring the choices uses the full equip path, so it also traces an equip for each kind and
// leaves _index at the selected kit.
void CustomizationScreenListner::Start() {
    for (ItemKind kind : {ItemKind::Player, ItemKind::Bat, ItemKind::Kit})
        Constants::SetPrefs(ItemKeys::Owned(kind, 0), 1);
    SelectPlayersButtonPressed(Constants::GetPref(PrefKeys::SelectedPlayer));
    SelectBatsButtonPressed(Constants::GetPref(PrefKeys::SelectedBat));
    SelectKitsButtonPressed(Constants::GetPref(PrefKeys::SelectedKit));
}

void CustomizationScreenListner::OnEnable() {
    // Has to be read before InGameplay is asked, since that compares this stored name and not the
    // live scene. The same name is appended to the analytics events.
    getSceneName = world().scenes().activeSceneName();
    const bool inMatch = InGameplay();
    if (plusIcon) plusIcon->SetActive(!inMatch);
    if (storeBtn)
        if (auto* button = storeBtn->GetComponent<engine::Button>()) button->SetInteractable(!inMatch);
    UpdateValues();
}

bool CustomizationScreenListner::InGameplay() const { return getSceneName == SceneName::kGameplay; }

// --- progress labels ---

void CustomizationScreenListner::WriteProgress(ItemKind kind, int i) {
    const auto& buttons = Buttons(kind);
    if (i < 0 || i >= static_cast<int>(buttons.size()) || !buttons[static_cast<size_t>(i)]) return;
    engine::GameObject* locked = Child(*buttons[static_cast<size_t>(i)], kLockedPanel);
    engine::GameObject* progress = locked ? Child(*locked, kProgressText) : nullptr;
    engine::Text* text = progress ? progress->GetComponent<engine::Text>() : nullptr;
    if (!text) return;
    // With 2 steps stored and 3 required the label reads "2/3".
    text->text =
        std::to_string(Constants::GetPref(ItemKeys::Steps(kind, i))) + "/" + std::to_string(At(Required(kind), i));
}

// Runs over the required-step tables, not the button lists; WriteProgress skips an entry that has
// no button.
void CustomizationScreenListner::UpdateValues() {
    for (ItemKind kind : {ItemKind::Player, ItemKind::Bat, ItemKind::Kit})
        for (int i = 0; i < static_cast<int>(Required(kind).size()); ++i) WriteProgress(kind, i);
}

void CustomizationScreenListner::UpdateSingleTextValueForAds() {
    // The range check comes before the cast, which relies on ItemKind being numbered like the
    // tabs: 0 player, 1 kit, 2 bat.
    if (currentSelection < 0 || currentSelection > 2) return;
    WriteProgress(static_cast<ItemKind>(currentSelection), _index);
}

// --- equip ---

void CustomizationScreenListner::SelectPlayersButtonPressed(int index) {
    // Equipping also makes this the current item, the one a later step or progress label refers
    // to.
    _index = index;
    Constants::SetPrefs(PrefKeys::SelectedPlayer, index);
    // Redraws the player buttons from the stored ownership, so a newly unlocked player must
    // already be marked owned when this is called.
    PlayerUnlocking(index);
    if (playerFaces) playerFaces->ChangeFace(index);
    ItemMaterials::SetPlayerFace(index);
    playerChosen.Emit(index);
    ItemKeys::Trace(ItemKind::Player, index, "equip");
}

void CustomizationScreenListner::SelectKitsButtonPressed(int index) {
    _index = index;
    Constants::SetPrefs(PrefKeys::SelectedKit, index);
    // Changes the shared looks only; a CharacterLook repaints itself in its own Update once it
    // sees a new version.
    ItemMaterials::SetPlayerKit(index);
    KitUnlocking(index);
    ItemKeys::Trace(ItemKind::Kit, index, "equip");
}

void CustomizationScreenListner::SelectBatsButtonPressed(int index) {
    _index = index;
    Constants::SetPrefs(PrefKeys::SelectedBat, index);
    ItemMaterials::SetBat(index);
    BatUnlocking(index);
    ItemKeys::Trace(ItemKind::Bat, index, "equip");
}

// --- button refresh ---

void CustomizationScreenListner::Unlocking(ItemKind kind, int index) {
    // Redraws the whole list, as equipping one item takes the tick off another. With items 0 and 2
    // owned and index 2, button 0 gets the owned mark, button 1 the locked panel and button 2 the
    // frame and tick.
    const auto& buttons = Buttons(kind);
    for (int i = 0; i < static_cast<int>(buttons.size()); ++i) {
        if (!buttons[static_cast<size_t>(i)]) continue;
        engine::GameObject& button = *buttons[static_cast<size_t>(i)];
        const int owned = Constants::GetPref(ItemKeys::Owned(kind, i));
        if (owned == 0) {
            SetChild(button, kLockedPanel, true);
            SetChild(button, kSelectedFrame, false);
            SetChild(button, kSelectedTick, false);
            SetChild(button, kOwnedMark, false);
        } else if (owned == 1 && i == index) {
            SetChild(button, kSelectedFrame, true);
            SetChild(button, kSelectedTick, true);
            SetChild(button, kLockedPanel, false);
            SetChild(button, kOwnedMark, false);
            // Reached only for an owned item: when index is still locked, no button is ticked and
            // this function leaves the stored selection alone.
            Constants::SetPrefs(ItemKeys::Selected(kind), index);
        } else if (owned == 1) {
            SetChild(button, kLockedPanel, false);
            SetChild(button, kSelectedFrame, false);
            SetChild(button, kSelectedTick, false);
            SetChild(button, kOwnedMark, true);
        }
    }
}

void CustomizationScreenListner::PlayerUnlocking(int index) { Unlocking(ItemKind::Player, index); }
void CustomizationScreenListner::KitUnlocking(int index) { Unlocking(ItemKind::Kit, index); }
void CustomizationScreenListner::BatUnlocking(int index) { Unlocking(ItemKind::Bat, index); }

// --- tabs ---

void CustomizationScreenListner::OpenKind(int kind, const char* analyticsName) {
    // More than a display state: GaveRewardToUser takes the kind of item to step from this value.
    currentSelection = kind;
    Look(playersButton, kind == 0 ? mainSelectedSprite : mainUnSelectedSprite);
    Look(kitsButton, kind == 1 ? mainSelectedSprite : mainUnSelectedSprite);
    Look(batsButton, kind == 2 ? mainSelectedSprite : mainUnSelectedSprite);
    // The scene name is the suffix, which tells clicks in the menu from clicks during a match.
    AnalyticsManager::Instance()->ButtonClicked(std::string(analyticsName) + getSceneName);
}

void CustomizationScreenListner::PlayersButtonPressed() { OpenKind(0, "PlayersButton_"); }
void CustomizationScreenListner::KitsButtonPressed() { OpenKind(1, "KitsButton_"); }
void CustomizationScreenListner::BatsButtonPressed() { OpenKind(2, "BatsButton_"); }

void CustomizationScreenListner::OpenRarity(int rarity) {
    currentSubSelection = rarity;
    Look(commonButton, rarity == 0 ? subSelectedSprite : subUnSelectedSprite);
    Look(epicButton, rarity == 1 ? subSelectedSprite : subUnSelectedSprite);
    Look(rareButton, rarity == 2 ? subSelectedSprite : subUnSelectedSprite);
    // Reopens the current kind tab after the rarity change, which repaints the main tabs and also
    // logs that tab's click.
    if (currentSelection == 0)
        PlayersButtonPressed();
    else if (currentSelection == 1)
        KitsButtonPressed();
    else if (currentSelection == 2)
        BatsButtonPressed();
}

void CustomizationScreenListner::CommonButtonPressed() { OpenRarity(0); }
void CustomizationScreenListner::EpicButtonPressed() { OpenRarity(1); }
void CustomizationScreenListner::RareButtonPressed() { OpenRarity(2); }

// --- unlock steps ---

void CustomizationScreenListner::GaveRewardToUser() {
    // The step, the unlock and the equip are kept together (with the price, when bought).
    engine::PrefTransaction step;
    // With no valid tab open no step is counted, and only the coin labels below are refreshed.
    if (currentSelection >= 0 && currentSelection <= 2) {
        const ItemKind kind = static_cast<ItemKind>(currentSelection);
        const std::string steps = ItemKeys::Steps(kind, _index);
        // For an item that needs 3 steps and has 2 stored, count becomes 3, so the item unlocks
        // and its stored steps return to 0.
        const int count = Constants::GetPref(steps) + 1;
        Constants::SetPrefs(steps, count);
        ItemKeys::Trace(kind, _index, "step");
        // At or past the required number: a count carried past it still unlocks.
        if (count >= At(Required(kind), _index)) {
            // Must come before Unlocking and the Select call, which both read this flag to decide
            // between the locked panel and the tick.
            Constants::SetPrefs(ItemKeys::Owned(kind, _index), 1);
            ItemKeys::Trace(kind, _index, "unlock");
            Unlocking(kind, _index);
            if (kind == ItemKind::Player) SelectPlayersButtonPressed(_index);
            if (kind == ItemKind::Kit) SelectKitsButtonPressed(_index);
            if (kind == ItemKind::Bat) SelectBatsButtonPressed(_index);
            Constants::SetPrefs(steps, 0);
            AnalyticsManager::Instance()->ItemUnlocked(std::string(ItemKeys::ItemName(kind)) + getSceneName, _index);
        }
        // Runs after the possible reset, so the label shows the count as it now stands in the
        // store.
        UpdateSingleTextValueForAds();
    }
    Coins::RefreshDisplays();
}

void CustomizationScreenListner::Buy(ItemKind priceKind, int index) {
    // The balance is read at the moment of the debit: a balance spent since the screen
    // was drawn opens the popup and takes nothing.
    engine::PrefTransaction purchase;
    // The trace kind is built from the item name, for example "KitUnlock". Debit changes nothing
    // when it fails, so the early return leaves balance, steps and _index as they were.
    if (!Coins::Debit(At(Prices(priceKind), index), std::string(ItemKeys::ItemName(priceKind)) + "Unlock")) {
        if (ScreenManager* screens = Screens()) screens->ShowPanel(ScreenId::kInsufficientCoins);
        return;
    }
    _index = index;
    // A payment buys one step, not the item: at a price of 500 with 3 steps required, paying for
    // them all costs 1500 coins. The purchase transaction is still open here, so the debit and the
    // step belong together.
    GaveRewardToUser();
}

void CustomizationScreenListner::BuyPlayersButtonPressed(int index) { Buy(ItemKind::Player, index); }
void CustomizationScreenListner::BuyKitsButtonPressed(int index) { Buy(ItemKind::Kit, index); }
void CustomizationScreenListner::BuyBatsButtonPressed(int index) { Buy(ItemKind::Bat, index); }

void CustomizationScreenListner::WatchAd(int index) {
    // GaveRewardToUser takes no argument, so the item has to be remembered before the advert is
    // asked for.
    _index = index;
    RewardedRequest::Ask("UnlockItem");
}

// This overload asks for coins and leaves _index alone; GaveCashRewardToUser credits them under
// the same kind.
void CustomizationScreenListner::WatchAd() { RewardedRequest::Ask("Free_200Coins"); }

void CustomizationScreenListner::GaveCashRewardToUser() { Coins::Credit(kFreeCoins, "Free_200Coins"); }

// Does not block or delay: it only passes the OnRewarded state to AdController.
void CustomizationScreenListner::wait() { AdController::Request(AdConstants::States::OnRewarded); }

// --- hold to scroll ---

void CustomizationScreenListner::PlayerScrollButton(float value) {
    // The first move happens at once; Update then repeats the same distance each frame until Up
    // clears the flag.
    val = value;
    if (playerContent)
        if (auto* rect = playerContent->GetComponent<engine::UiRect>())
            rect->SetAnchoredPosition(rect->anchoredPosition() + engine::Vec2(0, value));
    isPlayerScroller = true;
}

void CustomizationScreenListner::Up() { isPlayerScroller = false; }

void CustomizationScreenListner::Update() {
    if (!isPlayerScroller || !playerContent) return;
    auto* rect = playerContent->GetComponent<engine::UiRect>();
    // The limit is tested before the move, so the last one may pass it: from 4349 a step of 10
    // ends at 4359, and the next frame stops.
    if (rect && rect->anchoredPosition().y < kPlayerScrollLimit)
        rect->SetAnchoredPosition(rect->anchoredPosition() + engine::Vec2(0, val));
}

void CustomizationScreenListner::PlayerButtonPressing(int index) {
    // An index other than 0, 1 or 2 keeps the button remembered from the previous press.
    if (index == 2)
        lastClickedButton = batsButton;
    else if (index == 1)
        lastClickedButton = kitsButton;
    else if (index == 0)
        lastClickedButton = playersButton;
    auto& tweens = world().Service<engine::TweenSystem>();
    if (playersButton) tweens.PunchScale(playersButton->gameObject(), engine::Vec3(0.08f), 0.25f).SetUnscaled();
    // Unscaled, so the animation does not depend on the game's time scale, which BackButtonPressed
    // sets back to 1 in a match.
    if (lastClickedButton) tweens.PunchScale(lastClickedButton->gameObject(), engine::Vec3(0.12f), 0.3f).SetUnscaled();
}

void CustomizationScreenListner::SelectedOpponent() {
    // The range follows the size of the kit table, so the draw needs no change when kits are
    // added.
    const int kits = static_cast<int>(ItemMaterials::kits.size());
    ItemMaterials::SetOpponentKit(engine::Random::LooksRange(0, kits));
}

void CustomizationScreenListner::BackButtonPressed() {
    ScreenManager* screens = Screens();
    if (InGameplay()) {
        // Time is set running before the match is told of the closing. The signal goes out even
        // when there is no screen manager, so its listeners can still resume.
        world().clock().SetTimeScale(1);
        if (screens) screens->HidePanel(ScreenId::kCustomization);
        closedInMatch.Emit();
        return;
    }
    if (screens) {
        screens->ShowPanel(ScreenId::kMainMenu);
        screens->HidePanel(ScreenId::kCustomization);
    }
}
