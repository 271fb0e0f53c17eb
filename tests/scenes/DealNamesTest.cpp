// The deals are named by what they give: a title that counts the things and a line that names
// them from the item tables.
#include <gtest/gtest.h>

#include <string>

#include "scenes/menu/DealNames.h"
#include "scenes/menu/ItemSettings.h"

namespace {

namespace items = scenes::menu::items;

TEST(DealNames, SayWhatEachDealGives) {
    const struct {
        items::DealGift gift;
        const char* title;
        const char* contents;
    } cases[] = {
        {{{6}, {11}, {4}, false}, "BAT, KIT AND PLAYER", "BLACK MAMBA BAT + CRIMSON KIT + DEV RATHORE"},
        {{{7, 8}, {12, 13}, {5}, false},
         "2 BATS, 2 KITS AND PLAYER",
         "CARBON AND THUNDER BATS + EMERALD STRIPE AND MIDNIGHT HALVES KITS + KIERAN BLAKE"},
        {{{8}, {13}, {}, true}, "WEAR BAT AND KIT", "PUT ON THUNDER BAT + MIDNIGHT HALVES KIT"},
        {{{}, {1, 2, 3}, {}, false}, "3 KITS", "NAVY, SKY HOOPS AND FOREST KITS"},
        {{{}, {}, {0, 1}, false}, "2 PLAYERS", "ARJUN MEHTA + RAVI KULKARNI"},
        // An item number past its table names nothing rather than reading past the end.
        {{{99}, {}, {}, false}, "BAT", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(items::DealTitle(c.gift), c.title);
        EXPECT_EQ(items::DealContents(c.gift, items::Bats(), items::Kits(), items::Players()), c.contents);
    }
}

TEST(DealNames, TheDealsOnOfferNameNoItemNumbers) {
    ASSERT_EQ(items::DealGifts().size(), items::Deals().size());
    for (const items::DealGift& gift : items::DealGifts()) {
        const std::string line = items::DealContents(gift, items::Bats(), items::Kits(), items::Players());
        EXPECT_FALSE(line.empty());
        EXPECT_EQ(line.find_first_of("0123456789"), std::string::npos) << line;
        EXPECT_FALSE(gift.bats.empty() || gift.kits.empty()) << "the deal page pictures a bat and a kit";
    }
}

}  // namespace
