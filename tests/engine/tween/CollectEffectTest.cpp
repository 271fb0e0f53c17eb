/*
 * Plays coin effects on a UI canvas and checks their callbacks, their landing points and what
 * remains in the world. Play builds the objects and starts the tweens, and stepping frames then
 * drives the arrivals and the single completion. The cases cover a full run under a stopped clock,
 * a parent destroyed on the way and an effect with no coins.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Random.h"
#include "engine/tween/CollectEffect.h"
#include "engine/tween/TweenSystem.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;
using testing_support::UiFixture;

namespace {

TEST(CollectEffect, CoinsPopFlyInTurnAndAllIsCleanedUp) {
    UiFixture ui;
    Random::Seed(7);
    ui.Frames(1);
    const size_t before = ui.world.ObjectCount();
    std::vector<int> arrivals;
    int completes = 0;
    std::vector<Vec3> landedAt;
    CollectEffectSettings settings;
    settings.count = 5;
    CollectEffect& fx = CollectEffect::Play(
        *ui.rootRect, Vec2(640, 360), Vec2(1200, 680), settings,
        [&](int i) {
            arrivals.push_back(i);
            // Looked up inside the callback, so the coin must still exist when its arrival is
            // reported. A missing one shows up in the size check on landedAt.
            GameObject* coin = ui.world.Find("Canvas/CollectEffect/Coin" + std::to_string(i));
            if (coin) landedAt.push_back(coin->transform().position());
        },
        [&] { ++completes; });
    // Five coins and the CollectEffect object that holds them make six.
    EXPECT_EQ(ui.world.ObjectCount(), before + 6);
    EXPECT_EQ(fx.count(), 5);

    // Paused game: the effect still plays (it runs on real time).
    ui.world.clock().SetTimeScale(0);
    ui.Frames(6);
    GameObject* first = ui.world.Find("Canvas/CollectEffect/Coin0");
    ASSERT_NE(first, nullptr);
    EXPECT_GT(first->transform().localScale().x, 0.2f);  // popping out
    EXPECT_TRUE(arrivals.empty());

    ui.Seconds(3);
    EXPECT_EQ(arrivals, (std::vector<int>{0, 1, 2, 3, 4}));
    ASSERT_EQ(landedAt.size(), 5u);
    for (const Vec3& p : landedAt) {
        EXPECT_NEAR(p.x, 1200, 1e-2f);
        EXPECT_NEAR(p.y, 680, 1e-2f);
    }
    EXPECT_EQ(completes, 1);
    // The holder goes as well as the coins, so the count is back where it began.
    EXPECT_EQ(ui.world.ObjectCount(), before);
    EXPECT_EQ(ui.world.Find("Canvas/CollectEffect"), nullptr);
    EXPECT_EQ(ui.world.Service<TweenSystem>().activeCount(), 0);
}

TEST(CollectEffect, ParentGoneMidFlightEndsQuietly) {
    UiFixture ui;
    UiRect& hud = ui.Rect("Hud", nullptr, Vec2(0), Vec2(1280, 720));
    int calls = 0;
    // Both callbacks raise the same counter, so zero at the end rules out an arrival as well as a
    // completion.
    CollectEffect::Play(hud, Vec2(100, 100), Vec2(600, 600), {}, [&](int) { ++calls; }, [&] { ++calls; });
    ui.Frames(20);
    ui.world.Destroy(hud.gameObject());
    ui.Seconds(3);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(ui.world.Service<TweenSystem>().activeCount(), 0);
}

TEST(CollectEffect, NoCoinsCompletesAtOnce) {
    UiFixture ui;
    int completes = 0;
    CollectEffectSettings none;
    none.count = 0;
    // The arrival callback is left empty, which must be accepted.
    CollectEffect::Play(*ui.rootRect, Vec2(0), Vec2(10), none, {}, [&] { ++completes; });
    ui.Frames(1);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(ui.world.Find("Canvas/CollectEffect"), nullptr);
}

}  // namespace
