/*
 * Checks the screen registry on its own, with plain objects in place of the real menu. The fixture
 * registers one hidden object per position, and the tests show and hide them by index, then
 * compare the active flags, the trace and the error log. Delayed shows are driven by the world's
 * clock, so the tests step time and change its scale between checks.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "game/core/ScreenIds.h"
#include "game/ui/ScreenManager.h"
#include "tests/support/TestWorld.h"

namespace {

struct Registry : testing_support::TestWorld {
    Registry() {
        auto& canvas = Object("Canvas");
        manager = &canvas.AddComponent<ScreenManager>();
        for (int i = 0; i < ScreenManager::kScreenCount; ++i) {
            auto& screen = Object("Screen" + std::to_string(i), &canvas);
            screen.SetActive(false);
            // The ids start at 100, so they differ from the positions. A lookup by id instead of
            // by position would find nothing for 5, whose entry carries 105.
            manager->screenInfos.push_back({100 + i, engine::Ref<engine::GameObject>(screen)});
        }
        // Opened after the screens are set up, so the exact line counts below cover only what a
        // test does itself.
        engine::Trace::OpenMemory();
    }
    ~Registry() { engine::Trace::Close(); }
    bool Shown(int id) { return manager->GetScreenStatus(id)->activeSelf(); }
    ScreenManager* manager = nullptr;
};

TEST(ScreenManager, ScreensAreAddressedByPositionNotByTheirId) {
    Registry r;
    r.manager->ShowPanel(ScreenId::kChallengeSuccess);
    EXPECT_TRUE(r.Shown(ScreenId::kChallengeSuccess));
    EXPECT_EQ(r.manager->GetScreenStatus(ScreenId::kChallengeSuccess)->name(), "Screen5");
    r.manager->HidePanel(ScreenId::kChallengeSuccess);
    EXPECT_FALSE(r.Shown(ScreenId::kChallengeSuccess));
    // One line for the show and one for the hide; no time has passed, hence the 0.0 in the first.
    ASSERT_EQ(engine::Trace::Lines().size(), 2u);
    EXPECT_EQ(engine::Trace::Lines()[0], R"({"t":0.0,"ev":"screen","id":5,"shown":true})");
}

TEST(ScreenManager, HideAllLeavesNothingShownPopupsIncluded) {
    Registry r;
    for (int id : {ScreenId::kMainMenu, ScreenId::kInMatch, ScreenId::kWorldRank, ScreenId::kChallengesPopup,
                   ScreenId::kOverCompletedPopup})
        r.manager->ShowPanel(id);
    r.manager->HideAllPanels();
    for (int id = 0; id < ScreenManager::kScreenCount; ++id) EXPECT_FALSE(r.Shown(id)) << id;
}

TEST(ScreenManager, DelayedShowCountsGameTimeAndWaitsWhilePaused) {
    Registry r;
    r.manager->ShowPanel(ScreenId::kChallengeSuccess, 6.0f);
    r.Seconds(3);
    r.world.clock().SetTimeScale(0);
    r.Seconds(10);
    EXPECT_FALSE(r.Shown(ScreenId::kChallengeSuccess));
    r.world.clock().SetTimeScale(1);
    // Three seconds before the pause and 2.9 after it make 5.9 of the 6 asked for, since the ten
    // paused seconds do not count.
    r.Seconds(2.9);
    EXPECT_FALSE(r.Shown(ScreenId::kChallengeSuccess));
    r.Seconds(0.2);
    EXPECT_TRUE(r.Shown(ScreenId::kChallengeSuccess));
    // The trace notes the request at once and the show when it happens.
    const auto& lines = engine::Trace::Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find(R"("ev":"screen_scheduled","id":5,"delay":6.0)"), std::string::npos) << lines[0];
    // The stamp is in game time too: the show is noted at 6.0 although ten more seconds went by
    // during the pause.
    EXPECT_NE(lines[1].find(R"("t":6.0)"), std::string::npos) << lines[1];
}

TEST(ScreenManager, BadIndexIsReportedAndIgnored) {
    Registry r;
    engine::log::LogCapture logs;
    // Three bad indexes, one past the end, one negative and one far too large, must log one error
    // each, and the lookup answers null instead of failing.
    r.manager->ShowPanel(ScreenId::kCount);
    r.manager->HidePanel(-1);
    EXPECT_EQ(r.manager->GetScreenStatus(40), nullptr);
    EXPECT_EQ(logs.Count(engine::log::Level::Error), 3);
}

}  // namespace
