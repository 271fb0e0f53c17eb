/*
 * Checks how scenes are loaded by name or build index and what happens to the objects of the scene
 * before. Builders are registered under a name, a load call only places a request, and the
 * exchange happens while frames are stepped: in the next frame for a plain load, one frame later
 * for an asynchronous one. A Probe in each scene reports to the journal, which shows the order of
 * teardown and building.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/support/TestWorld.h"

using testing_support::Probe;
using testing_support::TestWorld;

namespace {

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto& scenes = t.world.scenes();
        // The order of registration gives the build index: Menu is 0 and Gameplay is 1.
        scenes.Register("Menu", [this](engine::World& w) {
            w.CreateObject("MenuCamera").AddComponent<Probe>(journal, "menu");
        });
        scenes.Register("Gameplay", [this](engine::World& w) {
            auto& ground = w.CreateObject("Ground");
            w.CreateObject("Pitch", &ground.transform()).AddComponent<Probe>(journal, "pitch");
        });
    }
    // Ahead of the world, so that it still exists when the Probes report during teardown.
    std::vector<std::string> journal;
    TestWorld t;
};

TEST_F(SceneTest, LoadReplacesSceneObjectsButKeepsPersistentRoots) {
    auto& canvas = t.Object("Canvas");
    t.Object("Screen", &canvas);
    // Only the root is marked; Screen is kept because it hangs below it.
    t.world.DontDestroyOnLoad(canvas);
    ASSERT_TRUE(t.world.scenes().LoadScene("Menu"));
    t.Frames(2);
    EXPECT_NE(t.world.Find("MenuCamera"), nullptr);
    EXPECT_EQ(t.world.scenes().activeSceneName(), "Menu");
    EXPECT_EQ(t.world.scenes().activeSceneBuildIndex(), 0);

    journal.clear();
    ASSERT_TRUE(t.world.scenes().LoadScene(1));
    t.Frames(1);
    EXPECT_EQ(t.world.Find("MenuCamera"), nullptr);
    EXPECT_NE(t.world.Find("Ground/Pitch"), nullptr);
    EXPECT_NE(t.world.Find("Canvas/Screen"), nullptr);
    EXPECT_EQ(t.world.scenes().activeSceneName(), "Gameplay");
    // The old scene was torn down before the new one was built.
    ASSERT_GE(journal.size(), 3u);
    EXPECT_EQ(journal[0], "menu:OnDisable");
    EXPECT_EQ(journal[1], "menu:OnDestroy");
    EXPECT_EQ(journal[2], "pitch:Awake");
}

TEST_F(SceneTest, AsyncLoadCompletesOnALaterFrame) {
    // Gives the test an old scene, whose camera shows when the exchange takes place.
    t.world.scenes().LoadScene("Menu");
    t.Frames(1);
    auto op = t.world.scenes().LoadSceneAsync("Gameplay");
    ASSERT_TRUE(op);
    bool completed = false;
    op->completed = [&] { completed = true; };
    EXPECT_FALSE(op->isDone);
    t.Frames(1);
    EXPECT_FALSE(op->isDone);
    // Progress rests at 0.9 while the old scene is still standing; the exchange, isDone and the
    // callback all come with the next frame.
    EXPECT_FLOAT_EQ(op->progress, 0.9f);
    EXPECT_NE(t.world.Find("MenuCamera"), nullptr);
    t.Frames(1);
    EXPECT_TRUE(op->isDone);
    EXPECT_TRUE(completed);
    EXPECT_FLOAT_EQ(op->progress, 1.0f);
    EXPECT_EQ(t.world.Find("MenuCamera"), nullptr);
    EXPECT_NE(t.world.Find("Ground"), nullptr);
}

TEST_F(SceneTest, UnknownSceneIsRefusedWithAMessage) {
    engine::log::LogCapture logs;
    EXPECT_FALSE(t.world.scenes().LoadScene("Nowhere"));
    EXPECT_FALSE(t.world.scenes().LoadScene(7));
    EXPECT_EQ(t.world.scenes().LoadSceneAsync("Nowhere"), nullptr);
    EXPECT_EQ(logs.Count(engine::log::Level::Error), 3);
    t.Frames(1);
    // Refused requests leave nothing waiting, so even after a frame no scene is active, which
    // reads as -1.
    EXPECT_EQ(t.world.scenes().activeSceneBuildIndex(), -1);
}

TEST_F(SceneTest, NewestRequestWinsAndOlderAsyncFinishesWithIt) {
    auto op = t.world.scenes().LoadSceneAsync("Gameplay");
    t.world.scenes().LoadScene("Menu");
    t.Frames(1);
    EXPECT_EQ(t.world.scenes().activeSceneName(), "Menu");
    // The older operation ends although Menu was loaded in its place, so code waiting for it is
    // not left hanging.
    EXPECT_TRUE(op->isDone);
}

}  // namespace
