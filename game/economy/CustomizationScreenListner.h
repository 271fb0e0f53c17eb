#pragma once
// The customization screen: players, kits and bats, each owned, equipped or locked. A
// locked item unlocks after its number of steps, each one coin payment at the item's
// price or one watched rewarded advert, in any mix. Item 0 of each kind is always owned.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiRect.h"
#include "game/core/Signal.h"
#include "game/economy/ItemKind.h"

class PlayerFaceCustomization;
class TopBarManager;

class CustomizationScreenListner : public engine::Component {
public:
    // Item button children by position: 1 selected frame, 2 locked panel (its child 2 the
    // progress text), 3 owned mark, 4 selected tick.
    static constexpr int kSelectedFrame = 1, kLockedPanel = 2, kProgressText = 2, kOwnedMark = 3, kSelectedTick = 4;
    // The hold-to-scroll control stops once the player list's upper offset reaches this.
    static constexpr float kPlayerScrollLimit = 4350;

    // Told to the match display: the player chosen (its index), and the screen closed
    // during a match (play goes on, the pause button comes back).
    static inline Signal<int> playerChosen;
    static inline Signal<> closedInMatch;

    engine::Ref<TopBarManager> _topBarManager;
    int currentSelection = 0;     // open kind tab: 0 players, 1 kits, 2 bats
    int currentSubSelection = 0;  // open rarity tab: 0 common, 1 epic, 2 rare
    engine::Ref<engine::GameObject> commonPlayers, epicPlayers, rarePlayers, commonKits, epicKits, rareKits, commonBats,
        epicBats, rareBats;
    engine::Ref<engine::GameObject> plusIcon;
    engine::Ref<engine::GameObject> storeBtn;
    std::vector<engine::Ref<engine::GameObject>> playerAllButtons, kitsAllButtons, batsAllButtons;
    engine::Ref<engine::GameObject> playerContent, kitContent, batContent;
    engine::Ref<engine::Button> playersButton, kitsButton, batsButton;
    engine::Sprite mainSelectedSprite, mainUnSelectedSprite;
    engine::Ref<engine::Button> commonButton, epicButton, rareButton;
    engine::Sprite subSelectedSprite, subUnSelectedSprite;
    std::vector<int> playersPrice, kitsPrice, batsPrice;
    std::vector<int> watchAdAmountToUnlockPlayers, watchAdAmountToUnlockBats, watchAdAmountToUnlockKts;
    engine::Ref<PlayerFaceCustomization> playerFaces;  // the menu root's face switcher
    int _index = 0;
    std::string getSceneName;
    bool isPlayerScroller = false;
    float val = 0;
    engine::Ref<engine::Button> lastClickedButton;

    CustomizationScreenListner();
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void Update() override;

    void UpdateValues();
    void UpdateSingleTextValueForAds();
    void SelectPlayersButtonPressed(int index);
    void SelectKitsButtonPressed(int index);
    void SelectBatsButtonPressed(int index);
    void PlayerUnlocking(int index);
    void KitUnlocking(int index);
    void BatUnlocking(int index);
    void PlayersButtonPressed();
    void KitsButtonPressed();
    void BatsButtonPressed();
    void CommonButtonPressed();
    void EpicButtonPressed();
    void RareButtonPressed();
    void BuyPlayersButtonPressed(int index);
    void BuyKitsButtonPressed(int index);
    void BuyBatsButtonPressed(int index);
    void WatchAd(int index);
    void WatchAd();
    void GaveRewardToUser();
    void GaveCashRewardToUser();
    void wait();
    void PlayerScrollButton(float value);
    void Up();
    void PlayerButtonPressing(int index);
    void SelectedOpponent();
    void BackButtonPressed();

    // The items of a kind, their prices and required steps.
    const std::vector<engine::Ref<engine::GameObject>>& Buttons(ItemKind kind) const;
    const std::vector<int>& Prices(ItemKind kind) const;
    const std::vector<int>& Required(ItemKind kind) const;

private:
    void Unlocking(ItemKind kind, int index);
    void Buy(ItemKind priceKind, int index);
    void WriteProgress(ItemKind kind, int i);
    void OpenKind(int kind, const char* analyticsName);
    void OpenRarity(int rarity);
    bool InGameplay() const;
};
