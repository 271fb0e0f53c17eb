/*
 * Checks that a loader component, placed in a start scene, opens its named scene once its delay
 * has run in game time, and that it goes away with the scene it left.
 */
#include <gtest/gtest.h>

#include "game/ui/LoadSceneManager.h"
#include "tests/support/TestWorld.h"

namespace {

TEST(LoadSceneManager, LoadsItsSceneAfterItsDelayOfGameTime) {
    testing_support::TestWorld t;
    t.world.scenes().Register("Start", [](engine::World& w) {
        auto& loader = w.CreateObject("Loader").AddComponent<LoadSceneManager>();
        loader.delay = 1.0f;
        loader.sceneName = "MainMenu";
    });
    t.world.scenes().Register("MainMenu", [](engine::World& w) { w.CreateObject("Menu"); });
    t.world.scenes().LoadScene("Start");
    t.Frames(2);
    // Three paused seconds exceed the one-second delay, so a wait on real time would fail here.
    t.world.clock().SetTimeScale(0);
    t.Seconds(3);
    EXPECT_EQ(t.world.scenes().activeSceneName(), "Start");
    t.world.clock().SetTimeScale(1);
    t.Seconds(1.05);
    EXPECT_EQ(t.world.scenes().activeSceneName(), "MainMenu");
    EXPECT_EQ(t.world.Find("Loader"), nullptr);
}

}  // namespace
