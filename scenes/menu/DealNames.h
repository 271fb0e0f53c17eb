#pragma once
// A deal's name, said by what it gives: the title counts the things ("BAT, KIT AND PLAYER"),
// the line under the pictures names them ("BLACK MAMBA BAT, CRIMSON KIT, DEV RATHORE").
#include <span>
#include <string>
#include <vector>

#include "scenes/menu/ItemSettings.h"

namespace scenes::menu::items {

struct DealGift {
    std::vector<int> bats;  // item numbers, as the stored "Bat<n>" keys count them
    std::vector<int> kits;
    std::vector<int> players;
    bool wearOnly = false;  // it puts items on rather than giving them
};

// What deal 1, 2 and 3 hand out, in the order of Deals().
std::span<const DealGift> DealGifts();

std::string DealTitle(const DealGift& gift);
// The items' own names from the item tables; an item number past a table is left out.
std::string DealContents(const DealGift& gift, std::span<const ItemRow> bats, std::span<const ItemRow> kits,
                         std::span<const ItemRow> players);

}  // namespace scenes::menu::items
