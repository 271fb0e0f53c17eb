// The coin balance: every change stops at the ends of a 32-bit count, and the trace tells
// of a change only once the action it belongs to has committed.
#include <gtest/gtest.h>

#include <climits>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Trace.h"
#include "engine/save/MemoryPrefStore.h"
#include "engine/save/PlayerPrefs.h"
#include "engine/save/PrefTransaction.h"
#include "game/core/Constants.h"
#include "game/core/PrefKeys.h"
#include "game/economy/Coins.h"

namespace {

struct CoinsWorld {
    CoinsWorld() {
        engine::PlayerPrefs::Use(&store);
        engine::Trace::OpenMemory();
    }
    ~CoinsWorld() {
        engine::Trace::Close();
        engine::PlayerPrefs::Use(nullptr);
    }
    // The trace's coin events: "delta balance" each.
    static std::vector<std::string> Events() {
        std::vector<std::string> out;
        for (const std::string& line : engine::Trace::Lines()) {
            const auto j = nlohmann::json::parse(line);
            if (j["ev"] == "coins")
                out.push_back(std::to_string(j["delta"].get<int>()) + " " + std::to_string(j["balance"].get<int>()));
        }
        return out;
    }
    engine::MemoryPrefStore store;
};

TEST(Coins, ABalanceNearTheLimitStopsThereAndTheTraceTellsWhatWasAdded) {
    CoinsWorld w;
    struct Case {
        int balance, credit;
        int after;
    };
    const Case cases[] = {
        {INT_MAX - 99, 500, INT_MAX},  // a store pack on a balance near the top
        {INT_MAX, 200, INT_MAX},
        {INT_MAX - 200, 200, INT_MAX},
        {100, 50, 150},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.balance) + " + " + std::to_string(c.credit));
        Constants::SetPrefs(PrefKeys::TotalCash, c.balance);
        const size_t before = CoinsWorld::Events().size();
        EXPECT_EQ(Coins::Credit(c.credit, "test"), c.after);
        EXPECT_EQ(Coins::Balance(), c.after);
        ASSERT_EQ(CoinsWorld::Events().size(), before + 1);
        EXPECT_EQ(CoinsWorld::Events().back(), std::to_string(c.after - c.balance) + " " + std::to_string(c.after));
    }
    // A debit never goes below what the balance covers.
    Constants::SetPrefs(PrefKeys::TotalCash, 10);
    EXPECT_FALSE(Coins::Debit(11, "test"));
    EXPECT_TRUE(Coins::Debit(10, "test"));
    EXPECT_EQ(Coins::Balance(), 0);
}

TEST(Coins, InsideATransactionTheBalanceChangesAtOnceAndTheTraceAfterTheCommit) {
    CoinsWorld w;
    {
        engine::PrefTransaction purchase;
        Coins::Credit(200, "pack");
        EXPECT_TRUE(Coins::Debit(150, "kit"));
        EXPECT_EQ(Coins::Balance(), 50);
        EXPECT_TRUE(CoinsWorld::Events().empty());
    }
    EXPECT_EQ(CoinsWorld::Events(), (std::vector<std::string>{"200 200", "-150 50"}));
}

}  // namespace
