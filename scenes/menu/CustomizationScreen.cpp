/*
 * Builds the screen where players, kits and bats are bought, unlocked by adverts and equipped. A
 * table describes the three kinds by pointers to the listener's members, so one set of functions
 * builds the cards and lists for them all. The listener holds which kind and rarity are open; a
 * tab press first lets it change that state, and then the lists, groups and tab colours are
 * redrawn from it. Items are known by their row number, which indexes the listener's buttons,
 * prices and advert counts alike. The looks must be loaded before any picture is built.
 */
#include "scenes/menu/CustomizationScreen.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiFactory.h"
#include "game/core/ScreenIds.h"
#include "game/economy/CustomizationScreenListner.h"
#include "game/economy/ItemPreview.h"
#include "game/economy/PlayerFaceCustomization.h"
#include "game/ui/ScreenManager.h"
#include "game/ui/TopBarManager.h"
#include "scenes/menu/DealPanel.h"
#include "scenes/menu/Icons.h"
#include "scenes/menu/ItemPictures.h"
#include "scenes/menu/ItemSettings.h"
#include "scenes/menu/MenuWidgets.h"

namespace scenes::menu {
namespace {

using engine::Button;
using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::Ref;
using engine::Sprite;
using engine::UiFactory;
using engine::Vec2;
namespace theme = engine::theme;
using Listner = CustomizationScreenListner;

constexpr Vec2 kListCentre{200, -100};
constexpr Vec2 kListSize{800, 500};
// Three cards and two gaps take 3 * 240 + 2 * 16 = 752 of the list's 800, leaving 24 at either
// side.
constexpr Vec2 kCardSize{240, 200};
constexpr float kCardGap = 16;
constexpr int kColumns = 3;

// What differs between the kinds. The member pointers name the listener's fields and operations,
// so a new field in the listener needs an entry here before the shared code can fill it.
struct KindPage {
    ItemKind kind;
    const char* tab;   // the tab's label and object name
    const char* noun;  // in button names: "Buy" + noun + n
    std::span<const items::ItemRow> (*rows)();
    std::vector<engine::Ref<GameObject>> Listner::*buttons;
    std::vector<int> Listner::*prices;
    // How many adverts unlock an item, by row number.
    std::vector<int> Listner::*required;
    engine::Ref<GameObject> Listner::*content;
    // In the order of the rarity numbers: 0 common, 1 epic, 2 rare.
    engine::Ref<GameObject> Listner::*groups[3];
    void (Listner::*buy)(int);
    void (Listner::*select)(int);
};

// The order matters: the position in this table is the number compared with currentSelection, and
// the tab arrays below follow it too, with 0 for players, 1 for kits and 2 for bats.
const KindPage kPages[] = {
    {ItemKind::Player,
     "PLAYERS",
     "Player",
     items::Players,
     &Listner::playerAllButtons,
     &Listner::playersPrice,
     &Listner::watchAdAmountToUnlockPlayers,
     &Listner::playerContent,
     {&Listner::commonPlayers, &Listner::epicPlayers, &Listner::rarePlayers},
     &Listner::BuyPlayersButtonPressed,
     &Listner::SelectPlayersButtonPressed},
    {ItemKind::Kit,
     "KITS",
     "Kit",
     items::Kits,
     &Listner::kitsAllButtons,
     &Listner::kitsPrice,
     &Listner::watchAdAmountToUnlockKts,
     &Listner::kitContent,
     {&Listner::commonKits, &Listner::epicKits, &Listner::rareKits},
     &Listner::BuyKitsButtonPressed,
     &Listner::SelectKitsButtonPressed},
    {ItemKind::Bat,
     "BATS",
     "Bat",
     items::Bats,
     &Listner::batsAllButtons,
     &Listner::batsPrice,
     &Listner::watchAdAmountToUnlockBats,
     &Listner::batContent,
     {&Listner::commonBats, &Listner::epicBats, &Listner::rareBats},
     &Listner::BuyBatsButtonPressed,
     &Listner::SelectBatsButtonPressed},
};

// Indexed by an item's rarity, so names and colours keep the same order as the groups in the
// table.
const char* const kRarityNames[] = {"COMMON", "EPIC", "RARE"};
const Color kRarityColours[] = {Color::Hex(0x5f7aa8), Color::Hex(0x9b59d0), Color::Hex(0xf2b632)};

// Calls a listener operation from a control, if the screen is still there.
template <class F>
std::function<void()> On(Listner& listner, F call) {
    // A Ref is captured instead of the reference, which would dangle if a control outlived the
    // listener.
    Ref<Listner> target(listner);
    return [target, call] {
        if (target) call(*target);
    };
}

// Draws item n in the upper part of its card. The looks of kits and bats are indexed without a
// bounds check, so those tables need an entry for each row of their kind.
void Picture(GameObject& holder, ItemKind kind, int n) {
    const Vec2 at(0, 30);
    switch (kind) {
        case ItemKind::Player: {
            Image& avatar = UiFactory::CreateImage(holder, "Avatar", at, Vec2(100));
            avatar.sprite = Sprite::File("avatar-" + std::to_string(n), items::AvatarFile(n), Vec2(128));
            avatar.color = Color::Hex(0xffffff);
            avatar.raycastTarget = false;
            return;
        }
        case ItemKind::Kit:
            KitPicture(holder, at, 110, items::KitLooks()[static_cast<size_t>(n)]);
            return;
        case ItemKind::Bat:
            BatPicture(holder, at, 120, items::BatLooks()[static_cast<size_t>(n)]);
            return;
    }
}

// One item: position 0 its picture and name, 1 the selected frame, 2 the locked panel
// (buy, watch, progress), 3 the equip control of an owned item, 4 the equipped tick.
GameObject& ItemCard(GameObject& group, const KindPage& page, const items::ItemRow& row, int n, Vec2 at,
                     Listner& listner) {
    // The order in which the children are created below is a contract: they are addressed by
    // position, so a new child must go after the last one or the positions shift.
    Image& card = UiFactory::CreatePanel(group, page.noun + std::to_string(n), at, kCardSize);
    GameObject& object = card.gameObject();

    GameObject& face = UiFactory::CreateRect(object, "Picture", Vec2(0), kCardSize).gameObject();
    Picture(face, page.kind, n);
    Label(face, "Name", row.name, Vec2(0, -kCardSize.y / 2 + 62), Vec2(kCardSize.x - 20, 26), theme::kSmallFontSize,
          theme::kText, true);

    // Reaches 4 units beyond the card on all sides, and is faint enough to lie over the picture.
    Image& frame = UiFactory::CreateImage(object, "SelectedFrame", Vec2(0), kCardSize + Vec2(8));
    frame.sprite = Sprite::RoundedRect("frame", theme::kPanelRadius);
    frame.color = theme::kGold.WithAlpha(0.22f);
    frame.raycastTarget = false;

    // A strip 56 high along the card's bottom edge: its centre is at -100 + 28 = -72.
    GameObject& locked =
        UiFactory::CreateRect(object, "Locked", Vec2(0, -kCardSize.y / 2 + 28), Vec2(kCardSize.x, 56)).gameObject();
    Button& buy = TextButton(locked, "Buy" + std::string(page.noun) + std::to_string(n), std::to_string(row.price),
                             Vec2(-62, 0), Vec2(104, 44), theme::kGoldDeep);
    Disc(buy.gameObject(), "Coin", Vec2(-40, 0), 18, theme::kGold);
    // Copied out of the page so the lambda holds the member pointer itself, with no reference to
    // the table entry.
    const auto buyStep = page.buy;
    buy.onClick.AddListener(On(listner, [buyStep, n](Listner& l) { (l.*buyStep)(n); }));
    Button& watch = TextButton(locked, "Watch" + std::string(page.noun) + std::to_string(n), "AD", Vec2(62, 0),
                               Vec2(104, 44), theme::kInfo);
    // Passes the item's number but not its kind, so the listener has to know from its own state
    // which kind is meant.
    watch.onClick.AddListener(On(listner, [n](Listner& l) { l.WatchAd(n); }));
    // Placed from the strip's centre, not the card's: 96 up from -72 puts it 24 above the middle
    // of the card, near the right edge. As a child of the strip it vanishes with it.
    Label(locked, "Progress", "0/" + std::to_string(row.required), Vec2(kCardSize.x / 2 - 34, 96), Vec2(60, 26),
          theme::kSmallFontSize, theme::kGold, true);

    // Shares its place with the locked strip and the equipped tick, so no two of the three should
    // be active together.
    Button& equip = TextButton(object, "Equip" + std::string(page.noun) + std::to_string(n), "EQUIP",
                               Vec2(0, -kCardSize.y / 2 + 28), Vec2(150, 44));
    const auto select = page.select;
    equip.onClick.AddListener(On(listner, [select, n](Listner& l) { (l.*select)(n); }));

    Label(object, "Equipped", "EQUIPPED", Vec2(0, -kCardSize.y / 2 + 28), Vec2(170, 40), theme::kBodyFontSize,
          theme::kAccentLight, true);

    // Starts the card as locked: of positions 1 to 4 just number 2 stays on. The picture at
    // position 0 isn't touched and remains visible.
    for (int i = 1; i <= 4; ++i) object.transform().children()[static_cast<size_t>(i)]->gameObject().SetActive(i == 2);
    return object;
}

// One kind's scroll view: a group a rarity, its items in rows of three.
engine::ScrollRect& KindList(GameObject& screen, const KindPage& page, Listner& listner) {
    const auto rows = page.rows();
    // The fullest rarity group sets the height for the whole list, since the three groups share
    // one content area.
    int most = 0;
    for (int rarity = 0; rarity < 3; ++rarity)
        most = std::max<int>(most, static_cast<int>(std::count_if(rows.begin(), rows.end(), [rarity](const auto& r) {
                                 return r.rarity == rarity;
                             })));
    // Rounds up to whole rows: 7 items give (7 + 2) / 3 = 3 rows, and a height of 3 * 216 + 16 =
    // 664. Two rows would need 448, so the list's own 500 is used instead.
    const int lines = (most + kColumns - 1) / kColumns;
    const float height = std::max(kListSize.y, lines * (kCardSize.y + kCardGap) + kCardGap);
    engine::ScrollRect& list =
        UiFactory::CreateScrollView(screen, std::string(page.tab) + "List", kListCentre, kListSize, height);
    list.horizontal = false;
    GameObject& content = list.content->gameObject();
    listner.*page.content = &content;

    (listner.*page.buttons).resize(rows.size());
    (listner.*page.prices).resize(rows.size());
    (listner.*page.required).resize(rows.size());
    // The vectors already have their full size, because items are visited by rarity but stored by
    // row number; appending here would mix up the numbers.
    for (int rarity = 0; rarity < 3; ++rarity) {
        // The groups lie on top of one another at full size, which works because one rarity is
        // shown at a time.
        GameObject& group =
            UiFactory::CreateRect(content, kRarityNames[rarity], Vec2(0), Vec2(kListSize.x, height)).gameObject();
        listner.*page.groups[rarity] = &group;
        // Counts the places taken in this group, apart from the row number n, so skipped items of
        // other rarities leave no holes.
        int slot = 0;
        for (int n = 0; n < static_cast<int>(rows.size()); ++n) {
            const items::ItemRow& row = rows[static_cast<size_t>(n)];
            if (row.rarity != rarity) continue;
            // Columns are centred on 0 and rows run down from the top. With a height of 664, slot
            // 4 is column 1 of row 1: x = 0 and y = 332 - 16 - 100 - 216 = 0.
            const Vec2 at((slot % kColumns - 1) * (kCardSize.x + kCardGap),
                          height / 2 - kCardGap - kCardSize.y / 2 - (slot / kColumns) * (kCardSize.y + kCardGap));
            (listner.*page.buttons)[static_cast<size_t>(n)] = &ItemCard(group, page, row, n, at, listner);
            (listner.*page.prices)[static_cast<size_t>(n)] = row.price;
            (listner.*page.required)[static_cast<size_t>(n)] = row.required;
            ++slot;
        }
        // Common is the group open at the start.
        group.SetActive(rarity == 0);
    }
    return list;
}

// Shows the open kind's list with its open rarity group: the tabs' own binding.
void Colour(const Ref<Button>& tab, Color color) {
    // A tab that isn't set, or has no image, is passed over.
    if (tab)
        if (auto* image = tab->gameObject().GetComponent<Image>()) image->color = color;
}

// Redraws tabs, lists and groups from the listener's two selection numbers and changes neither, so
// it can be called again at any time. The lists must be in the order of the page table.
void ShowOpenGroup(Listner& l, const std::vector<Ref<GameObject>>& lists) {
    const Ref<Button>* kindTabs[] = {&l.playersButton, &l.kitsButton, &l.batsButton};
    const Ref<Button>* rarityTabs[] = {&l.commonButton, &l.epicButton, &l.rareButton};
    for (int i = 0; i < 3; ++i) {
        Colour(*kindTabs[i], i == l.currentSelection ? theme::kAccent : theme::kPanelRaised);
        // The open rarity keeps its full colour and the others are dimmed, so a tab's rarity can
        // still be read from its colour.
        Colour(*rarityTabs[i], kRarityColours[i].WithAlpha(i == l.currentSubSelection ? 1.0f : 0.45f));
    }
    for (int kind = 0; kind < 3; ++kind) {
        if (lists[static_cast<size_t>(kind)]) lists[static_cast<size_t>(kind)]->SetActive(kind == l.currentSelection);
        // Sets the groups of all three kinds and not just the open one, so a kind opened later
        // already shows the chosen rarity.
        for (int rarity = 0; rarity < 3; ++rarity)
            if (auto& group = l.*kPages[kind].groups[rarity]) group->SetActive(rarity == l.currentSubSelection);
    }
}

Button& Tab(GameObject& screen, const std::string& name, const std::string& text, Vec2 at, Vec2 size) {
    Button& tab = TextButton(screen, name, text, at, size, theme::kPanelRaised);
    return tab;
}

// The header keeps to the window's corners: the back button top left, the coins and the
// store button top right, the title between them, at every window width.
void BuildTopBar(GameObject& screen, Listner& listner, ScreenManager& screens) {
    constexpr float kEdge = 20, kTop = -14, kHeight = 56;
    constexpr Vec2 kCoinsSize{240, kHeight};
    constexpr Vec2 kStoreSize{140, kHeight};
    Label(screen, "Title", "CUSTOMIZATION", Vec2(0, 318), Vec2(400, kHeight), theme::kTitleFontSize, theme::kText,
          true);
    // The manager sits on the screen and gets the label inside the coin panel; it is handed to the
    // listener further down.
    TopBarManager& bar = screen.AddComponent<TopBarManager>();
    GameObject& coins = Anchored(screen, "Coins", Vec2(1, 1), Vec2(1, 1), Vec2(-kEdge, kTop), kCoinsSize).gameObject();
    Fill(coins, Sprite::RoundedRect("panel", theme::kPanelRadius), theme::kPanel);
    icons::Place(coins, "coins", Vec2(-88, 0), 38, theme::kGold);
    bar.totalCashText =
        &Label(coins, "TotalCash", "0", Vec2(-2, 0), Vec2(110, 44), theme::kBodyFontSize, theme::kGold, true);
    Ref<ScreenManager> registry(screens);
    Button& plus = icons::Adorn(TextButton(coins, "PlusIcon", "", Vec2(88, 0), Vec2(44, 44), theme::kAccent), "plus");
    // Does the same as the store button: both open the store through the manager, if that is still
    // there.
    plus.onClick.AddListener([registry] {
        if (registry) registry->ShowPanel(ScreenId::kStore);
    });
    listner.plusIcon = &plus.gameObject();
    // Placed left of the coins from the same corner: 20 + 240 + 16 = 276 units in, which leaves a
    // gap of 16.
    GameObject& storeSlot =
        Anchored(screen, "StoreSlot", Vec2(1, 1), Vec2(1, 1), Vec2(-kEdge - kCoinsSize.x - 16, kTop), kStoreSize)
            .gameObject();
    Button& store = TextButton(storeSlot, "StoreButton", "STORE", Vec2(0), kStoreSize, theme::kGoldDeep);
    store.onClick.AddListener([registry] {
        if (registry) registry->ShowPanel(ScreenId::kStore);
    });
    listner.storeBtn = &store.gameObject();
    listner._topBarManager = bar;
    GameObject& backSlot =
        Anchored(screen, "BackSlot", Vec2(0, 1), Vec2(0, 1), Vec2(kEdge, kTop), Vec2(140, kHeight)).gameObject();
    Button& back = icons::Adorn(
        TextButton(backSlot, "BackButton", "BACK", Vec2(0), Vec2(140, kHeight), theme::kPanelRaised), "back");
    back.onClick.AddListener(On(listner, [](Listner& l) { l.BackButtonPressed(); }));
}

// Builds the left side: the figure, the switcher with a face for each player, and the button for
// free coins.
void BuildPreview(GameObject& screen, Listner& listner, GameObject& root) {
    Image& panel = UiFactory::CreatePanel(screen, "Preview", Vec2(-420, -30), Vec2(380, 560));
    GameObject& p = panel.gameObject();
    GameObject& figure = PreviewFigure(p, Vec2(-20, -60), 330);
    figure.AddComponent<ItemPreview>();
    // The face switcher: one generated face a player, the equipped one shown.
    GameObject& faces = UiFactory::CreateRect(p, "Faces", Vec2(0, 225), Vec2(110)).gameObject();
    PlayerFaceCustomization& switcher = faces.AddComponent<PlayerFaceCustomization>();
    // Faces are added in the order of the player rows, so a position in allfaces is a player's
    // number. The faces table is indexed by the same number and needs as many entries.
    for (int n = 0; n < static_cast<int>(items::Players().size()); ++n) {
        GameObject& face = UiFactory::CreateRect(faces, "Face" + std::to_string(n), Vec2(0), Vec2(110)).gameObject();
        Disc(face, "Backing", Vec2(0), 110, theme::kPanelRaised);
        FacePicture(face, Vec2(0), 90, items::Faces()[static_cast<size_t>(n)]);
        Label(face, "Name", items::Players()[static_cast<size_t>(n)].name, Vec2(0, -70), Vec2(300, 28),
              theme::kSmallFontSize, theme::kGold, true);
        // Player 0's face is the one shown until the switcher picks another.
        face.SetActive(n == 0);
        switcher.allfaces.push_back(&face);
    }
    listner.playerFaces = switcher;
    (void)root;

    // A child of the screen rather than of the panel, and created after it, although it lies
    // within the panel's lower end.
    Button& free = TextButton(screen, "FreeCoinsButton", "FREE 200", Vec2(-420, -280), Vec2(220, 56), theme::kInfo);
    // The form of WatchAd without a number, unlike the one on the cards, which names an item.
    free.onClick.AddListener(On(listner, [](Listner& l) { l.WatchAd(); }));
}

}  // namespace

void BuildCustomizationScreen(GameObject& screen, ScreenManager& screens) {
    // Comes first because the cards and the preview read the looks and faces while they are being
    // built.
    items::LoadLooks();
    Fill(screen, Sprite::Box("backdrop"), theme::kBackdrop);
    Listner& listner = screen.AddComponent<Listner>();
    listner.mainSelectedSprite = Sprite::RoundedRect("tab-on", theme::kButtonRadius);
    listner.mainUnSelectedSprite = Sprite::RoundedRect("tab-off", 4);
    listner.subSelectedSprite = Sprite::RoundedRect("subtab-on", theme::kButtonRadius);
    listner.subUnSelectedSprite = Sprite::RoundedRect("subtab-off", 4);
    BuildTopBar(screen, listner, screens);
    BuildPreview(screen, listner, screen);

    // Filled in the order of the page table, which ShowOpenGroup counts on. The refs are copied
    // into the tab handlers, so they outlast this function.
    std::vector<Ref<GameObject>> lists;
    for (const KindPage& page : kPages) lists.push_back(&KindList(screen, page, listner).gameObject());

    Ref<Listner> target(listner);
    auto showGroups = [target, lists] {
        if (target) ShowOpenGroup(*target, lists);
    };
    // Pointers to the listener's own tab fields, so the loop can fill them by index.
    Ref<Button>* kindTabs[] = {&listner.playersButton, &listner.kitsButton, &listner.batsButton};
    void (Listner::*kindPressed[])() = {&Listner::PlayersButtonPressed, &Listner::KitsButtonPressed,
                                        &Listner::BatsButtonPressed};
    for (int kind = 0; kind < 3; ++kind) {
        // The tabs stand at x = -110, 100 and 310; at 196 wide they are 14 apart.
        Button& tab = Tab(screen, std::string(kPages[kind].tab) + "Tab", kPages[kind].tab, Vec2(-110 + kind * 210, 244),
                          Vec2(196, 56));
        const auto pressed = kindPressed[kind];
        // The listener's two calls come before the redraw, because the redraw reads the selection
        // from the listener. Run the other way round, it would show the kind that was open before
        // the press.
        tab.onClick.AddListener([target, pressed, kind, showGroups] {
            if (!target) return;
            (target.get()->*pressed)();
            target->PlayerButtonPressing(kind);
            showGroups();
        });
        *kindTabs[kind] = tab;
    }
    Ref<Button>* rarityTabs[] = {&listner.commonButton, &listner.epicButton, &listner.rareButton};
    void (Listner::*rarityPressed[])() = {&Listner::CommonButtonPressed, &Listner::EpicButtonPressed,
                                          &Listner::RareButtonPressed};
    for (int rarity = 0; rarity < 3; ++rarity) {
        Button& tab = Tab(screen, std::string(kRarityNames[rarity]) + "Tab", kRarityNames[rarity],
                          Vec2(-140 + rarity * 150, 176), Vec2(136, 44));
        // The image must exist, as it is used without a check. This colour holds until the first
        // redraw, which applies the same one with its dimming.
        tab.gameObject().GetComponent<Image>()->color = kRarityColours[rarity];
        const auto pressed = rarityPressed[rarity];
        // Same order as for the kinds: the listener first, then the redraw.
        tab.onClick.AddListener([target, pressed, showGroups] {
            if (!target) return;
            (target.get()->*pressed)();
            showGroups();
        });
        *rarityTabs[rarity] = tab;
    }
    // Has to wait until both loops have stored their tabs, since tabs not yet set would be passed
    // over and keep the colours they were built with.
    ShowOpenGroup(listner, lists);
    // The selected sprites are put on by hand for the first kind and the first rarity, as no tab
    // has been pressed yet; this matches the opening state just if both selection numbers start at
    // 0.
    listner.playersButton->gameObject().GetComponent<Image>()->sprite = listner.mainSelectedSprite;
    listner.commonButton->gameObject().GetComponent<Image>()->sprite = listner.subSelectedSprite;
    // Built last, so it follows the rest of the screen in the order of children.
    BuildDealPanel(screen, listner);
}

}  // namespace scenes::menu
