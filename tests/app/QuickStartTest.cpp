/*
 * Drives app::QuickStart frame by frame through the menu root, from its mode, ball and target
 * settings to the loading screen and then the batting scene. Launch builds the interface on a test
 * world, and Start attaches the component, which acts once frames run. The tests poll entered()
 * for up to 120 frames before reading the results. Those results land in the static Constants, the
 * preferences and the display, so Launch puts the statics back when it is destroyed.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/QuickStart.h"
#include "engine/core/Random.h"
#include "game/core/Constants.h"
#include "game/core/PrefKeys.h"
#include "game/core/ScreenIds.h"
#include "game/modes/HudManager.h"
#include "game/modes/MatchModes.h"
#include "game/ui/MenuManager.h"
#include "game/ui/ScreenManager.h"
#include "scenes/MenuRoot.h"
#include "tests/support/TestWorld.h"

namespace {

// The start-up chain on the real canvas, with stand-ins for the menu and batting
// scenes so nothing heavy is built.
struct Launch : testing_support::TestWorld {
    // The order counts: the preference and both scenes are in place before BuildMenuRoot runs, and
    // MenuManager::instance is read after it, when the managers hanging from it exist.
    Launch() {
        prefs.SetInt(PrefKeys::TutorialManager, 5);
        world.scenes().Register("MainMenu", [](engine::World& w) { w.CreateObject("Menu Stand-in"); });
        world.scenes().Register("Gameplay", [](engine::World& w) { w.CreateObject("Gameplay Stand-in"); });
        scenes::BuildMenuRoot(world);
        menu = MenuManager::instance.get();
        hud = menu->_hudManager.get();
        screens = menu->_screenManager.get();
    }
    // Constants are static and outlive the world, so without this reset one test's mode, balls and
    // target would leak into the next.
    ~Launch() {
        Constants::selectedMode = "Chellenges";
        Constants::totalBalls = 6;
        Constants::totalTarget = 0;
        Constants::sceneName = "null";
        Constants::highScoreIndicationOnce = true;
    }
    // The object is kept across scene loads, so the component is still alive when a later test
    // returns to the menu. Its fields are filled in after AddComponent but before the caller runs
    // a frame. An empty balls or target leaves the choice to the mode.
    app::QuickStart& Start(const std::string& mode, std::optional<int> balls, std::optional<int> target) {
        engine::GameObject& object = Object("Quick Start");
        world.DontDestroyOnLoad(object);
        auto& start = object.AddComponent<app::QuickStart>();
        start.mode = mode;
        start.balls = balls;
        start.target = target;
        return start;
    }
    // Reads the screen's own active flag, which does not tell whether a parent is hidden.
    bool Shown(int screen) const { return screens->GetScreenStatus(screen)->activeSelf(); }

    MenuManager* menu = nullptr;
    HudManager* hud = nullptr;
    ScreenManager* screens = nullptr;
};

struct EntryCase {
    const char* mode;
    std::optional<int> balls, target;
    const char* selectedMode;
    int totalBalls;
    // Both ends are inclusive. A fixed target has them equal, as 12 and 12, while a drawn one has
    // a span, as 35 to 74.
    int targetMin, targetMax;
    MatchMode panel;   // whose panel of the display shows
    bool showsTarget;  // false: the mode shows no target
};

// Each case gets a new Launch and goes through two waits: first for the entry, whose settings and
// screens are checked while the loading screen is up, then for the batting scene itself.
TEST(QuickStart, EachModeEntersItsInningsThroughTheLoadingScreen) {
    const std::vector<EntryCase> cases = {
        {"Chellenges", {}, {}, "Chellenges", 6, 12, 12, MatchMode::Chellenges, true},
        {"Chellenges", {}, 20, "Chellenges", 6, 20, 20, MatchMode::Chellenges, true},
        {"FiveOversMatch", {}, {}, "FiveOversMatch", 30, 35, 74, MatchMode::FiveOversMatch, true},
        {"FiveOversMatch", {}, 50, "FiveOversMatch", 30, 50, 50, MatchMode::FiveOversMatch, true},
        {"SingleWicket", {}, {}, "SingleWicket", 6, 6, 19, MatchMode::SingleWicket, true},
        // A stop after 100 deliveries leaves the match its own six balls.
        {"SingleWicket", 100, 500, "SingleWicket", 6, 500, 500, MatchMode::SingleWicket, true},
        {"BeatYourBest", {}, {}, "BeatYourBest", 1000090, 10000000, 10000000, MatchMode::BeatYourBest, false},
        // No mode: a practice innings of exactly that many balls.
        {"", 12, {}, "BeatYourBest", 12, 10000000, 10000000, MatchMode::BeatYourBest, false},
    };
    // All four panels are checked in each case, so a panel left showing beside the right one is
    // caught.
    const std::vector<MatchMode> panels = {MatchMode::Chellenges, MatchMode::BeatYourBest, MatchMode::FiveOversMatch,
                                           MatchMode::SingleWicket};
    for (const EntryCase& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + (c.target ? " target " + std::to_string(*c.target) : ""));
        Launch l;
        // These starting values differ from what the entry should leave, so a setting it never
        // touched cannot pass by chance: "Unset" is no mode, and the high score pair must go from
        // false and 1 to true and 2 for BeatYourBest.
        Constants::selectedMode = "Unset";
        Constants::highScoreIndicationOnce = false;
        l.prefs.SetInt(PrefKeys::HighScoreOnce, 1);
        app::QuickStart& start = l.Start(c.mode, c.balls, c.target);
        // Called with false before the entry, so that the active button checked later is the
        // entry's doing.
        l.hud->PauseButtonHandler(false);

        // The entry is made once the interface is up, and the menu scene is never built.
        for (int frame = 0; frame < 120 && !start.entered(); ++frame) l.Frames(1);
        ASSERT_TRUE(start.entered());
        EXPECT_FALSE(l.menu->IsInvoking("LoadScene")) << "the menu's own scene load is called off";

        EXPECT_EQ(Constants::selectedMode, c.selectedMode);
        // Shows how balls is treated: 100 with SingleWicket still gives 6, while 12 with no mode
        // gives 12.
        EXPECT_EQ(Constants::totalBalls, c.totalBalls);
        EXPECT_GE(Constants::totalTarget, c.targetMin);
        EXPECT_LE(Constants::totalTarget, c.targetMax);
        for (MatchMode p : panels) EXPECT_EQ(l.hud->Panel(p).root->activeSelf(), p == c.panel);
        if (c.showsTarget) {
            EXPECT_EQ(l.hud->Panel(c.panel).target->text, std::to_string(Constants::totalTarget));
        }
        EXPECT_TRUE(l.hud->pauseButton->activeSelf());
        if (std::string(c.mode) == "BeatYourBest") {
            EXPECT_TRUE(Constants::highScoreIndicationOnce);
            EXPECT_EQ(l.prefs.GetInt(PrefKeys::HighScoreOnce, -1), 2);
        }
        EXPECT_TRUE(l.Shown(ScreenId::kLoading));
        EXPECT_FALSE(l.Shown(ScreenId::kMainMenu));
        // The next scene is named already, though the loading screen has yet to load it.
        EXPECT_EQ(Constants::sceneName, "Gameplay");

        // The loading screen loads the scene once it has been up a moment.
        for (int frame = 0; frame < 120 && l.world.scenes().activeSceneName() != "Gameplay"; ++frame) l.Frames(1);
        EXPECT_EQ(l.world.scenes().activeSceneName(), "Gameplay");
        EXPECT_NE(l.world.Find("Gameplay Stand-in"), nullptr);
    }
}

TEST(QuickStart, SingleWicketTargetsCoverTheirWholeRange) {
    // Seeded once, outside the loop: seeding on each pass would repeat the same draw. The fixed
    // seed also keeps the check on both ends from failing now and then by chance.
    engine::Random::Seed(5);
    // Twenty slots, so that the largest target, 19, is a valid index.
    std::vector<int> seen(20, 0);
    for (int run = 0; run < 60; ++run) {
        Launch l;
        app::QuickStart& start = l.Start("SingleWicket", {}, {});
        for (int frame = 0; frame < 120 && !start.entered(); ++frame) l.Frames(1);
        ASSERT_TRUE(start.entered());
        // These two stop the test before a target outside 6 to 19 could index past the end of
        // seen.
        ASSERT_GE(Constants::totalTarget, 6);
        ASSERT_LE(Constants::totalTarget, 19);
        ++seen[static_cast<size_t>(Constants::totalTarget)];
    }
    EXPECT_GT(seen[6], 0);
    EXPECT_GT(seen[19], 0);
}

TEST(QuickStart, BackOnTheMenuLaterItDoesNotEnterAgain) {
    Launch l;
    app::QuickStart& start = l.Start("Chellenges", {}, 15);
    for (int frame = 0; frame < 120 && !start.entered(); ++frame) l.Frames(1);
    ASSERT_TRUE(start.entered());
    l.Frames(5);
    // Hidden by hand, so that finding it shown at the end would mean a second entry.
    l.screens->HidePanel(ScreenId::kLoading);
    // Differs from the 15 given to Start, so a second entry would overwrite it and be noticed.
    Constants::totalTarget = 33;
    l.world.scenes().LoadScene("MainMenu");
    // Gives the surviving component ten frames on the menu in which it could wrongly enter again.
    l.Frames(10);
    EXPECT_EQ(l.world.scenes().activeSceneName(), "MainMenu");
    EXPECT_FALSE(l.Shown(ScreenId::kLoading));
    EXPECT_EQ(Constants::totalTarget, 33);
}

}  // namespace
