/*
 * Exercises the lookups and factories that game code builds on: finding objects by type, name or
 * tag, creating them from registered templates, loading shared resources and drawing random
 * numbers. Templates and resources are reached through static calls and keyed by name, and asking
 * for an unknown name gives null. The random tests fix the seed first, so their draws repeat from
 * run to run. Draws made for looks come from a stream of their own and leave the seeded one
 * undisturbed.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Templates.h"
#include "tests/support/TestWorld.h"

using testing_support::Probe;
using testing_support::TestWorld;

namespace {

// Carries no behaviour; it only gives the type searches something to find.
struct Marker : engine::Component {};

TEST(Find, ByTypeNameAndTagSkipInactiveUnlessAsked) {
    TestWorld t;
    auto& ball = t.Object("Ball");
    ball.SetTag("Ball");
    ball.AddComponent<Marker>();
    auto& hidden = t.Object("Spare");
    hidden.AddComponent<Marker>();
    hidden.SetActive(false);

    EXPECT_EQ(t.world.FindObjectOfType<Marker>(), ball.GetComponent<Marker>());
    EXPECT_EQ(t.world.FindObjectsOfType<Marker>().size(), 1u);
    EXPECT_EQ(t.world.FindObjectsOfType<Marker>(true).size(), 2u);
    EXPECT_EQ(t.world.Find("Spare"), nullptr);
    EXPECT_EQ(t.world.FindWithTag("Ball"), &ball);
    EXPECT_TRUE(ball.CompareTag("Ball"));
    EXPECT_EQ(t.world.FindWithTag("Untagged"), nullptr);  // Spare is inactive
}

TEST(Templates, InstantiateBuildsAReadyObjectAtAPlace) {
    std::vector<std::string> journal;
    TestWorld t;
    // The builder captures the journal by reference, so this template may be instantiated only
    // while the test is running.
    engine::Templates::Register("Ball", [&](engine::World& w) -> engine::GameObject& {
        auto& obj = w.CreateObject("Ball(Clone)");
        obj.SetTag("Ball");
        obj.AddComponent<Probe>(journal, "ball");
        return obj;
    });
    auto& parent = t.Object("Bowler");
    parent.transform().SetPosition({0, 0, 10});
    // The place is given in world space even with a parent: the bowler stands at z 10, and the
    // ball must still end up at z 0, not 10.
    engine::GameObject* ball =
        engine::Templates::Instantiate(t.world, "Ball", {0, 2, 0}, engine::kIdentity, &parent.transform());
    ASSERT_NE(ball, nullptr);
    EXPECT_EQ(ball->transform().parent(), &parent.transform());
    EXPECT_NEAR(ball->transform().position().y, 2.0f, 1e-5f);
    EXPECT_NEAR(ball->transform().position().z, 0.0f, 1e-5f);
    // No frame has been stepped, so both journal entries were written during Instantiate itself.
    EXPECT_EQ(journal.size(), 2u);  // awake and enabled at once

    engine::log::LogCapture logs;
    EXPECT_EQ(engine::Templates::Instantiate(t.world, "Bat"), nullptr);
    EXPECT_TRUE(logs.Contains("No template named 'Bat'"));
}

TEST(Resources, LoadByNameAndType) {
    engine::Resources::Add("clip", std::make_shared<std::string>("bat hit"));
    ASSERT_TRUE(engine::Resources::Load<std::string>("clip"));
    EXPECT_EQ(*engine::Resources::Load<std::string>("clip"), "bat hit");
    // The name exists but holds a string, so asking for another type gives null and not a misread
    // object.
    EXPECT_FALSE(engine::Resources::Load<int>("clip"));
    EXPECT_FALSE(engine::Resources::Load<std::string>("none"));
}

TEST(Random, DrawsForLooksNeverShiftTheSeededStreamAndRepeatWithTheSeed) {
    std::vector<int> plain, looks;
    engine::Random::Seed(7);
    for (int i = 0; i < 20; ++i) plain.push_back(engine::Random::Range(0, 1000));
    // The first round records the looks draws and the second compares with them. Both rounds mix
    // the two streams draw by draw, so a shared state would throw the seeded numbers off from the
    // plain run.
    for (int round = 0; round < 2; ++round) {
        engine::Random::Seed(7);
        std::vector<int> mixed, drawn;
        for (int i = 0; i < 20; ++i) {
            drawn.push_back(engine::Random::LooksRange(0, 1000));
            mixed.push_back(engine::Random::Range(0, 1000));
        }
        EXPECT_EQ(mixed, plain);
        if (round == 0) looks = drawn;
        EXPECT_EQ(drawn, looks) << "the same seed dresses things the same";
        for (int v : drawn) {
            EXPECT_GE(v, 0);
            EXPECT_LT(v, 1000);
        }
    }
    // An empty range gives back its lower bound.
    EXPECT_EQ(engine::Random::LooksRange(4, 4), 4);
}

TEST(Random, IntegerRangeExcludesUpperFloatRangeIncludesBoth) {
    engine::Random::Seed(7);
    bool sawLow = false, sawTop = false;
    // Enough draws to meet both 0 and 2, the lowest and highest integers allowed; the fixed seed
    // gives the same outcome on each run.
    for (int i = 0; i < 2000; ++i) {
        const int v = engine::Random::Range(0, 3);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 3);
        sawLow |= v == 0;
        sawTop |= v == 2;
        const float f = engine::Random::Range(2.0f, 2.5f);
        ASSERT_GE(f, 2.0f);
        ASSERT_LE(f, 2.5f);
    }
    EXPECT_TRUE(sawLow && sawTop);
    EXPECT_EQ(engine::Random::Range(5, 5), 5);
    // The upper bound is left out for negative numbers too, so -3 is the only possible draw.
    EXPECT_EQ(engine::Random::Range(-3, -2), -3);
    EXPECT_FLOAT_EQ(engine::Random::Range(1.5f, 1.5f), 1.5f);
}

TEST(Random, SameSeedSameDraws) {
    // Mixes float and integer draws, so the seed has to fix both kinds.
    auto draw = [] {
        std::vector<float> v;
        for (int i = 0; i < 20; ++i)
            v.push_back(engine::Random::Range(0.0f, 1.0f) + static_cast<float>(engine::Random::Range(0, 100)));
        return v;
    };
    engine::Random::Seed(42);
    const auto a = draw();
    engine::Random::Seed(42);
    EXPECT_EQ(a, draw());
}

}  // namespace
