/*
 * Holds the coin economy's tables as compile-time constants and hands them out as read-only spans.
 * Items and their looks are kept in separate arrays joined only by position, so row n of a price
 * table and row n of its look table describe the same item, and both have to be reordered
 * together. LoadLooks copies the look tables into the shared ItemMaterials state, which code that
 * reads the looks from there needs to have happened first.
 */
#include "scenes/menu/ItemSettings.h"

#include <array>

namespace scenes::menu::items {
namespace {

using engine::Color;

// Players 4 and 5 come with deals 1 and 2 too; bats 1 to 4 are the objective screen's
// free bats as well.
constexpr std::array<ItemRow, 8> kPlayers{{
    {"ARJUN MEHTA", 0, 1, kCommon},
    {"RAVI KULKARNI", 300, 1, kCommon},
    {"SAM WHITLOCK", 400, 2, kCommon},
    {"IMRAN QADIR", 500, 2, kEpic},
    {"DEV RATHORE", 800, 3, kRare},
    {"KIERAN BLAKE", 1000, 3, kRare},
    {"NIKHIL SARAN", 600, 2, kEpic},
    {"TOM ASHWORTH", 700, 3, kEpic},
}};

// Rows count from 0, and the price is for one step: the last kit takes 3 steps at 900, so 2700
// coins if none is covered by an advert. The first kit's single step costs nothing.
constexpr std::array<ItemRow, 14> kKits{{
    {"CLASSIC WHITES", 0, 1, kCommon},
    {"NAVY", 100, 1, kCommon},
    {"SKY HOOPS", 150, 1, kCommon},
    {"FOREST", 200, 1, kCommon},
    {"MAROON SASH", 250, 2, kCommon},
    {"SUNRISE", 300, 2, kEpic},
    {"PINSTRIPE", 350, 2, kEpic},
    {"TEAL HALVES", 400, 2, kEpic},
    {"ORANGE HOOPS", 450, 2, kEpic},
    {"ROYAL SASH", 500, 3, kRare},
    {"BLACK GOLD", 600, 3, kRare},
    {"CRIMSON", 700, 3, kRare},
    {"EMERALD STRIPE", 800, 3, kRare},
    {"MIDNIGHT HALVES", 900, 3, kRare},
}};

// Price and rarity are set apart from each other: row 5 is the dearest at 3 x 2000 = 6000 coins,
// yet shares its rarity with row 6 at 3 x 900 = 2700.
constexpr std::array<ItemRow, 9> kBats{{
    {"WILLOW", 0, 1, kCommon},
    {"RED BAND", 250, 2, kCommon},
    {"BLUE STICKER", 300, 2, kCommon},
    {"GREEN STRIPES", 350, 2, kEpic},
    {"DARK OAK", 400, 2, kEpic},
    {"GOLD EDITION", 2000, 3, kRare},
    {"BLACK MAMBA", 900, 3, kRare},
    {"CARBON", 1000, 3, kEpic},
    {"THUNDER", 1200, 3, kRare},
}};

// Skin, hair, then whether there is a beard, in the order of the players. The beard takes the hair
// colour when FacePicture draws it.
constexpr std::array<FaceScheme, 8> kFaces{{
    {Color::Hex(0x8d5a3b), Color::Hex(0x1b1208), false},
    {Color::Hex(0x6e4429), Color::Hex(0x0e0a06), true},
    {Color::Hex(0xe0b393), Color::Hex(0xc8a050), false},
    {Color::Hex(0xa87150), Color::Hex(0x2b1a0e), true},
    {Color::Hex(0x7a4b2e), Color::Hex(0x101010), false},
    {Color::Hex(0xf0c8a8), Color::Hex(0xa0401c), true},
    {Color::Hex(0x9c6644), Color::Hex(0x3a3a3a), false},
    {Color::Hex(0xd8a888), Color::Hex(0x5a3a1a), true},
}};

// Used by kit 0 alone. Kit 3 and bat 4 spell out the same value themselves, so a change here
// doesn't reach them.
constexpr Color kWhite = Color::Hex(0xf4f4f0);

// Four colours and then the pattern, matched by position: two colours swapped by mistake still
// compile. The pattern comes from this table and not from the item's name; row 11, for one, is
// drawn with hoops though its name mentions none.
constexpr std::array<KitScheme, 14> kKitLooks{{
    {kWhite, kWhite, Color::Hex(0x1f3f8f), Color::Hex(0x1f3f8f), KitPattern::Plain},
    {Color::Hex(0x1c2f6e), Color::Hex(0x1c2f6e), Color::Hex(0xf2b632), Color::Hex(0x1c2f6e), KitPattern::Plain},
    {Color::Hex(0x6ec6f0), Color::Hex(0x6ec6f0), Color::Hex(0x0b3d91), Color::Hex(0x0b3d91), KitPattern::Hoops},
    {Color::Hex(0x2e7d32), Color::Hex(0x1b5e20), Color::Hex(0xf4f4f0), Color::Hex(0x1b5e20), KitPattern::Plain},
    {Color::Hex(0x7a1f2b), Color::Hex(0x7a1f2b), Color::Hex(0xf2b632), Color::Hex(0xf2b632), KitPattern::Sash},
    {Color::Hex(0xf9a825), Color::Hex(0xef6c00), Color::Hex(0xd84315), Color::Hex(0xef6c00), KitPattern::Halves},
    {Color::Hex(0x263238), Color::Hex(0x263238), Color::Hex(0xb0bec5), Color::Hex(0x263238), KitPattern::Stripes},
    {Color::Hex(0x00897b), Color::Hex(0x004d40), Color::Hex(0xe0f2f1), Color::Hex(0x004d40), KitPattern::Halves},
    {Color::Hex(0xff7043), Color::Hex(0xff7043), Color::Hex(0x3e2723), Color::Hex(0x3e2723), KitPattern::Hoops},
    {Color::Hex(0x283593), Color::Hex(0x283593), Color::Hex(0xffd54f), Color::Hex(0xffd54f), KitPattern::Sash},
    {Color::Hex(0x111111), Color::Hex(0x111111), Color::Hex(0xd4a017), Color::Hex(0xd4a017), KitPattern::Stripes},
    {Color::Hex(0xc62828), Color::Hex(0x8e0000), Color::Hex(0xffffff), Color::Hex(0x8e0000), KitPattern::Hoops},
    {Color::Hex(0x00c853), Color::Hex(0x00c853), Color::Hex(0x1b1b1b), Color::Hex(0x1b1b1b), KitPattern::Stripes},
    {Color::Hex(0x0d1b3e), Color::Hex(0x0d1b3e), Color::Hex(0x7e57c2), Color::Hex(0x7e57c2), KitPattern::Halves},
}};

// Three colours and then the pattern. Row 0 is Plain, so its picture gets no band, sticker or
// stripes.
constexpr std::array<BatScheme, 9> kBatLooks{{
    {Color::Hex(0xd9b77a), Color::Hex(0x2b2b2b), Color::Hex(0xd9b77a), BatPattern::Plain},
    {Color::Hex(0xdcbc80), Color::Hex(0xb71c1c), Color::Hex(0xc62828), BatPattern::Band},
    {Color::Hex(0xe2c48c), Color::Hex(0x0d47a1), Color::Hex(0x1e88e5), BatPattern::Sticker},
    {Color::Hex(0xd4b070), Color::Hex(0x1b5e20), Color::Hex(0x43a047), BatPattern::Stripes},
    {Color::Hex(0x8d6e4a), Color::Hex(0x3e2723), Color::Hex(0xf4f4f0), BatPattern::Band},
    {Color::Hex(0xf2d27a), Color::Hex(0x111111), Color::Hex(0xd4a017), BatPattern::Sticker},
    {Color::Hex(0x2b2b2b), Color::Hex(0x00c853), Color::Hex(0x00e676), BatPattern::Stripes},
    {Color::Hex(0x4a4a4a), Color::Hex(0x9e9e9e), Color::Hex(0xe0e0e0), BatPattern::Sticker},
    {Color::Hex(0xdcbc80), Color::Hex(0x4a148c), Color::Hex(0xffd600), BatPattern::Stripes},
}};

// Bigger packs pay more for each advert: 200 / 2 = 100, then 500 / 4 = 125, then 1000 / 6, about
// 167.
constexpr std::array<CounterOffer, 3> kStorePacks{{
    {"HANDFUL", 2, 200},
    {"POUCH", 4, 500},
    {"CHEST", 6, 1000},
}};

// In coins alone these pay 100, 100 and 50 an advert, no better than the smallest store pack; the
// items they hand out come on top.
constexpr std::array<CounterOffer, 3> kDeals{{
    {"STARTER DEAL", 3, 300},
    {"PRO DEAL", 5, 500},
    {"QUICK DEAL", 2, 100},
}};

// This compares the sizes declared in the array types, not the rows typed in. A list that is one
// row short still compiles and ends in a zeroed row, which in an item table means a null name.
static_assert(kFaces.size() == kPlayers.size() && kKitLooks.size() == kKits.size() && kBatLooks.size() == kBats.size(),
              "one look for every item");
// The deals hand out bats 6 to 8, kits 11 to 13 and players 4 and 5.
static_assert(kBats.size() > 8 && kKits.size() > 13 && kPlayers.size() > 5, "the deals' items exist");

}  // namespace

// The spans point at constants that live as long as the program, so callers may keep them.
// Indexing a span isn't bounds-checked, so an item number from elsewhere has to be below size()
// first.
std::span<const ItemRow> Players() { return kPlayers; }
std::span<const ItemRow> Kits() { return kKits; }
std::span<const ItemRow> Bats() { return kBats; }
std::span<const FaceScheme> Faces() { return kFaces; }
std::span<const KitScheme> KitLooks() { return kKitLooks; }
std::span<const BatScheme> BatLooks() { return kBatLooks; }
std::span<const CounterOffer> StorePacks() { return kStorePacks; }
std::span<const CounterOffer> Deals() { return kDeals; }

// Each assign replaces the old contents, so a second call leaves the same looks and only moves the
// version on. The version rises last, when all three tables are in place, so a reader that
// compares it finds a complete set.
void LoadLooks() {
    ItemMaterials::faces.assign(kFaces.begin(), kFaces.end());
    ItemMaterials::kits.assign(kKitLooks.begin(), kKitLooks.end());
    ItemMaterials::bats.assign(kBatLooks.begin(), kBatLooks.end());
    ++ItemMaterials::version;
}

std::string AvatarFile(int n) { return "faces/player" + std::to_string(n) + ".png"; }

}  // namespace scenes::menu::items
