/*
 * Drives the in-match display on a real menu canvas built in a test world and checks what a player
 * would see: the panel shown, the texts on it, the countdown, and the sounds and preferences that
 * go with them. A test builds a world, puts preferences and Constants into a known state, calls
 * the display directly or through EnterMode, then reads the result back from the canvas, the
 * preference store or the audio event log. Constants and the random generator are reached
 * statically rather than through the world, so a test sets the values it depends on before acting.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Random.h"
#include "game/core/Constants.h"
#include "game/core/PrefKeys.h"
#include "game/core/ScreenIds.h"
#include "game/core/SoundManager.h"
#include "game/gameplay/GameManager.h"
#include "game/modes/HudManager.h"
#include "game/modes/MatchModes.h"
#include "game/ui/MenuManager.h"
#include "game/ui/ScreenManager.h"
#include "scenes/MenuRoot.h"
#include "tests/support/TestWorld.h"

namespace {

using ModeSetUp = void (HudManager::*)();

// The persistent canvas over an in-memory store, with the first-run tutorial at the
// given stage (5: finished) and the scene's sound manager with its channels.
struct Hud : testing_support::TestWorld {
    explicit Hud(int tutorialStage = 5) {
        // Preferences go in before the canvas is built, so anything that reads the tutorial stage
        // while being built already sees the requested one.
        prefs.SetInt(PrefKeys::TutorialManager, tutorialStage);
        prefs.SetInt(PrefKeys::SoundManager, 1);
        prefs.SetInt(PrefKeys::MusicManager, 1);
        scenes::BuildMenuRoot(world);
        // Building the menu root is what makes MenuManager::instance usable here, so this line has
        // to follow it.
        hud = MenuManager::instance->_hudManager.get();

        // The two audio channels are children of the sound object and are wired by hand below.
        engine::GameObject& sound = Object("SoundManager");
        auto& effects = Object("Effects", &sound).AddComponent<engine::AudioSource>();
        auto& music = Object("Music", &sound).AddComponent<engine::AudioSource>();
        SoundManager& manager = sound.AddComponent<SoundManager>();
        manager.playSound = effects;
        manager.playMusic = music;
        SoundManager::FillDefaultClips(manager);
    }

    // Counts plays since the world began, not since the last call. The pointers refer to entries
    // in the audio system's own log, so read them before stepping more frames.
    std::vector<const engine::AudioEvent*> Played(const std::string& clip) {
        std::vector<const engine::AudioEvent*> out;
        for (const auto& e : world.Service<engine::AudioSystem>().events())
            if (e.kind == engine::AudioEvent::Kind::Play && e.clip == clip) out.push_back(&e);
        return out;
    }
    // Steps frames until `t` seconds of game time have passed since the world began.
    void Until(double t) {
        while (world.clock().time() < t) Frames(1);
    }
    // The order matters: ModeCase::panel indexes this list. Indexes 0 to 4 are the mode panels and
    // 5 is the tutorial, which no mode row names.
    std::vector<engine::GameObject*> Panels() const {
        return {hud->hudForChellenges.get(),        hud->hudForBeatYourBest.get(),  hud->hudForFiveOversMatch.get(),
                hud->hudForSingleWicketMatch.get(), hud->hudForActivityScene.get(), hud->hudForTutorial.get()};
    }

    // Borrowed from the menu manager, which keeps ownership; it is good only while this world
    // lives.
    HudManager* hud = nullptr;
};

struct ModeCase {
    const char* name;
    ModeSetUp setup;
    int panel;  // index into Hud::Panels()
    // Picks the mode's total label out of a given display. It is empty for the activity mode, so
    // callers test it before calling.
    std::function<engine::Text*(HudManager&)> total;
};

// One row per mode set-up method, shared by the tests that must hold for whichever mode is chosen.
// The list is built on first use and then reused.
const std::vector<ModeCase>& Modes() {
    static const std::vector<ModeCase> modes = {
        {"challenge", &HudManager::HudUIChellenges, 0, [](HudManager& h) { return h.totalRun.get(); }},
        {"beat your best", &HudManager::HudUIBeatYourBest, 1,
         [](HudManager& h) { return h.beatYourBestTotalRuns.get(); }},
        {"five overs", &HudManager::HudUIFiveOvers, 2, [](HudManager& h) { return h.fiveOversTotalRuns.get(); }},
        {"single wicket", &HudManager::HudUISingleWicket, 3,
         [](HudManager& h) { return h.singleWicketTotalRuns.get(); }},
        {"activity", &HudManager::HudUIForActivity, 4, nullptr},
    };
    return modes;
}

TEST(HudManager, EachModeSetUpShowsItsOwnPanelAndZeroedTotal) {
    for (const ModeCase& mode : Modes()) {
        SCOPED_TRACE(mode.name);
        // A new world for each row, so a panel left open by the previous mode cannot satisfy or
        // spoil the checks.
        Hud h;
        // The pause button is switched off first; otherwise the check that it is active could pass
        // without the set-up doing anything.
        h.hud->PauseButtonHandler(false);
        // Any text other than "0/0" serves here: it proves that the set-up rewrites the total
        // instead of finding it already zeroed.
        if (mode.total) mode.total(*h.hud)->text = "57";
        (h.hud->*mode.setup)();
        const auto panels = h.Panels();
        // Checks both directions at once. For five overs, index 2 must be active and 0, 1, 3, 4
        // and 5 must not be, so an extra open panel fails as surely as a missing one.
        for (int i = 0; i < static_cast<int>(panels.size()); ++i)
            EXPECT_EQ(panels[static_cast<size_t>(i)]->activeSelf(), i == mode.panel) << "panel " << i;
        if (mode.total) {
            EXPECT_EQ(mode.total(*h.hud)->text, "0/0");
        }
        EXPECT_TRUE(h.hud->pauseButton->activeSelf());
        EXPECT_TRUE(h.hud->customization->activeSelf());
    }
}

TEST(HudManager, FirstRunShowsOnlyTheTutorialPanelWhicheverModeIsSetUp) {
    for (const ModeCase& mode : Modes()) {
        SCOPED_TRACE(mode.name);
        Hud h(0);
        MenuManager& menu = *MenuManager::instance;
        // The slider and the tutorial joystick start in the opposite state to the one expected
        // below, so the set-up has to change both.
        menu.battingSlider->SetActive(false);
        menu.fixedJoystickTutorial->SetActive(true);
        h.Frames(1);
        (h.hud->*mode.setup)();
        const auto panels = h.Panels();
        // Stops at 5 because index 5 is the tutorial panel, which must be active and is checked
        // separately.
        for (int i = 0; i < 5; ++i) EXPECT_FALSE(panels[static_cast<size_t>(i)]->activeSelf()) << "panel " << i;
        EXPECT_TRUE(h.hud->hudForTutorial->activeSelf());
        EXPECT_FALSE(h.hud->pauseButton->activeSelf());
        EXPECT_FALSE(h.hud->customization->activeSelf());
        EXPECT_TRUE(menu.battingSlider->activeSelf());
        EXPECT_FALSE(menu.fixedJoystickForGameplay->activeSelf());
        EXPECT_FALSE(menu.fixedJoystickTutorial->activeSelf());
        EXPECT_FALSE(h.hud->skipTutorialBtn->activeSelf()) << "the remote switch is off";
        const auto crowd = h.Played("crowd");
        // Exactly one crowd sound per set-up. This is an ASSERT because the next line reads the
        // first entry.
        ASSERT_EQ(crowd.size(), 1u);
        EXPECT_FLOAT_EQ(crowd[0]->volume, 0.3f);
    }
}

TEST(HudManager, SkipTutorialButtonNeedsTheRemoteSwitchAndStepZero) {
    struct Case {
        bool offered;
        int step;
        bool shown;
    };
    // The first row meets both conditions, and each later row breaks one of them: step 2 with the
    // switch on, then step 0 with it off. The last row also leaves the two globals at off and 0.
    for (const Case& c : {Case{true, 0, true}, Case{true, 2, false}, Case{false, 0, false}}) {
        SCOPED_TRACE(std::to_string(c.offered) + " step " + std::to_string(c.step));
        Hud h(0);
        Constants::isSkipTutorialJson = c.offered;
        Constants::stepToSkipTutorialButton = c.step;
        h.hud->HudUIBeatYourBest();
        EXPECT_EQ(h.hud->skipTutorialBtn->activeSelf(), c.shown);
    }
}

TEST(HudManager, FiveOversTargetIsDrawnAfreshWithinItsRangeOnEverySetUp) {
    Hud h;
    Constants::selectedMode = "FiveOversMatch";
    // The bounds come from the mode table, so this test follows a change there. The dereference
    // relies on the five-overs row having a drawn target.
    const TargetRange range = *Rules(MatchMode::FiveOversMatch).drawnTarget;
    // A fixed seed makes the coverage and repeat counts below the same on each run.
    engine::Random::Seed(7);
    std::set<int> seen;
    // Starting at -1, which is outside the range, keeps the first draw from counting as a repeat.
    int repeats = 0, previous = -1;
    // 2000 draws over 40 possible targets give about 50 of each, ample for every value to turn up.
    for (int i = 0; i < 2000; ++i) {
        EnterMode(*h.hud, ModeEntry::PlayAgain);
        const int target = Constants::totalTarget;
        ASSERT_GE(target, range.min);
        ASSERT_LE(target, range.max);
        ASSERT_EQ(h.hud->fiveOversTarget->text, std::to_string(target));
        seen.insert(target);
        // Counts neighbouring draws that are equal. Chance alone gives roughly 2000 / 40 = 50,
        // while a target that was kept would give 1999.
        repeats += target == previous;
        previous = target;
    }
    // Both ends are reachable and every value in between comes up.
    EXPECT_EQ(seen.size(), 40u);
    EXPECT_LT(repeats, 200) << "a set-up draws a new target rather than keeping the last one";
}

TEST(HudManager, OpponentFollowsTheSelectedPlayerRoundThePool) {
    Hud h;
    // Avatars and names are parallel lists, so both are cut to four entries. A small pool puts the
    // selected player, index 3, at its end and forces the wrap: (3 + 1) % 4 = 0.
    h.hud->playerAvatars.resize(4);
    h.hud->playerNames = {"A ONE", "B TWO", "C THREE", "D FOUR"};
    for (int i = 0; i < 4; ++i)
        h.hud->playerAvatars[static_cast<size_t>(i)] =
            engine::Sprite::Glyph("p" + std::to_string(i), std::to_string(i));
    h.prefs.SetInt(PrefKeys::SelectedPlayer, 3);
    h.prefs.SetString(PrefKeys::PlayerName, "KAPIL");

    for (ModeSetUp setup : {&HudManager::HudUIChellenges, &HudManager::HudUIFiveOvers}) {
        // Reset before each set-up, so the 0 expected afterwards has to come from this mode and
        // not from the one before it.
        h.prefs.SetInt(PrefKeys::SelectedOpponent, 2);
        (h.hud->*setup)();
        EXPECT_EQ(h.prefs.GetInt(PrefKeys::SelectedOpponent, -1), 0);
    }
    EXPECT_EQ(h.hud->playerAvatarImage->sprite.glyph, "3");
    EXPECT_EQ(h.hud->playerName->text, "KAPIL");
    EXPECT_EQ(h.hud->playerAvatarImageFiveOvers->sprite.glyph, "3");
    EXPECT_EQ(h.hud->playerNameFiveOvers->text, "KAPIL");
    // Five-overs: the opponent's name is the next player's, whatever avatar was drawn.
    EXPECT_EQ(h.hud->opponentNameFiveOvers->text, "A ONE");
}

TEST(HudManager, ChallengeOpponentNameMatchesTheDrawnAvatar) {
    Hud h;
    engine::Random::Seed(3);
    std::set<std::string> opponents;
    // Repeated because the opponent is drawn at random: one set-up could match by luck, and many
    // are needed to see the whole pool.
    for (int i = 0; i < 200; ++i) {
        h.hud->HudUIChellenges();
        const engine::Sprite avatar = h.hud->opponentAvatarImage->sprite;
        const std::string name = h.hud->opponentName->text;
        ASSERT_FALSE(name.empty());
        // The avatar shown is the face of the player of that name.
        const auto named = std::find(h.hud->playerNames.begin(), h.hud->playerNames.end(), name);
        ASSERT_NE(named, h.hud->playerNames.end());
        // The position of the name in playerNames is used as an index into playerAvatars. The
        // lookup takes the first match, so it relies on the names being distinct.
        EXPECT_EQ(avatar, h.hud->playerAvatars[static_cast<size_t>(named - h.hud->playerNames.begin())]);
        opponents.insert(name);
    }
    // Equality with the pool size means no index is excluded from the draw, not even the selected
    // player's.
    EXPECT_EQ(opponents.size(), h.hud->playerAvatars.size())
        << "the whole pool can come up, the player's own avatar too";
}

TEST(HudManager, SingleWicketAndMidMatchPlayerChangeSetTheirAvatars) {
    Hud h;
    // The first argument is the player's index and the second the opponent's. The opponent gets a
    // name from the list, while the player is labelled "YOU" whatever index was passed.
    h.hud->SetPlayerAvatarSingleWicket(1, 4);
    EXPECT_EQ(h.hud->playerAvatarImageSingleWicket->sprite, h.hud->playerAvatars[1]);
    EXPECT_EQ(h.hud->opponentAvatarImageSingleWicket->sprite, h.hud->playerAvatars[4]);
    EXPECT_EQ(h.hud->opponentNameSingleWicket->text, h.hud->playerNames[4]);
    EXPECT_EQ(h.hud->playerNameSingleWicket->text, "YOU");

    // A change during a match updates the player's image on three mode panels at once, so
    // switching display later cannot show the old face.
    h.hud->SetAlPlayerAvatarsFromGameplay(2);
    for (engine::Image* image : {h.hud->playerAvatarImage.get(), h.hud->playerAvatarImageSingleWicket.get(),
                                 h.hud->playerAvatarImageFiveOvers.get()})
        EXPECT_EQ(image->sprite, h.hud->playerAvatars[2]);
    // The opponent still has avatar 4 from the call above. The check depends on avatars 2 and 4
    // being different sprites.
    EXPECT_NE(h.hud->opponentAvatarImageSingleWicket->sprite, h.hud->playerAvatars[2]);
}

TEST(HudManager, OversLabelCountsCompletedOversAndBallsOfTheOver) {
    Hud h;
    // Zeroed because the label call also maintains this counter, which is checked at the end.
    Constants::oversCount = 0;
    const std::vector<std::pair<int, std::string>> expected = {
        {1, "OVERS: 0.1"},  {5, "OVERS: 0.5"},  {6, "OVERS: 1.0"}, {7, "OVERS: 1.1"},
        {12, "OVERS: 2.0"}, {13, "OVERS: 2.1"}, {30, "OVERS: 5.0"}};
    // Cursor into the expected list, which is sorted by ball number. The balls between its entries
    // are still sent to the display but not compared.
    size_t next = 0;
    for (int ball = 1; ball <= 30; ++ball) {
        // Balls are counted from 1 and the label reads completed overs, a dot, then balls of the
        // current over. Ball 6 completes an over and gives 1.0, not 0.6; ball 13 is 2 * 6 + 1 and
        // gives 2.1.
        h.hud->SetBallScoreFiveOversMatch(ball);
        if (next < expected.size() && expected[next].first == ball) {
            EXPECT_EQ(h.hud->ballsCountFiveOvers->text, expected[next].second) << "after ball " << ball;
            ++next;
        }
    }
    EXPECT_EQ(Constants::oversCount, 5);
    h.hud->SetBallsFiveOversMatch();
    EXPECT_EQ(h.hud->ballsCountFiveOvers->text, "OVERS: 0.0");
}

TEST(HudManager, BeatYourBestRecordIsStoredAsSoonAsTheTotalPassesIt) {
    Hud h;
    h.prefs.SetInt(PrefKeys::HighScoreBeatYourBest, 10);
    // Starting from a record of 10: 4 is below it and changes nothing, 10 equals it and leaves 10,
    // then 12 and 18 pass it and are stored at once, before the innings has ended.
    const std::vector<std::pair<int, int>> totalsAndBest = {{4, 10}, {10, 10}, {12, 12}, {18, 18}};
    for (auto [total, best] : totalsAndBest) {
        h.hud->SetTotalRunsBeatYourBest(total);
        EXPECT_EQ(h.prefs.GetInt(PrefKeys::HighScoreBeatYourBest, -1), best) << "total " << total;
        EXPECT_EQ(h.hud->beatYourBestTotalRuns->text, std::to_string(total) + "/0");
        // The label shows the record after the update, so at a total of 12 it already reads 12
        // rather than the old 10.
        EXPECT_EQ(h.hud->highTotalRuns->text, std::to_string(best));
    }
    // A fresh innings starts at 0 and leaves the record alone.
    h.hud->SetTotalRunsBeatYourBest(0);
    EXPECT_EQ(h.prefs.GetInt(PrefKeys::HighScoreBeatYourBest, -1), 18);
    EXPECT_EQ(h.hud->highTotalRuns->text, "18");
}

TEST(HudManager, BallCellsTakeTheBallBeingScoredAndIgnoreBallsWithoutACell) {
    Hud h;
    using CellList = std::vector<engine::Ref<engine::Text>>;
    // Ties a mode's write and reset methods to the cells they act on, so the same checks run for
    // both displays that have ball cells.
    struct Cells {
        void (HudManager::*write)(int);
        void (HudManager::*reset)();
        CellList& (*cells)(HudManager&);
    };
    const Cells modes[] = {{&HudManager::SetBallScore, &HudManager::ResetBalls,
                            [](HudManager& hud) -> CellList& { return hud.ballScore; }},
                           {&HudManager::SetBallScoreForSingleWicket, &HudManager::ResetBallsForSingleWicket,
                            [](HudManager& hud) -> CellList& { return hud.ballScoreForSingleWicket; }}};
    for (const Cells& c : modes) {
        // A reference to the display's own list, so the check after the reset sees the live cells;
        // texts below is a copy taken before it.
        const auto& cells = c.cells(*h.hud);
        ASSERT_EQ(cells.size(), 6u);
        // Ball n belongs to cell n - 1, so 1 to 6 have a cell while 0, 7 and 1000000 fall outside
        // and must be ignored without touching memory beyond the list.
        for (int ball : {0, 1, 2, 3, 4, 5, 6, 7, 1000000}) {
            // The ball number travels through Constants and the runs through the argument. With
            // ball % 7, balls 1 to 6 score their own number, while 7 scores 0 and 1000000 scores
            // 1, so a late ball wrapped or clamped onto the last cell would replace its "6".
            Constants::ballNumber = ball;
            (h.hud->*c.write)(ball % 7);
        }
        std::vector<std::string> texts;
        for (const auto& cell : cells) texts.push_back(cell->text);
        EXPECT_EQ(texts, (std::vector<std::string>{"1", "2", "3", "4", "5", "6"}));
        (h.hud->*c.reset)();
        for (const auto& cell : cells) EXPECT_EQ(cell->text, "");
    }
}

TEST(HudManager, InningsResetClearsTheDisplayAndKeepsTheRules) {
    Hud h;
    // Every display is dirtied first, on all the mode panels, because the reset must clear them
    // whichever mode was being played.
    for (const auto& cell : h.hud->ballScore) cell->text = "4";
    for (const auto& cell : h.hud->ballScoreForSingleWicket) cell->text = "6";
    for (engine::Text* t : {h.hud->totalRun.get(), h.hud->beatYourBestTotalRuns.get(), h.hud->fiveOversTotalRuns.get(),
                            h.hud->singleWicketTotalRuns.get()})
        t->text = "41";
    h.hud->ballsCountFiveOvers->text = "OVERS: 3.2";
    h.hud->target->text = "44";
    h.prefs.SetInt(PrefKeys::HighScoreBeatYourBest, 63);
    // Balls and target define the innings and must survive the reset; ball number, runs and overs
    // are progress and must return to zero.
    Constants::totalBalls = 30;
    Constants::totalTarget = 44;
    Constants::ballNumber = 20;
    Constants::totalRuns = 41;
    Constants::oversCount = 3;

    // Called on Constants, yet it also has to reach the display, which it can do here because the
    // menu root exists.
    Constants::ResetGameplayScene();

    for (engine::Text* t : {h.hud->totalRun.get(), h.hud->beatYourBestTotalRuns.get(), h.hud->fiveOversTotalRuns.get(),
                            h.hud->singleWicketTotalRuns.get()})
        EXPECT_EQ(t->text, "0/0");
    for (const auto& cell : h.hud->ballScore) EXPECT_EQ(cell->text, "");
    for (const auto& cell : h.hud->ballScoreForSingleWicket) EXPECT_EQ(cell->text, "");
    EXPECT_EQ(h.hud->ballsCountFiveOvers->text, "OVERS: 0.0");
    // The label was not set above, so 63 can only have come from the stored preference during the
    // reset.
    EXPECT_EQ(h.hud->highTotalRuns->text, "63");
    EXPECT_EQ(h.hud->target->text, "44");
    EXPECT_EQ(Constants::ballNumber, 0);
    EXPECT_EQ(Constants::totalRuns, 0);
    EXPECT_EQ(Constants::oversCount, 0);
    EXPECT_EQ(Constants::totalBalls, 30);
    EXPECT_EQ(Constants::totalTarget, 44);
}

TEST(HudManager, InningsResetWithoutTheMenuRootClearsOnlyTheState) {
    // A bare world with no canvas built in it. The reset must still zero the counters when there
    // is no display to clear.
    testing_support::TestWorld t;
    Constants::ballNumber = 4;
    Constants::ResetGameplayScene();
    EXPECT_EQ(Constants::ballNumber, 0);
}

TEST(HudManager, CustomizationButtonOpensItsScreenOverAFrozenMatch) {
    Hud h;
    h.hud->CustomizationButtonPressed();
    EXPECT_TRUE(MenuManager::instance->_screenManager->GetScreenStatus(ScreenId::kCustomization)->activeSelf());
    // Time scale 0 stops game time, so the match waits behind the open screen.
    EXPECT_EQ(h.world.clock().timeScale(), 0);
}

// The batting scene's controller with a bowler whose animator the countdown holds still.
struct Countdown : Hud {
    // The animator sits on a child of the bowler object, so the countdown has to find it below the
    // object that GameManager refers to. The bowler is assigned before the frame is stepped, so
    // the controller's first frame already has it.
    Countdown() {
        engine::GameObject& bowler = Object("Bowler");
        animator = &Object("Body", &bowler).AddComponent<engine::Animator>();
        game = &Object("Game Manager").AddComponent<GameManager>();
        game->Bowler = bowler;
        Frames(1);
    }
    std::string Digit() const { return hud->countDownText->text; }
    bool PanelShown() const { return hud->countdownPanel->activeSelf(); }
    // Total since the world began, so clicks from an abandoned countdown stay in the count.
    size_t Clicks() { return Played("button_clicked").size(); }

    engine::Animator* animator = nullptr;
    GameManager* game = nullptr;
};

TEST(HudManager, CountdownShowsThreeTwoOneStartWithAClickEachThenCloses) {
    Countdown c;
    // The constructor has already stepped a frame, so the moments below are measured from here and
    // not from zero.
    const double t0 = c.world.clock().time();
    c.hud->CountDown();
    EXPECT_EQ(c.Digit(), "3");
    EXPECT_TRUE(c.PanelShown());
    EXPECT_FALSE(c.animator->enabled());

    struct Moment {
        double at;
        const char* digit;
        // Running total, not clicks since the previous moment.
        size_t clicks;
        bool shown;
    };
    // The moments come in pairs around the 0.8 mark of a second, where changes happen: a click
    // near 0.8 with "3" still up, "2" near 1.8, "1" near 2.8, "START" without a click near 3.8,
    // and the close near 4.8. The 0.05 margin on either side absorbs frame length.
    for (const Moment& m : {Moment{0.75, "3", 0, true}, Moment{0.85, "3", 1, true}, Moment{1.75, "3", 1, true},
                            Moment{1.85, "2", 2, true}, Moment{2.85, "1", 3, true}, Moment{3.85, "START", 3, true},
                            Moment{4.75, "START", 3, true}, Moment{4.85, "START", 3, false}}) {
        c.Until(t0 + m.at);
        SCOPED_TRACE(m.at);
        EXPECT_EQ(c.Digit(), m.digit);
        EXPECT_EQ(c.Clicks(), m.clicks);
        EXPECT_EQ(c.PanelShown(), m.shown);
        // The bowler is held for exactly as long as the panel is up, and must be released when it
        // closes or the match could not go on.
        EXPECT_EQ(c.animator->enabled(), !m.shown);
    }
    EXPECT_EQ(c.hud->countDown, -1);
}

TEST(HudManager, CountdownStandsStillWhileTheGameIsFrozen) {
    Countdown c;
    c.hud->CountDown();
    // One second is past the first click near 0.8 but before "2" near 1.8.
    c.Seconds(1.0);
    c.world.clock().SetTimeScale(0);
    // Steps frames while game time stands still. Until would loop for ever here, because it waits
    // for the game clock to advance.
    c.Seconds(5);
    EXPECT_EQ(c.Digit(), "3");
    EXPECT_EQ(c.Clicks(), 1u);
    EXPECT_TRUE(c.PanelShown());
    c.world.clock().SetTimeScale(1);
    // Countdown time is now 1.0 + 1.0 = 2.0, past 1.8, so "2" shows; the five frozen seconds
    // counted for nothing. Three more make 5.0, past the close near 4.8.
    c.Seconds(1.0);
    EXPECT_EQ(c.Digit(), "2");
    c.Seconds(3.0);
    EXPECT_FALSE(c.PanelShown());
    EXPECT_TRUE(c.animator->enabled());
}

TEST(HudManager, ASecondCountdownStartsAgainFromThree) {
    Countdown c;
    c.hud->CountDown();
    c.Seconds(2.0);
    ASSERT_EQ(c.Digit(), "2");
    c.hud->CountDown();
    EXPECT_EQ(c.Digit(), "3");
    // Six seconds after the first call and four after the second. The first countdown would have
    // closed the panel near 4.8, so a panel still open shows that it was cancelled.
    c.Seconds(4.0);
    EXPECT_TRUE(c.PanelShown()) << "the first countdown must not close the panel early";
    EXPECT_EQ(c.Digit(), "START");
    c.Seconds(1.0);
    EXPECT_FALSE(c.PanelShown());
    EXPECT_TRUE(c.animator->enabled());
    // Two clicks from the abandoned run, near 0.8 and 1.8, plus three from the full one.
    EXPECT_EQ(c.Clicks(), 5u);
}

TEST(HudManager, ButtonOperationsAreCallableByName) {
    Hud h(1);
    // These names are looked up as strings at run time, so renaming a method without its
    // registration would compile and fail only when called.
    for (const char* name : {"HudUIChellenges", "HudUIBeatYourBest", "HudUIFiveOvers", "HudUISingleWicket",
                             "HudUIForActivity", "ResetBalls", "ResetBallsForSingleWicket", "SetBallsFiveOversMatch",
                             "CustomizationButtonPressed", "CountDown"})
        EXPECT_TRUE(h.hud->HasMethod(name)) << name;
    h.hud->CallMethod("HudUIForActivity");
    EXPECT_TRUE(h.hud->hudForActivityScene->activeSelf());
}

}  // namespace
