// The loading screen loads the scene a mode entry chose and shows the load's progress.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/economy/ItemMaterials.h"
#include "game/menus/LoadingListner.h"
#include "game/ui/LoadingPercentage.h"
#include "tests/scenes/HubWorld.h"

namespace {

using testing_support::HubWorld;

// The caption is sampled after each of 120 frames and stored only when it differs from the last
// one stored, so the list holds the sequence of changes whatever number of frames each value
// lasts.
TEST(LoadingScreen, ShowsThePercentageOfTheBackgroundLoadItStarts) {
    HubWorld h;
    Constants::sceneName = "Gameplay";
    h.screens->HidePanel(ScreenId::kMainMenu);
    h.screens->ShowPanel(ScreenId::kLoading);
    auto& percentage = h.On<LoadingPercentage>(ScreenId::kLoading);
    std::vector<std::string> shown;
    for (int frame = 0; frame < 120; ++frame) {
        h.Frames(1);
        if (shown.empty() || shown.back() != percentage.percentageText->text)
            shown.push_back(percentage.percentageText->text);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"0%", "90%", "100%"}));
    // The screen stays simulated well past 100%, so this also shows that a finished bar does not
    // load again on later frames.
    EXPECT_EQ(h.loads["Gameplay"], 1);
}

TEST(LoadingScreen, ABarThatNeverFillsNeverLoadsItsNextScene) {
    HubWorld h;
    engine::GameObject& bar = h.Object("Bar");
    auto& fill = bar.AddComponent<engine::Image>();
    auto& loading = bar.AddComponent<LoadingPercentage>();
    loading.fillingImage = fill;
    loading.percentageText = h.Object("Caption", &bar).AddComponent<engine::Text>();
    loading.nextSceneName = "Gameplay";
    // The caption is cut down, not rounded: 0.999 gives 99.9 and shows "99%", so "100%" appears
    // only for a full bar.
    fill.fillAmount = 0.999f;
    h.Seconds(5);
    EXPECT_EQ(loading.percentageText->text, "99%");
    EXPECT_EQ(h.loads["Gameplay"], 0);
    fill.fillAmount = 1;
    // The wait is taken from the component's own delay plus a margin, so the test survives a
    // change of timeToLoad.
    h.Seconds(loading.timeToLoad + 0.5);
    EXPECT_EQ(h.loads["Gameplay"], 1);
}

TEST(LoadingScreen, EachLoadDressesTheOpponentInAKitDrawnFromTheKits) {
    HubWorld h;
    engine::Random::Seed(3);
    Constants::sceneName = "Gameplay";
    h.screens->HidePanel(ScreenId::kMainMenu);
    const int kits = static_cast<int>(ItemMaterials::kits.size());
    // With a single kit the variety check after the loop could never succeed, so the test stops
    // here instead.
    ASSERT_GT(kits, 1);
    std::set<int> worn;
    for (int load = 1; load <= 20; ++load) {
        // Hiding first makes each pass a fresh showing of the screen, and the count checked below
        // proves that one showing gives exactly one load.
        h.screens->HidePanel(ScreenId::kLoading);
        h.screens->ShowPanel(ScreenId::kLoading);
        h.Seconds(h.On<LoadingListner>(ScreenId::kLoading).timeToLoad + 0.2);
        ASSERT_EQ(h.loads["Gameplay"], load);
        worn.insert(ItemMaterials::opponentKit());
    }
    // Twenty draws from a fixed seed must give at least two different kits; a draw stuck on one
    // index would still pass the range checks below.
    EXPECT_GT(worn.size(), 1u);
    for (int kit : worn) {
        EXPECT_GE(kit, 0);
        EXPECT_LT(kit, kits);
    }
}

}  // namespace
