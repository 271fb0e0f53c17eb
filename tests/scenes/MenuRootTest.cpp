/*
 * Builds the menu root in a test world and checks what the game relies on: the screen registry,
 * the references wired between managers and widgets, survival across scene loads, draw order and
 * the buttons that open screens. Most tests start from the Root fixture, which runs the builder
 * and keeps the managers reached through MenuManager::instance, then show or hide panels and look
 * at the resulting objects. The last test builds the same root over the preview scene, renders it
 * in an offscreen window and samples pixels, since the others stop short of a drawn picture.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/platform/GameWindow.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/Constants.h"
#include "game/core/PrefKeys.h"
#include "game/core/ScreenIds.h"
#include "game/modes/HudManager.h"
#include "game/modes/UIManager.h"
#include "game/ui/MenuManager.h"
#include "game/ui/ScreenManager.h"
#include "game/ui/TopBarManager.h"
#include "scenes/MenuRoot.h"
#include "scenes/PreviewScene.h"
#include "tests/support/TestWorld.h"

namespace {

// A fresh menu root for one test. The TestWorld base is constructed first, so world already exists
// when the constructor body builds into it. The pointers are plain shortcuts that own nothing, and
// they stay good only while the objects behind them live.
struct Root : testing_support::TestWorld {
    Root() {
        // The build has to come first: MenuManager::instance is dereferenced right after it, with
        // no frame stepped in between, so the builder must have set the instance and its manager
        // references by the time it returns.
        root = &scenes::BuildMenuRoot(world);
        menu = MenuManager::instance.get();
        screens = menu->_screenManager.get();
        hud = menu->_hudManager.get();
    }
    // Gives the object registered for an id whether or not it is showing; callers read
    // activeSelf() on it to learn that.
    engine::GameObject* Screen(int id) const { return screens->GetScreenStatus(id); }

    engine::GameObject* root = nullptr;
    MenuManager* menu = nullptr;
    ScreenManager* screens = nullptr;
    HudManager* hud = nullptr;
};

// Tells whether object is ancestor itself or sits anywhere below it, by climbing the parent links
// until they run out. An object counts as under itself, since the climb starts at its own
// transform. The object must not be null, because it is dereferenced before the first comparison;
// a null ancestor simply gives false.
bool Under(const engine::GameObject* object, const engine::GameObject* ancestor) {
    for (const engine::Transform* t = &object->transform(); t; t = t->parent())
        if (&t->gameObject() == ancestor) return true;
    return false;
}

// Works in two passes. The first ties the ids in the name table to their names; the second walks
// every id below kCount, and so also reaches kInningsSummary, kStatistics and kTournament, which
// the name table leaves out.
TEST(MenuRoot, RegistryHoldsTheTwentySixScreensInTableOrder) {
    Root r;
    // The names the game and its bot find the screens by.
    const std::vector<std::pair<int, std::string>> named = {
        {ScreenId::kMainMenu, "MainMenu"},
        {ScreenId::kCustomization, "Customization"},
        {ScreenId::kChallenges, "Challenges"},
        {ScreenId::kLevelFailed, "LevelFailed"},
        {ScreenId::kPause, "Pause"},
        {ScreenId::kChallengeSuccess, "ChallengeSuccess"},
        {ScreenId::kLoading, "Loading"},
        {ScreenId::kSingleWicketResult, "SingleWicketResult"},
        {ScreenId::kStore, "Store"},
        {ScreenId::kSettings, "Settings"},
        {ScreenId::kMatchSelection, "MatchSelection"},
        {ScreenId::kSingleWicketMatch, "SingleWicketMatch"},
        {ScreenId::kStartup, "StartupScreen"},
        {ScreenId::kInMatch, "InMatchScreen"},
        {ScreenId::kBeatYourBestResult, "BeatYourBestResult"},
        {ScreenId::kFiveOversSuccess, "FiveOversSuccess"},
        {ScreenId::kObjective, "Objective"},
        {ScreenId::kUnused, "Unused"},
        {ScreenId::kInsufficientCoins, "InsufficientCoins"},
        {ScreenId::kWorldRank, "WorldRank"},
        {ScreenId::kChallengesPopup, "ChallengesPopup"},
        {ScreenId::kMultiplayerPopup, "MultiplayerPopup"},
        {ScreenId::kMultiplayerMatchmaking, "MultiplayerMatchmaking"},
        {ScreenId::kLevelGrid, "LevelGrid"},
        {ScreenId::kRemoveAdsCounterPopup, "RemoveAdsCounterPopup"},
        {ScreenId::kOverCompletedPopup, "OverCompletedPopup"},
    };
    // This is an assert because the second loop indexes screenInfos by id up to kCount, and a
    // shorter vector would be read past its end.
    ASSERT_EQ(r.screens->screenInfos.size(), static_cast<size_t>(ScreenId::kCount));
    for (const auto& [id, name] : named) {
        SCOPED_TRACE(id);
        ASSERT_NE(r.Screen(id), nullptr);
        EXPECT_EQ(r.Screen(id)->name(), name);
        // The name has to agree in two places, the object in the world and the MenuScreenName
        // lookup, so renaming one without the other fails here.
        EXPECT_EQ(scenes::MenuScreenName(id), name);
    }
    for (int i = 0; i < ScreenId::kCount; ++i) {
        SCOPED_TRACE(i);
        engine::GameObject* screen = r.Screen(i);
        ASSERT_NE(screen, nullptr);
        // An entry's position equals its screenID, so the entry at index 5 must carry id 5.
        // Entries therefore can't be reordered without changing the ids as well.
        EXPECT_EQ(r.screens->screenInfos[static_cast<size_t>(i)].screenID, i);
        EXPECT_EQ(screen->activeSelf(), i == ScreenId::kStartup)
            << "only the start-up screen shows when the canvas is created";
        EXPECT_TRUE(Under(screen, r.root));
        // Ids in this set skip the placeholder check below. A screen that gets real contents has
        // to be added here, or its first text would be expected to start with its id.
        static const std::set<int> built = {ScreenId::kStartup,
                                            ScreenId::kInMatch,
                                            ScreenId::kObjective,
                                            ScreenId::kChallenges,
                                            ScreenId::kLevelFailed,
                                            ScreenId::kChallengeSuccess,
                                            ScreenId::kSingleWicketResult,
                                            ScreenId::kBeatYourBestResult,
                                            ScreenId::kFiveOversSuccess,
                                            ScreenId::kWorldRank,
                                            ScreenId::kLevelGrid,
                                            ScreenId::kMainMenu,
                                            ScreenId::kPause,
                                            ScreenId::kLoading,
                                            ScreenId::kSettings,
                                            ScreenId::kMatchSelection,
                                            ScreenId::kSingleWicketMatch,
                                            ScreenId::kOverCompletedPopup,
                                            ScreenId::kCustomization,
                                            ScreenId::kStore,
                                            ScreenId::kInsufficientCoins,
                                            ScreenId::kRemoveAdsCounterPopup,
                                            ScreenId::kChallengesPopup,
                                            ScreenId::kMultiplayerPopup,
                                            ScreenId::kMultiplayerMatchmaking,
                                            ScreenId::kInningsSummary,
                                            ScreenId::kStatistics,
                                            ScreenId::kTournament};
        if (built.contains(i)) continue;
        // Screens still waiting for their contents say which they are, nothing more.
        auto* title = screen->GetComponentInChildren<engine::Text>(true);
        ASSERT_NE(title, nullptr);
        // Searching backwards from position 0 can match only at the very start, which makes this a
        // starts-with test. The space after the number matters: without it, a title beginning "12"
        // would also pass for screen 1.
        EXPECT_EQ(title->text.rfind(std::to_string(i) + " ", 0), 0u) << title->text;
    }
}

TEST(MenuRoot, RootAndItsStateSurviveSceneLoads) {
    Root r;
    // Each scene creates one marker object under its own name, so Find can tell afterwards whose
    // objects were dropped and whose are present.
    r.world.scenes().Register("First", [](engine::World& w) { w.CreateObject("First Scene Object"); });
    r.world.scenes().Register("Second", [](engine::World& w) { w.CreateObject("Second Scene Object"); });
    r.world.scenes().LoadScene("First");
    r.Frames(1);
    // The screen and the score are changed between the two loads. A root that was rebuilt by the
    // second load would come back without them, so the checks below tell a surviving root from a
    // fresh one.
    r.screens->ShowPanel(ScreenId::kInMatch);
    r.hud->SetTotalRuns(27);
    r.world.scenes().LoadScene("Second");
    r.Frames(1);
    EXPECT_EQ(r.world.Find("First Scene Object"), nullptr);
    EXPECT_NE(r.world.Find("Second Scene Object"), nullptr);
    ASSERT_TRUE(MenuManager::instance);
    // Comparing addresses shows that the first manager is still the instance, not that an equal
    // one has replaced it.
    EXPECT_EQ(MenuManager::instance.get(), r.menu);
    EXPECT_TRUE(r.Screen(ScreenId::kInMatch)->activeSelf())
        << "a screen stays up across a load until somebody hides it";
    EXPECT_EQ(r.hud->totalRun->text, "27/0");
    EXPECT_TRUE(r.menu->battingSlider);
}

TEST(MenuRoot, InMatchScreenCarriesTheWiredDisplayAndControls) {
    Root r;
    engine::GameObject* inMatch = r.Screen(ScreenId::kInMatch);
    HudManager& h = *r.hud;
    // The references are gathered as raw pointers so one loop can put the same two questions to
    // each: is it set, and does it sit inside the in-match screen?
    const std::vector<engine::GameObject*> objects = {h.hudForChellenges.get(),
                                                      h.hudForBeatYourBest.get(),
                                                      h.hudForFiveOversMatch.get(),
                                                      h.hudForSingleWicketMatch.get(),
                                                      h.hudForTutorial.get(),
                                                      h.hudForActivityScene.get(),
                                                      h.pauseButton.get(),
                                                      h.customization.get(),
                                                      h.countdownPanel.get(),
                                                      h.skipTutorialBtn.get(),
                                                      h.customizationHandIcon.get(),
                                                      r.menu->fixedJoystickForGameplay.get(),
                                                      r.menu->battingSlider.get(),
                                                      r.menu->fixedJoystickTutorial.get(),
                                                      r.menu->tutorialPlaySHotText.get(),
                                                      r.menu->fader.get()};
    for (size_t i = 0; i < objects.size(); ++i) {
        // The null check must stop the test, because the next line goes through the pointer twice,
        // in Under and in name(). The index is printed here since a null entry has no name to
        // show.
        ASSERT_NE(objects[i], nullptr) << i;
        EXPECT_TRUE(Under(objects[i], inMatch)) << objects[i]->name();
    }
    // Texts and images share the list through their Component base, which is all that is needed to
    // reach the object each one sits on.
    const std::vector<engine::Component*> labels = {h.totalRun.get(),
                                                    h.target.get(),
                                                    h.playerAvatarImage.get(),
                                                    h.opponentAvatarImage.get(),
                                                    h.playerName.get(),
                                                    h.opponentName.get(),
                                                    h.playerAvatarImageFiveOvers.get(),
                                                    h.opponentAvatarImageFiveOvers.get(),
                                                    h.playerNameFiveOvers.get(),
                                                    h.opponentNameFiveOvers.get(),
                                                    h.ballsCountFiveOvers.get(),
                                                    h.fiveOversTotalRuns.get(),
                                                    h.fiveOversTarget.get(),
                                                    h.singleWicketTotalRuns.get(),
                                                    h.singleWicketTarget.get(),
                                                    h.playerAvatarImageSingleWicket.get(),
                                                    h.opponentAvatarImageSingleWicket.get(),
                                                    h.playerNameSingleWicket.get(),
                                                    h.opponentNameSingleWicket.get(),
                                                    h.beatYourBestTotalRuns.get(),
                                                    h.highTotalRuns.get(),
                                                    h.countDownText.get()};
    for (size_t i = 0; i < labels.size(); ++i) {
        ASSERT_NE(labels[i], nullptr) << i;
        EXPECT_TRUE(Under(&labels[i]->gameObject(), inMatch)) << labels[i]->gameObject().name();
    }
    // Each mode's labels sit on its own panel.
    EXPECT_TRUE(Under(&h.target->gameObject(), h.hudForChellenges.get()));
    EXPECT_TRUE(Under(&h.fiveOversTarget->gameObject(), h.hudForFiveOversMatch.get()));
    EXPECT_TRUE(Under(&h.singleWicketTarget->gameObject(), h.hudForSingleWicketMatch.get()));
    EXPECT_TRUE(Under(&h.highTotalRuns->gameObject(), h.hudForBeatYourBest.get()));
    // Both sizes are asserted before the loop indexes 0 to 5. There is one entry for each of the
    // six balls of an over.
    ASSERT_EQ(h.ballScore.size(), 6u);
    ASSERT_EQ(h.ballScoreForSingleWicket.size(), 6u);
    for (int i = 0; i < 6; ++i) {
        EXPECT_TRUE(Under(&h.ballScore[static_cast<size_t>(i)]->gameObject(), h.hudForChellenges.get()));
        EXPECT_TRUE(
            Under(&h.ballScoreForSingleWicket[static_cast<size_t>(i)]->gameObject(), h.hudForSingleWicketMatch.get()));
    }
    EXPECT_FALSE(h.ballFillingTutorial.empty());
    EXPECT_GE(h.playerAvatars.size(), 4u);
    // There must be at least as many names as avatars, so that an index valid for an avatar is
    // valid for a name too: with 4 avatars, 0 to 3 work in both lists.
    EXPECT_GE(h.playerNames.size(), h.playerAvatars.size());
    EXPECT_EQ(h.countDown, 3);
    EXPECT_FALSE(h.countdownPanel->activeSelf());

    // The batting slider's first child is the slider the match code moves.
    auto children = r.menu->battingSlider->transform().children();
    // Calling front() on an empty list is undefined, so the slider needs a child before the next
    // line may ask for the first one.
    ASSERT_FALSE(children.empty());
    EXPECT_NE(children.front()->gameObject().GetComponent<engine::Slider>(), nullptr);

    EXPECT_NE(r.root->GetComponent<UIManager>(), nullptr);
    // The menu's reference has to be the very component on the root; another UIManager elsewhere
    // in the world would not do.
    EXPECT_EQ(r.menu->_gameplayUIManager.get(), r.root->GetComponent<UIManager>());
    ASSERT_NE(r.menu->notchScreen.get(), nullptr);
}

TEST(MenuRoot, InMatchTopBarShowsTheStoredCoinsWhenTheScreenOpens) {
    Root r;
    // The coins are stored before the screen is shown, and the text is read with no frame stepped
    // afterwards, so the bar has to pick up the amount as part of being shown.
    r.prefs.SetInt(PrefKeys::TotalCash, 2350);
    r.screens->ShowPanel(ScreenId::kInMatch);
    auto* bar = r.Screen(ScreenId::kInMatch)->GetComponentInChildren<TopBarManager>();
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(bar->totalCashText);
    EXPECT_EQ(bar->totalCashText->text, "2350");
}

TEST(MenuRoot, OtherScreensDrawOverTheInMatchScreen) {
    Root r;
    // The start-up screen is active after the build, so everything is hidden first to keep the
    // draw list down to the screens under test.
    r.screens->HideAllPanels();
    r.screens->ShowPanel(ScreenId::kInMatch);
    for (int over : {ScreenId::kCustomization, ScreenId::kPause, ScreenId::kObjective, ScreenId::kOverCompletedPopup}) {
        SCOPED_TRACE(over);
        r.screens->ShowPanel(over);
        const auto items = engine::Canvas::CollectDrawList(r.world);
        // The list size stands for "not found yet" in firstOver. If the upper screen contributes
        // no graphic, the value stays there and the ASSERT_LT below fails, where a start value of
        // 0 could be mistaken for a hit.
        size_t lastInMatch = 0, firstOver = items.size();
        for (size_t i = 0; i < items.size(); ++i) {
            const engine::GameObject& o = items[i].graphic->gameObject();
            // Later items are drawn over earlier ones, so the last in-match index is compared with
            // the first index of the other screen. If the in-match graphics ended at 40 and the
            // pause screen began at 41, no part of the match would cover the pause.
            if (Under(&o, r.Screen(ScreenId::kInMatch))) lastInMatch = i;
            if (Under(&o, r.Screen(over)) && firstOver == items.size()) firstOver = i;
        }
        ASSERT_LT(firstOver, items.size());
        EXPECT_GT(firstOver, lastInMatch);
        // The upper screen is hidden again so that the next round has just the in-match screen and
        // its own candidate in the list.
        r.screens->HidePanel(over);
    }
}

TEST(MenuRoot, PauseAndCustomizationButtonsOpenTheirScreens) {
    Root r;
    r.screens->HideAllPanels();
    r.screens->ShowPanel(ScreenId::kInMatch);
    r.Frames(1);
    ASSERT_TRUE(r.hud->pauseButton->GetComponent<engine::Button>()->Click());
    EXPECT_TRUE(r.Screen(ScreenId::kPause)->activeSelf());
    ASSERT_TRUE(r.hud->customization->GetComponent<engine::Button>()->Click());
    EXPECT_TRUE(r.Screen(ScreenId::kCustomization)->activeSelf());
    // Read after both clicks on purpose: opening customization on top of the pause must not set
    // game time going again.
    EXPECT_EQ(r.world.clock().timeScale(), 0);
}

// Draws the in-match screen over the ground through OpenGL in an offscreen window.
// With CRICKET_SCREENSHOT_DIR set, each mode's picture is also written there.
TEST(MenuRoot, InMatchScreenDrawsEachScoreboardOverTheGround) {
    // SDL picks its video driver when video starts, so the variable must be set before the window
    // opens. The last argument, 1, replaces a value already in the environment.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    engine::WindowOptions options;
    options.width = 1280;
    options.height = 720;
    std::string error;
    std::unique_ptr<engine::GameWindow> window = engine::GameWindow::Open(options, &error);
    // A machine without a usable OpenGL context skips the test and reports the reason, so a
    // missing driver doesn't count as a failure of the menu.
    if (!window) GTEST_SKIP() << "No OpenGL 3.3 context can be created on this machine: " << error;

    testing_support::TestWorld t;
    // The preferences go in before anything is built, so code that reads them while the root is
    // built or the screen is shown finds these values.
    t.prefs.SetInt(PrefKeys::TutorialManager, 5);
    t.prefs.SetInt(PrefKeys::TotalCash, 1250);
    t.prefs.SetInt(PrefKeys::HighScoreBeatYourBest, 52);
    t.prefs.SetString(PrefKeys::PlayerName, "KAPIL");
    scenes::BuildPreview(t.world);
    // The preview supplies the ground behind the menu; its own canvas is switched off so it can't
    // cover the scoreboard being sampled.
    t.world.Find("Preview Canvas")->SetActive(false);
    scenes::BuildMenuRoot(t.world);
    MenuManager& menu = *MenuManager::instance;
    HudManager& hud = *menu._hudManager;
    menu.CancelInvoke();  // stay on the in-match screen
    menu._screenManager->HideAllPanels();
    menu._screenManager->ShowPanel(ScreenId::kInMatch);

    // One picture: the file it is saved under and the calls that prepare its panel. The callbacks
    // capture by reference, so they may run only while hud is alive, inside this test.
    struct Shot {
        const char* file;
        std::function<void()> setUp;
    };
    // The four set-ups run in this order on the same world, so what one leaves behind is there for
    // the next. For that reason each begins by choosing the display for its mode.
    const std::vector<Shot> shots = {
        {"in_match_beat_your_best.png",
         [&] {
             hud.HudUIBeatYourBest();
             hud.SetTotalRunsBeatYourBest(37);
         }},
        {"in_match_challenge.png",
         [&] {
             hud.HudUIChellenges();
             hud.SetTarget(24);
             int total = 0;
             // ballNumber is set before each SetBallScore call so the score goes with the right
             // ball. Balls 1 to 4 bring 1, 4, 0 and 6 runs, so total goes 1, 5, 5, 11 and
             // SetTotalRuns receives 11.
             for (int ball = 1; ball <= 4; ++ball) {
                 Constants::ballNumber = ball;
                 const int runs = std::vector<int>{1, 4, 0, 6}[static_cast<size_t>(ball - 1)];
                 total += runs;
                 hud.SetBallScore(runs);
             }
             hud.SetTotalRuns(total);
         }},
        {"in_match_five_overs.png",
         [&] {
             hud.HudUIFiveOvers();
             hud.SetTargetRunsFiveOversMatch(52);
             // Constants is static and keeps its values between tests, so the over count is put
             // back to 0 before the balls are fed in. Nine balls run past the six of a single
             // over.
             Constants::oversCount = 0;
             for (int ball = 1; ball <= 9; ++ball) hud.SetBallScoreFiveOversMatch(ball);
             hud.SetTotalRunsFiveOversMatch(17);
         }},
        {"in_match_countdown.png",
         [&] {
             hud.HudUISingleWicket();
             hud.SetPlayerAvatarSingleWicket(0, 5);
             hud.SetTargetRunsSingleWicket(12);
             hud.CountDown();
         }},
    };
    const char* dir = std::getenv("CRICKET_SCREENSHOT_DIR");
    for (const Shot& shot : shots) {
        SCOPED_TRACE(shot.file);
        shot.setUp();
        engine::PixelBuffer image;
        // Three frames are drawn and image is overwritten each time, so the checks see the last
        // one. The pixels are read before Present, because the contents of the back buffer aren't
        // guaranteed after a swap.
        for (int frame = 0; frame < 3; ++frame) {
            window->PollEvents(t.world);
            t.world.Step(testing_support::kFrame);
            window->Render(t.world, testing_support::kFrame);
            image = window->ReadPixels();
            window->Present();
        }
        ASSERT_EQ(image.width, 1280);
        // The scoreboard card at the top centre is the theme's navy, not sky.
        const uint8_t* card = image.At(450, 130);
        // Index 0 is red and index 2 is blue. A bright sky can also have more blue than red, so
        // the low limit on red is what singles out the dark card.
        EXPECT_LT(card[0], 60);
        EXPECT_GT(card[2], card[0]);
        // The ground still shows through the middle of the screen.
        const uint8_t* grass = image.At(200, 560);
        // The sum is computed as int, so it can't wrap at 255: a red of 250 would ask for a green
        // above 270 and fail.
        EXPECT_GT(grass[1], grass[0] + 20);
        // getenv gives null when the variable is unset, and a std::string must not be built from
        // null, so the path is put together only inside this branch.
        if (dir) {
            EXPECT_TRUE(engine::WritePng(std::string(dir) + "/" + shot.file, image));
        }
    }
    // The window is closed before the shared screen state is reset, so this test's 1280 by 720
    // size doesn't carry over into tests run later in the same process.
    window.reset();
    engine::Screen::Reset();
}

}  // namespace
