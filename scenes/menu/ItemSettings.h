#pragma once
// The numbers of the coin economy's screens, in one place: every player, kit and bat
// with its price of one unlock step, its steps to unlock and its rarity, and what each
// looks like; the store's coin packs, the deals, the remove-adverts offer and the
// insufficient-coins popup's offer.
#include <span>
#include <string>

#include "game/economy/ItemMaterials.h"

namespace scenes::menu::items {

enum Rarity : int { kCommon = 0, kEpic = 1, kRare = 2 };

struct ItemRow {
    const char* name;
    int price;     // coins for one unlock step
    int required;  // unlock steps (payments or adverts, in any mix)
    int rarity;
};

std::span<const ItemRow> Players();
std::span<const ItemRow> Kits();
std::span<const ItemRow> Bats();

// Looks by item number, as many as the rows above.
std::span<const FaceScheme> Faces();
std::span<const KitScheme> KitLooks();
std::span<const BatScheme> BatLooks();
// Sets the shared looks' schemes (ItemMaterials) from the tables above.
void LoadLooks();
// The avatar picture of player n (a generated face under assets/ui/faces/).
std::string AvatarFile(int n);

// An offer that completes after `adverts` rewarded adverts and pays `coins`.
struct CounterOffer {
    const char* title;
    int adverts;
    int coins;
};
std::span<const CounterOffer> StorePacks();
std::span<const CounterOffer> Deals();  // deal 1, deal 2, deal 3
inline constexpr const char* kDealsKind = "Deals";
inline constexpr const char* kDealsPrefix = "DealPack";
inline constexpr int kRemoveAdsAdverts = 5;
inline constexpr const char* kRemoveAdsPrefix = "RemoveAdsCounter";
inline constexpr const char* kStorePrefix = "StorePack";
inline constexpr int kInsufficientCoinsReward = 100;

}  // namespace scenes::menu::items
