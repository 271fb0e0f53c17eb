// Screen 1 on the real menu root: owning, unlocking and equipping players, kits and bats,
// the coin rules of a purchase, and what the player then wears.
#include <gtest/gtest.h>

#include "engine/render/SkinnedMeshRenderer.h"

#include <algorithm>
#include <string>

#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/save/SqlitePrefStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/PrefKeys.h"
#include "game/economy/ItemKind.h"
#include "game/modes/HudManager.h"
#include "scenes/gameplay/CharacterBuilder.h"
#include "scenes/menu/ItemSettings.h"
#include "tests/engine/save/TempDir.h"
#include "tests/support/ItemsWorld.h"

namespace {

using testing_support::ItemsWorld;
namespace items = scenes::menu::items;
using Listner = CustomizationScreenListner;

// Children are found by their place in the button, so a change in the order they are built in
// changes what each position means. The position must exist, as nothing here checks it.
engine::GameObject& Child(engine::GameObject& button, int position) {
    return button.transform().children()[static_cast<size_t>(position)]->gameObject();
}

// Which of the item button's marks show: selected frame, locked panel, owned mark, tick.
std::string Marks(engine::GameObject& button) {
    // Reads positions 1 to 4 and leaves out child 0. activeSelf looks at the mark's own flag, so
    // the result holds even when the item's list or tab is hidden.
    std::string out;
    for (int p = 1; p <= 4; ++p) out += Child(button, p).activeSelf() ? '1' : '0';
    return out;
}
// Only the locked panel shows.
constexpr const char* kLocked = "0100";
// The equipped item shows both the frame and the tick, but not the owned mark.
constexpr const char* kEquipped = "1001";
constexpr const char* kOwned = "0010";

// The progress label is a child of the locked panel, which is a child of the button, so it is
// reached in two steps. It can be read whether or not the panel is showing.
std::string Progress(Listner& l, ItemKind kind, int n) {
    engine::GameObject& locked = Child(*l.Buttons(kind)[static_cast<size_t>(n)], Listner::kLockedPanel);
    return Child(locked, Listner::kProgressText).GetComponent<engine::Text>()->text;
}

// The first item of a kind needing `steps` unlock steps.
int ItemNeeding(ItemKind kind, int steps) {
    const auto rows = kind == ItemKind::Player ? items::Players()
                      : kind == ItemKind::Kit  ? items::Kits()
                                               : items::Bats();
    // Starts at 1 because item 0 of each kind is owned from the beginning and has nothing to
    // unlock.
    for (int n = 1; n < static_cast<int>(rows.size()); ++n)
        if (rows[static_cast<size_t>(n)].required == steps) return n;
    // -1 means no such item. It must not be used as an index: cast to size_t it would become a
    // huge position.
    return -1;
}

// The price is for one unlock step, not for the whole item: a kit of three steps with two of them
// bought costs twice this.
int Price(ItemKind kind, int n) {
    const auto rows = kind == ItemKind::Player ? items::Players()
                      : kind == ItemKind::Kit  ? items::Kits()
                                               : items::Bats();
    return rows[static_cast<size_t>(n)].price;
}

// Opening a list also decides which kind a later WatchAd(n) works on, so it has to come before any
// advert for an item.
void OpenKind(Listner& l, ItemKind kind) {
    if (kind == ItemKind::Player) l.PlayersButtonPressed();
    if (kind == ItemKind::Kit) l.KitsButtonPressed();
    if (kind == ItemKind::Bat) l.BatsButtonPressed();
}

// Pays for a single step. An item with more steps needs further calls or adverts before it is
// owned.
void Buy(Listner& l, ItemKind kind, int n) {
    if (kind == ItemKind::Player) l.BuyPlayersButtonPressed(n);
    if (kind == ItemKind::Kit) l.BuyKitsButtonPressed(n);
    if (kind == ItemKind::Bat) l.BuyBatsButtonPressed(n);
}

TEST(Customization, AFreshSaveOwnsAndWearsItemZeroOfEachKindAndShowsEveryOtherLockedAtNoSteps) {
    ItemsWorld w;
    Listner& l = w.OpenItems();
    for (ItemKind kind : {ItemKind::Player, ItemKind::Kit, ItemKind::Bat}) {
        SCOPED_TRACE(std::string(ItemKeys::TraceName(kind)));
        // Ownership of the free item is a stored entry like any other, and it must be there once
        // the screen has opened.
        EXPECT_EQ(Constants::GetPref(ItemKeys::Owned(kind, 0)), 1);
        EXPECT_EQ(Marks(*l.Buttons(kind)[0]), kEquipped);
        // Guards the loop below, which would pass without checking anything if a kind had only its
        // free item.
        ASSERT_GT(l.Buttons(kind).size(), 1u);
        for (size_t n = 1; n < l.Buttons(kind).size(); ++n) {
            EXPECT_EQ(Marks(*l.Buttons(kind)[n]), kLocked) << n;
            EXPECT_EQ(Progress(l, kind, static_cast<int>(n)), "0/" + std::to_string(l.Required(kind)[n])) << n;
        }
    }
    // The deals hand out bats 6 to 8, kits 11 to 13 and players 4 and 5; the free bats are 1 to 4.
    EXPECT_GE(l.Buttons(ItemKind::Bat).size(), 9u);
    EXPECT_GE(l.Buttons(ItemKind::Kit).size(), 14u);
    EXPECT_GE(l.Buttons(ItemKind::Player).size(), 6u);
}

// One way through an unlock. paidSteps and watched must add up to steps, or the item would not be
// owned at the end. Payments come first, then adverts.
struct UnlockCase {
    const char* name;
    ItemKind kind;
    int steps;      // the item's required steps
    int paidSteps;  // steps bought with coins, first
    int watched;    // then steps by adverts
};

// Empty on purpose: TEST_P needs a fixture class that carries the parameter.
class Unlock : public ::testing::TestWithParam<UnlockCase> {};

TEST_P(Unlock, EveryStepCountsAndTheLastOneOwnsAndEquipsTheItemWithItsCounterBackAtZero) {
    const UnlockCase& c = GetParam();
    ItemsWorld w;
    Listner& l = w.OpenItems();
    const int n = ItemNeeding(c.kind, c.steps);
    // Ends the test here if the settings have no item with that many steps, before -1 is used as
    // an index.
    ASSERT_GT(n, 0);
    const int price = Price(c.kind, n);
    // Exactly enough for the paid steps. The balance of 0 checked at the end then shows that each
    // payment took one price and the adverts took nothing.
    Constants::SetPrefs(PrefKeys::TotalCash, price * c.paidSteps);
    OpenKind(l, c.kind);
    // Runs on through both loops, so adverts continue the count the payments began. For the player
    // case the label reads 1/3 after the payment, 2/3 after the first advert, and the second
    // advert unlocks.
    int done = 0;
    for (int i = 0; i < c.paidSteps; ++i, ++done) {
        // Checked before every step, so an unlock that comes too early is caught.
        EXPECT_EQ(Constants::GetPref(ItemKeys::Owned(c.kind, n)), 0);
        Buy(l, c.kind, n);
        // The last step is left out because it unlocks the item and returns the count to 0, so no
        // full count is shown.
        if (done + 1 < c.steps)
            EXPECT_EQ(Progress(l, c.kind, n), std::to_string(done + 1) + "/" + std::to_string(c.steps));
    }
    for (int i = 0; i < c.watched; ++i, ++done) {
        EXPECT_EQ(Constants::GetPref(ItemKeys::Owned(c.kind, n)), 0);
        l.WatchAd(n);
        // The step is taken when the reward arrives, not when the advert is asked for.
        w.Earn("UnlockItem");
        if (done + 1 < c.steps)
            EXPECT_EQ(Progress(l, c.kind, n), std::to_string(done + 1) + "/" + std::to_string(c.steps));
    }
    EXPECT_EQ(Constants::GetPref(PrefKeys::TotalCash), 0);
    EXPECT_EQ(Constants::GetPref(ItemKeys::Owned(c.kind, n)), 1);
    EXPECT_EQ(Constants::GetPref(ItemKeys::Selected(c.kind)), n);
    EXPECT_EQ(Constants::GetPref(ItemKeys::Steps(c.kind, n)), 0);
    EXPECT_EQ(Marks(*l.Buttons(c.kind)[static_cast<size_t>(n)]), kEquipped);
    // Item 0 gives up its frame and tick to the new item but remains owned.
    EXPECT_EQ(Marks(*l.Buttons(c.kind)[0]), kOwned);
    const auto ops = w.ItemOps();
    const std::string who = std::string(ItemKeys::TraceName(c.kind)) + " " + std::to_string(n);
    // Paid and watched steps leave the same trace entry, and the step that unlocks is traced as a
    // step too.
    EXPECT_EQ(std::count(ops.begin(), ops.end(), who + " step"), c.steps);
    EXPECT_EQ(std::count(ops.begin(), ops.end(), who + " unlock"), 1);
    EXPECT_NE(std::find(ops.begin(), ops.end(), who + " equip"), ops.end());
}

// The names become part of the test names, so they must be unique and contain no spaces.
INSTANTIATE_TEST_SUITE_P(Steps, Unlock,
                         ::testing::Values(UnlockCase{"KitBoughtOutright", ItemKind::Kit, 1, 1, 0},
                                           UnlockCase{"BatByAdvertsAlone", ItemKind::Bat, 2, 0, 2},
                                           UnlockCase{"PlayerByOnePaymentAndTwoAdverts", ItemKind::Player, 3, 1, 2},
                                           UnlockCase{"KitByTwoPaymentsAndAnAdvert", ItemKind::Kit, 3, 2, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Customization, ACountAlreadyPastTheRequiredNumberUnlocksOnTheNextStep) {
    ItemsWorld w;
    Listner& l = w.OpenItems();
    const int n = ItemNeeding(ItemKind::Bat, 2);
    // The item needs 2 and the count stands at 5. The next step makes it 6, so the unlock has to
    // test for at least the required number: a test for equality would leave the item locked for
    // good.
    Constants::SetPrefs(ItemKeys::Steps(ItemKind::Bat, n), 5);
    l.BatsButtonPressed();
    l.WatchAd(n);
    w.Earn("UnlockItem");
    EXPECT_EQ(Constants::GetPref(ItemKeys::Owned(ItemKind::Bat, n)), 1);
    EXPECT_EQ(Constants::GetPref(PrefKeys::SelectedBat), n);
}

struct PurchaseCase {
    const char* name;
    // 0 gives a balance equal to the price, 1 gives one coin less.
    int balanceLess;  // balance = price - this
    bool buys;
};

class Purchase : public ::testing::TestWithParam<PurchaseCase> {};

TEST_P(Purchase, ABalanceThatCannotPayOpensTheInsufficientCoinsPopupAndTakesNothing) {
    const PurchaseCase& c = GetParam();
    ItemsWorld w;
    Listner& l = w.OpenItems();
    // A kit of a single step, so that one payment is the whole purchase and ownership follows at
    // once.
    const int n = ItemNeeding(ItemKind::Kit, 1);
    const int balance = Price(ItemKind::Kit, n) - c.balanceLess;
    Constants::SetPrefs(PrefKeys::TotalCash, balance);
    l.KitsButtonPressed();
    l.BuyKitsButtonPressed(n);
    // The popup and the purchase exclude each other: one of them must happen, and not both.
    EXPECT_EQ(w.Showing(ScreenId::kInsufficientCoins), !c.buys);
    EXPECT_EQ(Constants::GetPref(PrefKeys::TotalCash), c.buys ? 0 : balance);
    EXPECT_EQ(Constants::GetPref(ItemKeys::Owned(ItemKind::Kit, n)), c.buys ? 1 : 0);
    // Zero in both cases, for different reasons: a purchase clears the count on unlocking, and a
    // refusal does not add to it.
    EXPECT_EQ(Constants::GetPref(ItemKeys::Steps(ItemKind::Kit, n)), 0);
}

// The two sides of the limit: the exact price is enough, one coin less is not.
INSTANTIATE_TEST_SUITE_P(Balances, Purchase,
                         ::testing::Values(PurchaseCase{"ExactlyThePrice", 0, true},
                                           PurchaseCase{"OneCoinShort", 1, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Customization, CoinsSpentSinceTheScreenWasDrawnAreMissedAtTheMomentOfTheDebit) {
    ItemsWorld w;
    Listner& l = w.OpenItems();
    const int n = ItemNeeding(ItemKind::Bat, 2);
    // Money for one of the two steps, so the second press finds nothing left.
    Constants::SetPrefs(PrefKeys::TotalCash, Price(ItemKind::Bat, n));
    l.BatsButtonPressed();
    l.BuyBatsButtonPressed(n);  // one step paid
    EXPECT_EQ(Constants::GetPref(PrefKeys::TotalCash), 0);
    l.BuyBatsButtonPressed(n);  // the label still offers it: nothing is taken, the popup opens
    EXPECT_TRUE(w.Showing(ScreenId::kInsufficientCoins));
    EXPECT_EQ(Constants::GetPref(PrefKeys::TotalCash), 0);
    // The refused press neither adds a step nor takes back the one already paid for.
    EXPECT_EQ(Constants::GetPref(ItemKeys::Steps(ItemKind::Bat, n)), 1);
    EXPECT_EQ(Constants::GetPref(ItemKeys::Owned(ItemKind::Bat, n)), 0);
}

TEST(Customization, EquippedItemsDressTheBatsmanThePreviewAndTheAvatarAndSurviveARestart) {
    testing_support::TempDir dir;
    const std::string file = dir.File("save.db");
    const int kit = 5, bat = 3, player = 2;
    {
        // Declared before the world that uses it, so it is destroyed after it. The closing brace
        // ends both, and the file is free before it is opened again below.
        engine::SqlitePrefStore store(file);
        ItemsWorld w("", &store);
        Listner& l = w.OpenItems();
        // Ownership is written directly to keep purchases out of this test. It comes before the
        // selecting calls because they are for items already owned.
        for (const std::string& key : {PrefKeys::Kit(kit), PrefKeys::Bat(bat), PrefKeys::Player(player)})
            Constants::SetPrefs(key, 1);
        l.SelectKitsButtonPressed(kit);
        l.SelectBatsButtonPressed(bat);
        l.SelectPlayersButtonPressed(player);
        HudManager& hud = *MenuManager::instance->_hudManager;
        EXPECT_EQ(hud.playerAvatarImage->sprite, hud.playerAvatars[player]);
        EXPECT_EQ(Marks(*l.Buttons(ItemKind::Kit)[kit]), kEquipped);
        // The preview's shirt takes the kit's colour.
        engine::Transform* body = w.Screen(ScreenId::kCustomization).transform().Find("Preview/Figure/Body");
        // Find gives null when the path does not exist, and the pointer is followed on the next
        // line.
        ASSERT_NE(body, nullptr);
        engine::GameObject* preview = &body->gameObject();
        // The preview's colour is read after a frame has run, as the batsman's is further down.
        w.Frames(1);
        EXPECT_EQ(preview->GetComponent<engine::Image>()->color, items::KitLooks()[kit].body);
    }
    // A new store on the same file stands for the restart: only what reached the file can still be
    // known.
    engine::SqlitePrefStore store(file);
    ItemsWorld w("", &store);
    // Built before the screen is opened in this world, so his clothes must come from the saved
    // selection and not from the screen.
    engine::GameObject& batsman = scenes::gameplay::BuildBatsman(w.world);
    w.Frames(2);
    // The skinned cricketer: his materials by name, the bat's among his attachment's.
    auto* body = batsman.GetComponentInChildren<engine::SkinnedMeshRenderer>();
    ASSERT_NE(body, nullptr);
    // Looks the material up anew at each call, so it also sees later changes. at throws if the
    // material has no entry under that name, which fails the test instead of giving a wrong
    // colour.
    auto colourOf = [&](const char* material) { return body->materialLooks().at(material).color.value(); };
    EXPECT_EQ(colourOf("Shirt"), items::KitLooks()[kit].body);
    // The bat is read from the first attachment, so there has to be one.
    ASSERT_FALSE(body->attachments().empty());
    EXPECT_EQ(body->attachments()[0].looks.at("Blade").color.value(), items::BatLooks()[bat].blade);
    EXPECT_EQ(colourOf("Skin"), items::Faces()[player].skin);
    Listner& l = w.OpenItems();
    EXPECT_EQ(Marks(*l.Buttons(ItemKind::Kit)[kit]), kEquipped);
    EXPECT_EQ(Marks(*l.Buttons(ItemKind::Bat)[bat]), kEquipped);
    // Equipping another kit in the match changes the batsman at once.
    Constants::SetPrefs(PrefKeys::Kit(kit + 1), 1);
    // The batsman is not built again after this. He has to take up the new selection himself by
    // the next frame.
    l.SelectKitsButtonPressed(kit + 1);
    w.Frames(1);
    EXPECT_EQ(colourOf("Shirt"), items::KitLooks()[kit + 1].body);
}

TEST(Customization, InTheMatchTheScreenFreezesPlayAndBackResumesItWithoutTheStore) {
    ItemsWorld w;
    // The scene has no content. Loading it under this name is enough for the screen to behave as
    // it does in a match.
    w.world.scenes().Register("Gameplay", [](engine::World&) {});
    w.world.scenes().LoadScene("Gameplay");
    w.Frames(1);
    HudManager& hud = *MenuManager::instance->_hudManager;
    hud.PauseButtonHandler(false);
    // The screen is opened from the paused HUD, as in play, which is why Items is used below and
    // not OpenItems.
    hud.CustomizationButtonPressed();
    w.Frames(2);
    Listner& l = w.Items();
    // A time scale of 0 stops play, and Back has to return it to 1.
    EXPECT_EQ(w.world.clock().timeScale(), 0);
    EXPECT_FALSE(l.plusIcon->activeSelf());
    // The store button is still there but cannot be pressed during a match.
    EXPECT_FALSE(l.storeBtn->GetComponent<engine::Button>()->IsInteractable());
    l.BackButtonPressed();
    EXPECT_EQ(w.world.clock().timeScale(), 1);
    EXPECT_FALSE(w.Showing(ScreenId::kCustomization));
    // The HUD must be back in its playing state, with the pause button there to press again.
    EXPECT_TRUE(hud.pauseButton->activeSelf());
}

TEST(Customization, OutsideTheMatchBackLeadsToTheMainMenuAndTheStoreIsOpen) {
    ItemsWorld w;
    Listner& l = w.OpenItems();
    EXPECT_TRUE(l.plusIcon->activeSelf());
    EXPECT_TRUE(l.storeBtn->GetComponent<engine::Button>()->IsInteractable());
    // The same Back call that resumed play in the match has to open the main menu here.
    l.BackButtonPressed();
    EXPECT_TRUE(w.Showing(ScreenId::kMainMenu));
    EXPECT_FALSE(w.Showing(ScreenId::kCustomization));
}

TEST(Customization, FreeCoinsArePaidEvenWhileTheScreenIsHidden) {
    ItemsWorld w;
    // The screen has not been opened, so the request and its reward both have to work while it is
    // hidden.
    w.Items().WatchAd();
    EXPECT_EQ(Constants::whichAd, "Free_200Coins");
    w.Earn("Free_200Coins");
    EXPECT_EQ(Constants::GetPref(PrefKeys::TotalCash), 200);
}

TEST(Customization, HoldingTheScrollControlStopsAtTheListsUpperLimit) {
    ItemsWorld w;
    Listner& l = w.OpenItems();
    // The control stays held from here until Up is called, so each frame can move the list
    // further.
    l.PlayerScrollButton(1000);
    w.Frames(10);
    const float y = l.playerContent->GetComponent<engine::UiRect>()->anchoredPosition().y;
    EXPECT_GE(y, Listner::kPlayerScrollLimit);
    // The list may pass the limit by less than 1000. A limit tested before each move of at most
    // 1000 allows this: from one unit short of the limit it could end 999 beyond it.
    EXPECT_LT(y, Listner::kPlayerScrollLimit + 1000);
    l.Up();
    w.Frames(3);
    // An exact comparison: once released, the list must neither drift on nor be pulled back to the
    // limit.
    EXPECT_EQ(l.playerContent->GetComponent<engine::UiRect>()->anchoredPosition().y, y);
}

}  // namespace

namespace {

engine::Button& ButtonNamed(engine::GameObject& screen, const std::string& name) {
    // true takes in inactive objects, so buttons on closed tabs are found as well. If a name
    // occurs twice, the first match is returned.
    for (engine::Button* b : screen.GetComponentsInChildren<engine::Button>(true))
        if (b->gameObject().name() == name) return *b;
    // Marks the test as failed but lets it run on. A reference still has to be returned, so the
    // caller gets the first button found, and the screen must have at least one.
    ADD_FAILURE() << "no button " << name;
    return *screen.GetComponentInChildren<engine::Button>(true);
}

TEST(CustomizationTabs, AKindAndARarityTabShowThatKindsListWithOnlyThatGroup) {
    ItemsWorld w;
    Listner& l = w.OpenItems();
    engine::GameObject& screen = w.Screen(ScreenId::kCustomization);
    // Goes through the real buttons, so their wiring is tested along with the list they open.
    ASSERT_TRUE(ButtonNamed(screen, "KITSTab").Click());
    ASSERT_TRUE(ButtonNamed(screen, "EPICTab").Click());
    // The kits are number 1 among the kinds, and the epic group is number 1 among the rarities.
    EXPECT_EQ(l.currentSelection, 1);
    EXPECT_EQ(l.currentSubSelection, 1);
    // activeInHierarchy also takes the parents into account, unlike the activeSelf used for the
    // marks. A group inside a closed list therefore counts as hidden whatever its own flag says.
    EXPECT_TRUE(l.epicKits->activeInHierarchy());
    EXPECT_FALSE(l.commonKits->activeInHierarchy());
    EXPECT_FALSE(l.rareKits->activeInHierarchy());
    EXPECT_FALSE(l.epicPlayers->activeInHierarchy());
    EXPECT_FALSE(l.epicBats->activeInHierarchy());
    // Every item sits in the group of its rarity.
    for (size_t n = 0; n < items::Kits().size(); ++n) {
        // Whatever is neither epic nor rare is expected among the common kits.
        const auto& groups = items::Kits()[n].rarity == items::kEpic   ? l.epicKits
                             : items::Kits()[n].rarity == items::kRare ? l.rareKits
                                                                       : l.commonKits;
        // Relies on the buttons being in the same order as the rows of the settings.
        EXPECT_EQ(l.kitsAllButtons[n]->transform().parent(), &groups->transform()) << n;
    }
    // A price control of the open tab charges its item.
    int epic = -1;
    // Looks for the first epic kit of two steps, so that one payment leaves it locked with a count
    // to read. The test on epic in the loop condition stops at the first match.
    for (size_t n = 1; n < items::Kits().size() && epic < 0; ++n)
        if (items::Kits()[n].rarity == items::kEpic && items::Kits()[n].required == 2) epic = static_cast<int>(n);
    ASSERT_GT(epic, 0);
    // Enough for one step, so the balance of 0 below shows that this item's price was taken once.
    Constants::SetPrefs(PrefKeys::TotalCash, Price(ItemKind::Kit, epic));
    ASSERT_TRUE(ButtonNamed(screen, "BuyKit" + std::to_string(epic)).Click());
    EXPECT_EQ(Constants::GetPref(PrefKeys::TotalCash), 0);
    EXPECT_EQ(Progress(l, ItemKind::Kit, epic), "1/2");
}

}  // namespace
