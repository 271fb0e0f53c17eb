/*
 * Drives the objective screen from its opening, through the OK countdown, to the first ball,
 * checking at set game times what is shown, heard and started. MatchOpening builds the canvas,
 * sound, commentary and a batting controller whose start opens the screen, so preferences and
 * match values are filled in before that controller exists. A test then presses OK, steps the
 * clock relative to the press, and reads the result from active flags, audio events, trace lines
 * and a preference. CountdownOverAdverts uses an advert world instead, to check that the medium
 * rectangle leaves when the countdown ends.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Trace.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/core/CommentarySystem.h"
#include "game/core/Constants.h"
#include "game/core/PrefKeys.h"
#include "game/core/ScreenIds.h"
#include "game/core/SoundManager.h"
#include "game/gameplay/BowlingManager.h"
#include "game/gameplay/GameManager.h"
#include "game/modes/HudManager.h"
#include "game/modes/ObjectiveScreenListner.h"
#include "game/ui/MenuManager.h"
#include "game/ui/ScreenManager.h"
#include "scenes/MenuRoot.h"
#include "tests/support/AdWorld.h"
#include "tests/support/TestWorld.h"

namespace {

// The canvas over a batting controller, as a match opens once the tutorial is done:
// the controller's start puts the objective screen up.
struct MatchOpening : testing_support::TestWorld {
    explicit MatchOpening(const std::string& mode, int balls, int target) {
        // The trace goes to memory so that StartCommentary can read its lines back. It opens
        // before the world is built, so lines written during the setup are kept too.
        engine::Trace::OpenMemory();
        prefs.SetInt(PrefKeys::TutorialManager, 5);
        prefs.SetInt(PrefKeys::SoundManager, 1);
        prefs.SetInt(PrefKeys::CommentaryManager, 1);
        prefs.SetInt(PrefKeys::LanguageIndex, 0);
        Constants::selectedMode = mode;
        Constants::totalBalls = balls;
        Constants::totalTarget = target;
        scenes::BuildMenuRoot(world);
        menu = MenuManager::instance.get();
        hud = menu->_hudManager.get();
        screens = menu->_screenManager.get();

        engine::GameObject& sound = Object("Sound Manager");
        SoundManager& manager = sound.AddComponent<SoundManager>();
        // Both sources and the clip list are in place before Frames(1) below, which is the first
        // frame this manager lives through.
        manager.playSound = Object("effects", &sound).AddComponent<engine::AudioSource>();
        manager.playMusic = Object("music", &sound).AddComponent<engine::AudioSource>();
        SoundManager::FillDefaultClips(manager);
        engine::GameObject& voice = Object("Commentary");
        auto& commentary = voice.AddComponent<CommentarySystem>();
        commentary.playSound = voice.AddComponent<engine::AudioSource>();
        CommentarySystem::FillFromIndex(commentary);

        ballTip = &Object("Ball Tip").AddComponent<engine::MeshRenderer>();
        bowling = &Object("Bowling Manager").AddComponent<BowlingManager>();
        Frames(1);
        menu->CancelInvoke();  // no menu scene: the match is here

        game = &Object("Game Manager").AddComponent<GameManager>();
        // The pointer and the bowling manager are assigned after the component is added but before
        // the next frame, because that frame runs the controller's start and with it the opening
        // of the objective screen.
        game->ballTipPointer = ballTip->gameObject();
        game->_bowlingManager = bowling;
        Frames(1);
        objective = screens->GetScreenStatus(ScreenId::kObjective)->GetComponent<ObjectiveScreenListner>();
        // Both controls are hidden by hand so that ControlsShown reads false before OK is pressed,
        // and a later true must come from the countdown.
        menu->fixedJoystickForGameplay->SetActive(false);
        menu->battingSlider->SetActive(false);
    }
    // Constants outlives the world, so the match values go back to a six-ball challenge with no
    // target. Without this a later test that does not set them would inherit the last case, such
    // as BeatYourBest with its 1000090 balls.
    ~MatchOpening() {
        engine::Trace::Close();
        Constants::selectedMode = "Chellenges";
        Constants::totalBalls = 6;
        Constants::totalTarget = 0;
    }

    bool ScreenShown() const { return screens->GetScreenStatus(ScreenId::kObjective)->activeSelf(); }
    bool ControlsShown() const {
        return menu->fixedJoystickForGameplay->activeSelf() && menu->battingSlider->activeSelf();
    }
    // Every call of the controller's StartBowling moves the bowling point once.
    int BowlingStarts() { return prefs.GetInt(PrefKeys::EasyBall, 0) - 1; }
    // Counts plays of the click clip over the whole life of the world, not since the last call.
    // Pressing OK adds none to this count, so the first click expected is the one that comes with
    // "2".
    size_t Clicks() {
        size_t n = 0;
        for (const auto& e : world.Service<engine::AudioSystem>().events())
            n += e.kind == engine::AudioEvent::Kind::Play && e.clip == "button_clicked";
        return n;
    }
    size_t StartCommentary() const {
        size_t n = 0;
        for (const auto& line : engine::Trace::Lines()) {
            const auto j = nlohmann::json::parse(line);
            // The order of the two tests matters: the parsed line is const, where looking up a
            // missing key is undefined in nlohmann::json, so "id" is read only once the line is
            // known to be a commentary event.
            n += j["ev"] == "commentary" && j["id"] == "start_match";
        }
        return n;
    }
    // The battingSlider object is the holder that gets shown and hidden; the Slider component sits
    // on its first child.
    engine::Slider& BattingSlider() const {
        return *menu->battingSlider->transform().GetChild(0).gameObject().GetComponent<engine::Slider>();
    }
    bool PressOk() { return objective->dialogueBox->GetComponentInChildren<engine::Button>()->Click(); }
    // Steps frames until `t` seconds of game time have passed since `from`.
    void At(double from, double t) {
        while (world.clock().time() < from + t) Frames(1);
    }

    MenuManager* menu = nullptr;
    HudManager* hud = nullptr;
    ScreenManager* screens = nullptr;
    GameManager* game = nullptr;
    engine::MeshRenderer* ballTip = nullptr;
    BowlingManager* bowling = nullptr;
    ObjectiveScreenListner* objective = nullptr;
};

using Panel = engine::Ref<engine::GameObject> ObjectiveScreenListner::*;
using Label = engine::Ref<engine::Text> ObjectiveScreenListner::*;

TEST(ObjectiveScreen, OpensOnTheModesPanelWithItsTargetAndBalls) {
    // The member pointers let one loop check four modes: each case names the panel that must be
    // active and the two labels on it that must be filled.
    struct Case {
        const char* mode;
        int balls, target;
        Panel panel;
        Label targetLabel, ballLabel;
        const char* targetText;
        const char* ballText;
    };
    using L = ObjectiveScreenListner;
    // The first three modes print Constants' target and balls as they are. BeatYourBest ignores
    // both, showing the stored high score (83) as its target and a fixed sentence in place of the
    // ball count.
    const std::vector<Case> cases = {
        {"Chellenges", 6, 24, &L::challengesBest, &L::ChallengesModeTarget, &L::ChallengesModeBall, "24", "6"},
        {"FiveOversMatch", 30, 57, &L::fiveOversBest, &L::fiveOversModeTarget, &L::fiveOversModeBall, "57", "30"},
        {"SingleWicket", 6, 11, &L::singleWicketBest, &L::singleWicketModeTarget, &L::singleWicketModeBall, "11", "6"},
        {"BeatYourBest", 1000090, 10000000, &L::beatYourBest, &L::beatYourBestModeTarget, &L::beatYourBestModeBall,
         "83", "BEAT YOUR HIGH SCORE\nIN UNLIMITED BALLS"},
    };
    const std::vector<Panel> panels = {&L::challengesBest, &L::fiveOversBest, &L::singleWicketBest, &L::beatYourBest};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        MatchOpening m(c.mode, c.balls, c.target);
        // The constructor has already opened the screen once by now, so 83 can reach the label
        // only through the second showing below.
        m.prefs.SetInt(PrefKeys::HighScoreBeatYourBest, 83);
        // Shown again, as a restarted level does: it fills itself afresh each time.
        m.screens->HidePanel(ScreenId::kObjective);
        m.screens->ShowPanel(ScreenId::kObjective);
        ASSERT_TRUE(m.ScreenShown());
        ObjectiveScreenListner& o = *m.objective;
        // Checks all four panels, so a panel left active from another mode fails the case as
        // surely as a missing one.
        for (Panel p : panels) EXPECT_EQ((o.*p)->activeSelf(), p == c.panel);
        EXPECT_EQ((o.*c.targetLabel)->text, c.targetText);
        EXPECT_EQ((o.*c.ballLabel)->text, c.ballText);
        EXPECT_EQ(o.counter, 3);
        EXPECT_TRUE(o.dialogueBox->activeSelf());
        EXPECT_FALSE(o.countDowntext->gameObject().activeSelf());
        EXPECT_EQ(o.countDowntext->text, "3");
        EXPECT_FALSE(m.ballTip->visible);
        EXPECT_TRUE(o.gameObject().GetComponent<engine::Image>()->enabled());
    }
}

// OK: 3, 2, 1 a second apart with a click for each new number, then "LET'S PLAY" with
// the batting controls up, and the first ball 4.3 s after the press.
TEST(ObjectiveScreen, OkCountsDownAndStartsTheBowling) {
    MatchOpening m("Chellenges", 6, 18);
    ObjectiveScreenListner& o = *m.objective;
    // The pause button is taken away first, so its return in the table below marks the moment the
    // bowling starts.
    m.hud->PauseButtonHandler(false);
    // Moves the slider by hand; after the countdown it must stand at kBattingSliderStart whatever
    // was set here.
    m.BattingSlider().SetValue(10);
    ASSERT_EQ(m.BowlingStarts(), 0);
    const double t0 = m.world.clock().time();
    ASSERT_TRUE(m.PressOk());
    EXPECT_FALSE(o.dialogueBox->activeSelf());
    EXPECT_TRUE(o.countDowntext->gameObject().activeSelf());

    // The steps fall at about 0.1, 1.1, 2.1, 3.1 and 4.3 s after the press, and the moments sit
    // 0.05 s to either side of most of them. The counter drops as its number is drawn, so it runs
    // one ahead of the text: at 1.15 s the text is "2" and the counter already 1, and at 3.15 s
    // "LET'S PLAY" goes with -1.
    struct Moment {
        double at;
        const char* text;
        int counter;
        size_t clicks;
        bool controls;
        bool started;
    };
    for (const Moment& at :
         {Moment{0.05, "3", 3, 0, false, false}, Moment{0.15, "3", 2, 0, false, false},
          Moment{1.05, "3", 2, 0, false, false}, Moment{1.15, "2", 1, 1, false, false},
          Moment{2.15, "1", 0, 2, false, false}, Moment{3.05, "1", 0, 2, false, false},
          Moment{3.15, "LET'S PLAY", -1, 2, true, false}, Moment{4.25, "LET'S PLAY", -1, 2, true, false},
          Moment{4.35, "LET'S PLAY", -1, 2, true, true}}) {
        m.At(t0, at.at);
        SCOPED_TRACE(at.at);
        EXPECT_EQ(o.countDowntext->text, at.text);
        EXPECT_EQ(o.counter, at.counter);
        EXPECT_EQ(m.Clicks(), at.clicks);
        EXPECT_EQ(m.ControlsShown(), at.controls);
        EXPECT_EQ(m.BowlingStarts(), at.started ? 1 : 0);
        EXPECT_EQ(m.ScreenShown(), !at.started);
        EXPECT_EQ(m.hud->pauseButton->activeSelf(), at.started);
        EXPECT_EQ(m.ballTip->visible, at.started);
        // The opening commentary comes with "LET'S PLAY", when the counter falls below zero, and
        // must not be spoken again by the later moments.
        EXPECT_EQ(m.StartCommentary(), at.counter < 0 ? 1u : 0u);
    }
    EXPECT_FLOAT_EQ(m.BattingSlider().value(), ObjectiveScreenListner::kBattingSliderStart);
    EXPECT_FALSE(o.countDowntext->gameObject().activeSelf());
    // Well past the first start, the count must still be 1: the countdown does not run a second
    // time by itself.
    m.Seconds(5);
    EXPECT_EQ(m.BowlingStarts(), 1);
}

// The pause screen's Home stops the countdown where it is; shown again, the screen
// starts over and its OK counts down in full once more.
TEST(ObjectiveScreen, StoppedCountdownNeverStartsTheBowling) {
    MatchOpening m("SingleWicket", 6, 9);
    ObjectiveScreenListner& o = *m.objective;
    ASSERT_TRUE(m.PressOk());
    // At 1.5 s the step at 1.1 s has passed and the one at 2.1 s has not, so the text is "2" with
    // one click made.
    m.Seconds(1.5);
    ASSERT_EQ(o.countDowntext->text, "2");
    o.CallMethod("StopCounter");
    // Five seconds more would cover the whole 4.3 s countdown, so anything still scheduled would
    // show up in the checks below.
    m.Seconds(5);
    EXPECT_EQ(o.countDowntext->text, "2");
    EXPECT_EQ(m.Clicks(), 1u);
    EXPECT_FALSE(m.ControlsShown());
    EXPECT_EQ(m.BowlingStarts(), 0);
    EXPECT_TRUE(m.ScreenShown());

    m.screens->HidePanel(ScreenId::kObjective);
    m.screens->ShowPanel(ScreenId::kObjective);
    EXPECT_EQ(o.counter, 3);
    EXPECT_EQ(o.countDowntext->text, "3");
    EXPECT_TRUE(o.dialogueBox->activeSelf());
    const double t0 = m.world.clock().time();
    ASSERT_TRUE(m.PressOk());
    // No start at 4.25 s and one at 4.35 s proves a full new count; a countdown resumed from "2"
    // would have started the bowling sooner.
    m.At(t0, 4.25);
    EXPECT_EQ(m.BowlingStarts(), 0);
    m.At(t0, 4.35);
    EXPECT_EQ(m.BowlingStarts(), 1);
    EXPECT_FALSE(m.ScreenShown());
}

// The canvas over an advert root whose house network fills the medium rectangle.
struct CountdownOverAdverts : testing_support::AdWorld {
    // The same id goes to the settings, the controller and MRecUp, so the banner the controller
    // asks for is the one the test looks up.
    static constexpr const char* kMRec = "unit-mrec";
    CountdownOverAdverts() {
        settings.AddUnit("mrec", kMRec, services::AdFormat::MRec);
        house->Configure(settings, {{"BEAT YOUR BEST", "How far can you go?"}});
        controller->MRECBannerAdUnitId = kMRec;
        prefs.SetInt(PrefKeys::TutorialManager, 5);
        scenes::BuildMenuRoot(world);
        Start();
        MenuManager::instance->CancelInvoke();
        screens = MenuManager::Screens();
    }
    // Asks the house network itself, apart from the controller's own isMRECBannerAdShowing flag;
    // the test checks that both agree at the end.
    bool MRecUp() const { return house->bannerVisible(kMRec); }
    ScreenManager* screens = nullptr;
};

TEST(ObjectiveScreen, TheCountdownTakesTheMediumRectangleDownAsTheBowlingStarts) {
    CountdownOverAdverts w;
    Constants::selectedMode = "Chellenges";
    Constants::totalBalls = 6;
    Constants::totalTarget = 12;
    w.controller->showNativeBannerAd();
    w.Seconds(0.7);
    ASSERT_TRUE(w.MRecUp());
    w.screens->ShowPanel(ScreenId::kObjective);
    auto* objective = w.screens->GetScreenStatus(ScreenId::kObjective)->GetComponent<ObjectiveScreenListner>();
    objective->OkButtonPressed();
    // Two seconds in, the count stands at "2"; three more pass the 4.3 s mark where the screen
    // closes and the bowling starts.
    w.Seconds(2);
    EXPECT_TRUE(w.MRecUp()) << "still up while the count runs";
    w.Seconds(3);
    EXPECT_FALSE(w.screens->GetScreenStatus(ScreenId::kObjective)->activeSelf());
    EXPECT_FALSE(w.MRecUp());
    EXPECT_FALSE(w.controller->isMRECBannerAdShowing);
}

}  // namespace
