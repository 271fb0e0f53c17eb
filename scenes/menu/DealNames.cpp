/*
 * Turns the fixed deal table into the two texts of a deal page. DealTitle only counts what a gift
 * holds, while DealContents looks its numbers up in the item tables passed in and uses the names
 * found there. Both build a list of parts and join it at the end, so an empty kind leaves no stray
 * separator.
 */
#include "scenes/menu/DealNames.h"

#include <array>
#include <tuple>

namespace scenes::menu::items {
namespace {

// Bats 6 to 8, kits 11 to 13 and players 4 and 5: the deal grant in RewardedAdCounterDeal.
const std::array<DealGift, 3> kGifts{{
    {{6}, {11}, {4}, false},
    {{7, 8}, {12, 13}, {5}, false},
    {{8}, {13}, {}, true},
}};

// "A", "A AND B", "A, B AND C".
std::string Joined(const std::vector<std::string>& parts) {
    std::string out;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) out += i + 1 == parts.size() ? " AND " : ", ";
        out += parts[i];
    }
    return out;
}

// One thing goes without its number: deal 2 reads "2 BATS, 2 KITS AND PLAYER", deal 3 "WEAR BAT
// AND KIT".
std::string Counted(size_t n, const char* one, const char* many) {
    return n == 1 ? std::string(one) : std::to_string(n) + " " + many;
}

std::vector<std::string> Names(const std::vector<int>& numbers, std::span<const ItemRow> table) {
    std::vector<std::string> names;
    // The range check comes before the lookup, so a negative or too large number is dropped and
    // never read from the table.
    for (int n : numbers)
        if (n >= 0 && static_cast<size_t>(n) < table.size()) names.emplace_back(table[static_cast<size_t>(n)].name);
    return names;
}

}  // namespace

std::span<const DealGift> DealGifts() { return kGifts; }

std::string DealTitle(const DealGift& gift) {
    std::vector<std::string> parts;
    if (!gift.bats.empty()) parts.push_back(Counted(gift.bats.size(), "BAT", "BATS"));
    if (!gift.kits.empty()) parts.push_back(Counted(gift.kits.size(), "KIT", "KITS"));
    if (!gift.players.empty()) parts.push_back(Counted(gift.players.size(), "PLAYER", "PLAYERS"));
    return (gift.wearOnly ? "WEAR " : "") + Joined(parts);
}

std::string DealContents(const DealGift& gift, std::span<const ItemRow> bats, std::span<const ItemRow> kits,
                         std::span<const ItemRow> players) {
    std::vector<std::string> parts;
    // A bat or kit is named with its kind ("THUNDER BAT"); a player by his own name.
    for (const auto& [numbers, table, one, many] :
         {std::tuple{&gift.bats, bats, " BAT", " BATS"}, std::tuple{&gift.kits, kits, " KIT", " KITS"}}) {
        const std::vector<std::string> names = Names(*numbers, table);
        // Singular or plural follows the names found, not the numbers asked for: if one of two
        // bats is past the table, the text says BAT.
        if (!names.empty()) parts.push_back(Joined(names) + (names.size() == 1 ? one : many));
    }
    for (const std::string& name : Names(gift.players, players)) parts.push_back(name);
    std::string out;
    for (size_t i = 0; i < parts.size(); ++i) out += (i > 0 ? " + " : "") + parts[i];
    return (gift.wearOnly ? "PUT ON " : "") + out;
}

}  // namespace scenes::menu::items
