/*
 * Checks which entries a cache with a byte budget gives up, and when. Time is counted in rounds
 * that the caller advances: inserting or finding an entry marks it as used in the current round,
 * and eviction goes by those marks. The tests therefore call NextRound between steps to give
 * entries different ages.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "engine/core/BoundedCache.h"

namespace {

using Cache = engine::BoundedCache<std::string, int>;

TEST(BoundedCache, PastTheBudgetTheLeastRecentlyUsedGoFirst) {
    Cache cache(300);
    cache.Insert("a", 1, 100);
    cache.NextRound();
    cache.Insert("b", 2, 100);
    cache.NextRound();
    cache.Insert("c", 3, 100);
    cache.NextRound();
    ASSERT_NE(cache.Find("a"), nullptr);  // "a" is now the most recent; "b" the oldest
    cache.NextRound();
    // This would make 400 bytes against a budget of 300, so "b", last used longest ago, has to go.
    cache.Insert("d", 4, 100);
    EXPECT_EQ(cache.Find("b"), nullptr);
    EXPECT_NE(cache.Find("a"), nullptr);
    EXPECT_NE(cache.Find("c"), nullptr);
    EXPECT_EQ(*cache.Find("d"), 4);
    EXPECT_EQ(cache.bytes(), 300u);
    EXPECT_EQ(cache.size(), 3u);
}

TEST(BoundedCache, WhatWasUsedThisRoundOrIsBusyStays) {
    Cache cache(100);
    cache.Insert("shown", 1, 80);
    // Same round: the entry handed out this frame survives even though the budget is passed.
    cache.Insert("also shown", 2, 80);
    EXPECT_NE(cache.Find("shown"), nullptr);
    EXPECT_EQ(cache.bytes(), 160u);

    cache.NextRound();
    std::set<int> playing = {1};
    // The total would be 170. "shown" holds the value 1 and counts as busy, so "also shown" goes,
    // leaving 80 + 10 = 90.
    cache.Insert("new", 3, 10, [&](int v) { return playing.count(v) > 0; });
    EXPECT_NE(cache.Find("shown"), nullptr);       // busy
    EXPECT_EQ(cache.Find("also shown"), nullptr);  // neither: evicted
    EXPECT_EQ(cache.bytes(), 90u);
}

TEST(BoundedCache, AnEntryBiggerThanTheBudgetIsStillKeptUntilReplaced) {
    Cache cache(50);
    cache.Insert("old", 1, 10);
    cache.NextRound();
    // Dropping "old" still leaves 500 bytes against a budget of 50, yet the new entry stays and
    // its value is returned.
    EXPECT_EQ(cache.Insert("huge", 2, 500), 2);
    EXPECT_EQ(cache.Find("old"), nullptr);
    EXPECT_EQ(cache.size(), 1u);
    cache.Insert("huge", 3, 20);  // replacing counts its bytes once
    EXPECT_EQ(cache.bytes(), 20u);
    EXPECT_EQ(*cache.Find("huge"), 3);
}

TEST(BoundedCache, UnusedForTooManyRoundsIsDroppedAndEvictedValuesAreDestroyed) {
    auto alive = std::make_shared<int>(7);
    engine::BoundedCache<std::string, std::shared_ptr<int>> cache(1000);
    cache.Insert("kept", std::make_shared<int>(1), 10);
    cache.Insert("dropped", alive, 10);
    for (int round = 0; round < 5; ++round) {
        cache.NextRound();
        // Finding it renews its mark in each round; "dropped" gets no such call and ages past the
        // limit of 3. The 20 bytes are far below the budget, so age alone decides.
        cache.Find("kept");
        cache.DropUnusedFor(3);
    }
    EXPECT_EQ(cache.size(), 1u);
    EXPECT_EQ(cache.bytes(), 10u);
    EXPECT_EQ(alive.use_count(), 1);  // the cache let go of its copy
}

}  // namespace
