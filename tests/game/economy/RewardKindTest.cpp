// The reward kinds' stored names: every kind reads back from its name, names match
// exactly, and every kind is paid by a row of the reward table.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/core/Constants.h"
#include "game/core/RewardKind.h"
#include "game/economy/RewardDispatch.h"

namespace {

TEST(RewardKind, EachKindReadsBackFromItsOwnNameAndHasARow) {
    std::set<std::string> names;
    for (int i = 0; i <= static_cast<int>(RewardKind::FreeSpin); ++i) {
        const auto kind = static_cast<RewardKind>(i);
        const std::string name = RewardKindName(kind);
        SCOPED_TRACE(name);
        EXPECT_FALSE(name.empty());
        EXPECT_TRUE(names.insert(name).second) << "two kinds share a name";
        EXPECT_EQ(RewardKindOf(name), kind);
        const RewardDispatch::Row* row = RewardDispatch::Find(name);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->kind, kind);
    }
}

TEST(RewardKind, OnlyExactNamesAreKindsAndTheAdvertInFlightIsReadFromWhichAd) {
    for (const char* name : {"null", "", "free_200coins", "Free200Coins", "DoubleCashBYB "})
        EXPECT_FALSE(RewardKindOf(name)) << '"' << name << '"';
    EXPECT_STREQ(RewardKindName(RewardKind::Free200Coins), "Free_200Coins");
    Constants::whichAd = "DoubleCashMiniGameLevelFailed";
    EXPECT_EQ(RewardInFlight(), RewardKind::DoubleCashMiniGameLevelFailed);
    Constants::whichAd = "null";
    EXPECT_FALSE(RewardInFlight());
}

}  // namespace
