// The process-wide facade: it forwards to the store in use and never has none.
#include <gtest/gtest.h>

#include "engine/save/MemoryPrefStore.h"
#include "engine/save/PlayerPrefs.h"

namespace {

using engine::PlayerPrefs;

class PlayerPrefsTest : public ::testing::Test {
protected:
    // The facade keeps only a pointer to the store the test made. Without this the next test would
    // start out on a store that ended with the previous test's body.
    void TearDown() override { PlayerPrefs::Use(nullptr); }
};

TEST_F(PlayerPrefsTest, ReadsAndWritesGoToTheStoreInUse) {
    engine::MemoryPrefStore store;
    // Written before the store is put in use, so reading it through the facade shows that existing
    // values are found.
    store.SetInt("TotalCash", 500);
    PlayerPrefs::Use(&store);
    EXPECT_EQ(&PlayerPrefs::Store(), &store);
    EXPECT_EQ(PlayerPrefs::GetInt("TotalCash"), 500);

    PlayerPrefs::SetFloat("Volume", 0.5f);
    PlayerPrefs::SetString("PlayerName", "Sachin");
    PlayerPrefs::SetInt("TotalCash", 750);
    // These reads bypass the facade, which proves that the values reached the store itself.
    EXPECT_EQ(store.GetFloat("Volume", 0), 0.5f);
    EXPECT_EQ(store.GetString("PlayerName", ""), "Sachin");
    EXPECT_EQ(store.GetInt("TotalCash", 0), 750);
    EXPECT_TRUE(PlayerPrefs::HasKey("Volume"));
    EXPECT_EQ(PlayerPrefs::GetString("Volume", "none"), "none");  // other kind reads as absent
}

TEST_F(PlayerPrefsTest, DefaultsAreZeroAndEmptyWhenNotGiven) {
    // No store was set, so this reads the built-in one. That store outlives a single test, so the
    // key must be one that no test here writes.
    EXPECT_EQ(PlayerPrefs::GetInt("missing"), 0);
    EXPECT_EQ(PlayerPrefs::GetFloat("missing"), 0.0f);
    EXPECT_EQ(PlayerPrefs::GetString("missing"), "");
    EXPECT_EQ(PlayerPrefs::GetInt("missing", 7), 7);
}

TEST_F(PlayerPrefsTest, UsingNullGoesBackToItsOwnStoreAndLeavesTheOldOneAlone) {
    PlayerPrefs::SetInt("Before", 1);  // lands in the built-in store
    engine::MemoryPrefStore store;
    PlayerPrefs::Use(&store);
    // Switching stores carries no values over.
    EXPECT_FALSE(PlayerPrefs::HasKey("Before"));

    PlayerPrefs::Use(nullptr);
    EXPECT_NE(&PlayerPrefs::Store(), &store);
    PlayerPrefs::SetInt("After", 2);
    PlayerPrefs::Save();
    EXPECT_FALSE(store.HasKey("After"));
    // The built-in store kept its value while the other one was in use.
    EXPECT_EQ(PlayerPrefs::GetInt("Before"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("After"), 2);
}

}  // namespace
