#include <gtest/gtest.h>

#include "app/DrillBot.h"
#include "engine/core/Random.h"
#include "game/activity/ActivityManager.h"
#include "tests/support/PracticeWorld.h"

namespace {

using testing_support::TestWorld;

// Plays the current drill with the bot until it has ended and the next scene is up.
bool PlayDrill(TestWorld& t, float skill, double maxSeconds = 40) {
    auto& object = t.Object("Drill Bot");
    t.world.DontDestroyOnLoad(object);
    auto& bot = object.AddComponent<app::DrillBot>();
    bot.skill = skill;
    for (int frame = 0; frame < maxSeconds * 60 && !bot.finished(); ++frame) t.Frames(1);
    EXPECT_TRUE(bot.finished());
    const bool won = bot.won();
    t.world.Destroy(object);
    t.Frames(1);
    return won;
}

TEST(ActivityDrills, SkilledBotWinsEveryDrillInOrder) {
    TestWorld t;
    testing_support::BuildPractice(t);
    ASSERT_TRUE(ActivityManager::instance);
    const int total = ActivityManager::instance->activityTotal();
    ASSERT_EQ(total, 6);
    for (int i = 0; i < total; ++i) {
        ASSERT_EQ(ActivityManager::activityCount, i);
        const std::string name = ActivityManager::instance->CurrentActivity()->name();
        EXPECT_TRUE(PlayDrill(t, 1.0f)) << name;
    }
    EXPECT_EQ(ActivityManager::activityCount, total);
}

}  // namespace
