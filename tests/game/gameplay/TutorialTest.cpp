// The first-run tutorial in the real batting scene under the real menu root: each step
// with what it shows and hides, the skip button's moments and the skip itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "app/BattingBot.h"
#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Trace.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "game/core/Constants.h"
#include "game/core/PrefKeys.h"
#include "game/core/ScreenIds.h"
#include "game/core/TutorialSteps.h"
#include "game/gameplay/BattingSliderManager.h"
#include "game/gameplay/GameManager.h"
#include "game/gameplay/TutorialProgress.h"
#include "game/modes/HudManager.h"
#include "game/modes/MatchModes.h"
#include "game/modes/UIManager.h"
#include "game/ui/MenuManager.h"
#include "game/ui/ScreenManager.h"
#include "scenes/GameplayScene.h"
#include "scenes/MenuRoot.h"
#include "tests/support/AnalyticsLog.h"
#include "tests/support/TestWorld.h"

namespace {

// A fresh install entering its first innings: the menu's tutorial button, the
// beat-your-best display set-up, then the batting scene.
struct TutorialMatch : testing_support::TestWorld {
    // `mode`'s innings, with its ball limit and (when given) its target, as its menu entry sets them.
    explicit TutorialMatch(int step = TutorialStep::kFirstRun, MatchMode mode = MatchMode::BeatYourBest,
                           std::optional<int> target = std::nullopt) {
        engine::Trace::OpenMemory();
        if (step != TutorialStep::kFirstRun) prefs.SetInt(PrefKeys::TutorialManager, step);
        engine::GameObject& root = scenes::BuildMenuRoot(world);
        Frames(1);
        menu = root.GetComponent<MenuManager>();
        menu->CancelInvoke("LoadScene");
        hud = menu->_hudManager.get();
        ui = menu->_gameplayUIManager.get();
        screens = menu->_screenManager.get();
        Constants::selectedMode = Rules(mode).id;
        Constants::totalBalls = Rules(mode).balls;
        if (step == TutorialStep::kFirstRun) menu->PlayTutorial();
        EnterMode(*hud, ModeEntry::FromMenu, target);
        scenes::BuildGameplay(world);
        Frames(2);
        game = GameManager::instance.get();
    }
    ~TutorialMatch() {
        engine::Trace::Close();
        Constants::isSkipTutorialJson = false;
        Constants::stepToSkipTutorialButton = 0;
        Constants::selectedMode = "Chellenges";
        Constants::totalBalls = 6;
        Constants::totalTarget = 0;
        Constants::ballNumber = 0;
    }

    int Step() const { return prefs.GetInt(PrefKeys::TutorialManager, 0); }
    static bool Shown(const engine::Ref<engine::GameObject>& object) { return object && object->activeInHierarchy(); }
    // The newest banner raised: the last one waiting its turn in the message slot, else
    // the one on show.
    std::string BannerText() const {
        const MessageSlot& slot = *ui->messages;
        if (!slot.Waiting().empty()) return slot.Waiting().back().text;
        return slot.Showing() ? slot.Showing()->text : ui->shotIndicationText->text;
    }
    int MarksShown() const {
        int n = 0;
        for (const auto& mark : hud->ballFillingTutorial) n += mark->gameObject().activeSelf() ? 1 : 0;
        return n;
    }
    BattingSliderManager* Slider() const {
        return menu->battingSlider->GetComponentInChildren<BattingSliderManager>(true);
    }
    void MoveBatsmanAcross() {
        engine::Slider* slider = menu->battingSlider->GetComponentInChildren<engine::Slider>(true);
        slider->SetValue(slider->maxValue());
        Frames(1);
    }
    void Tap() {
        game->ShotTheBall();
        Frames(1);
    }
    // The delivery in flight struck as `shot` grades it, whatever the distance.
    void Strike(void (GameManager::*shot)()) {
        game->ballClone = game->ballCloneToDestroy;
        (game->*shot)();
    }
    // Steps until the first delivery has left the bowler's hand.
    bool WaitForDelivery() {
        for (int i = 0; i < 60 * 8 && !game->ballClone; ++i) Frames(1);
        return static_cast<bool>(game->ballClone);
    }
    // The tutorial's analytics so far: first-time steps and tutorial states, in order.
    std::vector<std::string> Reported() const {
        std::vector<std::string> out;
        for (const auto& e : analytics.Events()) {
            if (e.name == "User_Behavior" && e.params["state"] != "Game_Started") out.push_back(e.params["state"]);
            if (e.name == "Tutorial_Playing") out.push_back(e.params["Tutorial_State"]);
        }
        return out;
    }
    std::vector<int> TracedSteps() const {
        std::vector<int> out;
        for (const auto& line : engine::Trace::Lines()) {
            auto j = nlohmann::json::parse(line);
            if (j["ev"] == "tutorial") out.push_back(j["step"].get<int>());
        }
        return out;
    }

    testing_support::AnalyticsLog analytics;
    MenuManager* menu = nullptr;
    HudManager* hud = nullptr;
    UIManager* ui = nullptr;
    ScreenManager* screens = nullptr;
    GameManager* game = nullptr;
};

TEST(Tutorial, AFreshInstallWalksThroughEveryStepWithItsDisplay) {
    TutorialMatch t;
    // Step 0: the tutorial panel and the slider, nothing to bowl at.
    ASSERT_EQ(t.Step(), TutorialStep::kFirstRun);
    EXPECT_TRUE(TutorialMatch::Shown(t.hud->hudForTutorial));
    for (const auto& panel : {t.hud->hudForBeatYourBest, t.hud->hudForChellenges, t.hud->hudForFiveOversMatch,
                              t.hud->hudForSingleWicketMatch, t.hud->hudForActivityScene})
        EXPECT_FALSE(TutorialMatch::Shown(panel));
    EXPECT_TRUE(TutorialMatch::Shown(t.menu->battingSlider));
    EXPECT_TRUE(TutorialMatch::Shown(t.Slider()->tutorialText));
    EXPECT_FALSE(TutorialMatch::Shown(t.menu->fixedJoystickForGameplay));
    EXPECT_FALSE(TutorialMatch::Shown(t.menu->fixedJoystickTutorial));
    EXPECT_FALSE(TutorialMatch::Shown(t.hud->pauseButton));
    EXPECT_FALSE(TutorialMatch::Shown(t.hud->customization));
    EXPECT_FALSE(TutorialMatch::Shown(t.game->stump));
    EXPECT_FALSE(TutorialMatch::Shown(t.game->Bowler));
    EXPECT_FALSE(t.screens->GetScreenStatus(ScreenId::kObjective)->activeSelf());
    EXPECT_FALSE(TutorialMatch::Shown(t.hud->skipTutorialBtn));
    EXPECT_EQ(t.MarksShown(), 0);

    // Step 0 -> 1: the batsman moved across.
    t.MoveBatsmanAcross();
    ASSERT_EQ(t.Step(), TutorialStep::kSliderDone);
    EXPECT_EQ(t.BannerText(), "WELLDONE");
    EXPECT_FALSE(TutorialMatch::Shown(t.Slider()->tutorialText));
    EXPECT_EQ(t.MarksShown(), 1);
    EXPECT_TRUE(TutorialMatch::Shown(t.menu->fixedJoystickForGameplay));
    EXPECT_TRUE(TutorialMatch::Shown(t.menu->fixedJoystickTutorial));
    EXPECT_TRUE(TutorialMatch::Shown(t.game->Bowler));
    EXPECT_TRUE(TutorialMatch::Shown(t.menu->tutorialPlaySHotText));
    EXPECT_TRUE(t.game->ballTipPointer->GetComponent<engine::MeshRenderer>()->visible);
    EXPECT_FALSE(TutorialMatch::Shown(t.menu->battingSlider));
    EXPECT_FALSE(TutorialMatch::Shown(t.game->stump));

    // Step 1 -> 2: the tap bowls the first ball.
    Constants::totalBalls = 6;  // whatever the innings was, the tutorial's is endless
    t.Tap();
    ASSERT_EQ(t.Step(), TutorialStep::kBowling);
    EXPECT_EQ(t.BannerText(), "EXCELLENT");
    EXPECT_EQ(t.MarksShown(), 2);
    EXPECT_TRUE(TutorialMatch::Shown(t.menu->battingSlider));
    EXPECT_FALSE(TutorialMatch::Shown(t.menu->fixedJoystickTutorial));
    EXPECT_TRUE(TutorialMatch::Shown(t.menu->fixedJoystickForGameplay));
    EXPECT_TRUE(TutorialMatch::Shown(t.menu->tutorialPlaySHotText));
    EXPECT_EQ(Constants::totalBalls, MenuManager::kTutorialInnings);
    EXPECT_EQ(Constants::totalTarget, MenuManager::kTutorialInnings);
    ASSERT_TRUE(t.WaitForDelivery());

    // A swing that misses the window does not count.
    t.game->TooEarlyShot();
    EXPECT_EQ(t.Step(), TutorialStep::kBowling);
    EXPECT_TRUE(TutorialMatch::Shown(t.hud->hudForTutorial));

    // Step 2 -> 3: the first struck ball. The shot then goes on as any shot does.
    t.Strike(&GameManager::GoodShot);
    ASSERT_EQ(t.Step(), TutorialStep::kCompleted);
    EXPECT_TRUE(TutorialMatch::Shown(t.game->stump));
    EXPECT_TRUE(TutorialMatch::Shown(t.hud->hudForBeatYourBest));
    EXPECT_FALSE(TutorialMatch::Shown(t.hud->hudForTutorial));
    EXPECT_FALSE(TutorialMatch::Shown(t.menu->tutorialPlaySHotText));
    EXPECT_FALSE(TutorialMatch::Shown(t.hud->skipTutorialBtn));
    EXPECT_EQ(t.BannerText(), "GOOD");
    EXPECT_TRUE(Constants::isBallPlayed);

    // Step 3 -> 4: the next delivery.
    t.game->StartBowling();
    EXPECT_EQ(t.Step(), TutorialStep::kDelivered);
    EXPECT_EQ(t.TracedSteps(), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(t.Reported(), (std::vector<std::string>{"TutorialStarted", "Tutoiral_Step1", "Tutoiral_Step2",
                                                      "TutorialEnded", "Tutoiral_Step3"}));
}

TEST(Tutorial, TheFirstTapNeverGradesABallEvenInFlight) {
    TutorialMatch t(TutorialStep::kSliderDone);
    t.game->StartBowling();
    ASSERT_TRUE(t.WaitForDelivery());
    const size_t before = engine::Trace::Lines().size();
    t.Tap();
    EXPECT_EQ(t.Step(), TutorialStep::kBowling);
    for (size_t i = before; i < engine::Trace::Lines().size(); ++i)
        EXPECT_EQ(engine::Trace::Lines()[i].find("\"grade\""), std::string::npos) << engine::Trace::Lines()[i];
}

// At each step the skip button shows only at the moment the remote value names.
TEST(Tutorial, TheSkipButtonShowsAtTheMomentTheRemoteValueNames) {
    struct Case {
        bool offered;
        int moment;
        int shownFromStep;  // -1: never
    };
    const Case cases[] = {{true, 0, 0},   {true, 2, 1},   {true, 1, 2},   {true, 3, 3}, {false, 0, -1},
                          {false, 1, -1}, {false, 2, -1}, {false, 3, -1}, {true, 7, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE("offered " + std::to_string(c.offered) + ", moment " + std::to_string(c.moment));
        Constants::isSkipTutorialJson = c.offered;
        Constants::stepToSkipTutorialButton = c.moment;
        TutorialMatch t;
        std::vector<bool> shown{TutorialMatch::Shown(t.hud->skipTutorialBtn)};
        t.MoveBatsmanAcross();
        shown.push_back(TutorialMatch::Shown(t.hud->skipTutorialBtn));
        t.Tap();
        shown.push_back(TutorialMatch::Shown(t.hud->skipTutorialBtn));
        ASSERT_TRUE(t.WaitForDelivery());
        t.Strike(&GameManager::PerfectShot);
        shown.push_back(TutorialMatch::Shown(t.hud->skipTutorialBtn));
        ASSERT_EQ(t.Step(), TutorialStep::kCompleted);
        for (int step = 0; step < 4; ++step) {
            // Shown at its moment; the completed tutorial hides it first, so from 0..2 it stays till then.
            const bool expected = c.shownFromStep >= 0 && step >= c.shownFromStep && (c.shownFromStep == 3 || step < 3);
            EXPECT_EQ(shown[static_cast<size_t>(step)], expected) << "at step " << step;
        }
    }
}

// Pressing skip at any step of the tutorial ends it: the match display, the stumps,
// the bowler and the controls, the time scale back to 1, and the first ball bowled.
TEST(Tutorial, TheSkipButtonEndsTheTutorialFromAnyStep) {
    for (int from : {TutorialStep::kFirstRun, TutorialStep::kSliderDone, TutorialStep::kBowling}) {
        SCOPED_TRACE("skipped at step " + std::to_string(from));
        Constants::isSkipTutorialJson = true;
        Constants::stepToSkipTutorialButton = 0;
        TutorialMatch t;
        if (from >= TutorialStep::kSliderDone) t.MoveBatsmanAcross();
        if (from >= TutorialStep::kBowling) t.Tap();
        ASSERT_EQ(t.Step(), from);
        engine::Time::SetTimeScale(0);
        ASSERT_TRUE(TutorialMatch::Shown(t.hud->skipTutorialBtn));
        t.hud->skipTutorialBtn->GetComponent<engine::Button>()->Click();
        // StartBowling moves the freshly completed tutorial on to its first delivery.
        EXPECT_EQ(t.Step(), TutorialStep::kDelivered);
        EXPECT_EQ(engine::Time::timeScale(), 1.0f);
        EXPECT_TRUE(TutorialMatch::Shown(t.hud->hudForBeatYourBest));
        EXPECT_FALSE(TutorialMatch::Shown(t.hud->hudForTutorial));
        EXPECT_FALSE(TutorialMatch::Shown(t.hud->skipTutorialBtn));
        EXPECT_FALSE(TutorialMatch::Shown(t.menu->fixedJoystickTutorial));
        EXPECT_FALSE(TutorialMatch::Shown(t.menu->tutorialPlaySHotText));
        EXPECT_TRUE(TutorialMatch::Shown(t.game->stump));
        EXPECT_TRUE(TutorialMatch::Shown(t.game->Bowler));
        EXPECT_TRUE(TutorialMatch::Shown(t.hud->pauseButton));
        EXPECT_TRUE(TutorialMatch::Shown(t.menu->fixedJoystickForGameplay));
        EXPECT_TRUE(TutorialMatch::Shown(t.menu->battingSlider));
        const std::vector<int> steps = t.TracedSteps();
        ASSERT_GE(steps.size(), 2u);
        EXPECT_EQ(steps[steps.size() - 2], TutorialStep::kCompleted);
        EXPECT_TRUE(t.WaitForDelivery());
        const std::vector<std::string> reported = t.Reported();
        ASSERT_FALSE(reported.empty());
        EXPECT_EQ(reported.back(), "SkipButtonPressed");
    }
}

// A tutorial left half-way resumes at its stored step in the next batting scene; a
// completed one plays a normal match with the objective screen.
TEST(Tutorial, TheNextBattingSceneStartsFromTheStoredStep) {
    {
        TutorialMatch t(TutorialStep::kCompleted);
        EXPECT_TRUE(t.screens->GetScreenStatus(ScreenId::kObjective)->activeSelf());
        EXPECT_TRUE(TutorialMatch::Shown(t.game->stump));
        EXPECT_TRUE(TutorialMatch::Shown(t.hud->hudForBeatYourBest));
        EXPECT_FALSE(TutorialMatch::Shown(t.hud->hudForTutorial));
    }
    {
        TutorialMatch t(TutorialStep::kSliderDone);
        t.Tap();
        EXPECT_EQ(t.Step(), TutorialStep::kBowling);
    }
}

// The hint under the batsman says what the step asks for: tap to bowl, then let go to
// swing. Wherever the window puts it, it leaves the batsman's crease in sight.
TEST(Tutorial, TheHintSaysWhatEachStepAsksAndLeavesTheCreaseClear) {
    TutorialMatch t;
    t.MoveBatsmanAcross();
    ASSERT_EQ(t.Step(), TutorialStep::kSliderDone);
    ASSERT_TRUE(TutorialMatch::Shown(t.menu->tutorialPlaySHotText));
    auto* hint = t.menu->tutorialPlaySHotText->GetComponent<engine::Text>();
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->text, TutorialProgress::kTapToBowlHint);

    // The crease at the batsman's end, from the stumps to the popping crease across the
    // return creases, as the main camera shows it (window pixels, y down).
    auto* camera = t.game->mainCamera->GetComponent<engine::Camera>();
    ASSERT_NE(camera, nullptr);
    const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
    float top = h, bottom = 0, left = w, right = 0;
    for (float x : {-1.6f, 1.6f})
        for (float z : {-10.06f, -8.84f}) {
            const engine::Vec3 p = camera->WorldToScreenPoint({x, 0.02f, z}, w, h);
            ASSERT_GT(p.z, 0);
            top = std::min(top, p.y), bottom = std::max(bottom, p.y);
            left = std::min(left, p.x), right = std::max(right, p.x);
        }
    const engine::Rect r = t.menu->tutorialPlaySHotText->GetComponent<engine::UiRect>()->ScreenRect();
    const engine::Vec2 a = engine::Screen::ToWindow({r.x, r.y}),
                       b = engine::Screen::ToWindow({r.x + r.width, r.y + r.height});
    const float hintTop = std::min(a.y, b.y), hintBottom = std::max(a.y, b.y);
    const float hintLeft = std::min(a.x, b.x), hintRight = std::max(a.x, b.x);
    const bool overlaps = hintLeft < right && hintRight > left && hintTop < bottom && hintBottom > top;
    EXPECT_FALSE(overlaps) << "hint " << hintLeft << ".." << hintRight << " x " << hintTop << ".." << hintBottom
                           << ", crease " << left << ".." << right << " x " << top << ".." << bottom;
    // Inside the window.
    EXPECT_GE(hintTop, 0);
    EXPECT_LE(hintBottom, h);

    t.Tap();
    ASSERT_EQ(t.Step(), TutorialStep::kBowling);
    EXPECT_TRUE(TutorialMatch::Shown(t.menu->tutorialPlaySHotText));
    EXPECT_EQ(hint->text, TutorialProgress::kPlayShotHint);
}

// A tutorial left after its slider step resumes in the next match, whatever it is. That
// match keeps its own innings: the first tap moves the tutorial on without making the
// innings endless or bowling a second ball, and the first struck ball completes the
// tutorial without swapping the match's display for beat-your-best's.
TEST(Tutorial, AMatchTheTutorialResumesInKeepsItsBallsTargetAndDisplay) {
    TutorialMatch t(TutorialStep::kSliderDone, MatchMode::Chellenges, 12);
    ASSERT_EQ(Constants::totalBalls, 6);
    ASSERT_EQ(Constants::totalTarget, 12);
    EXPECT_TRUE(t.screens->GetScreenStatus(ScreenId::kObjective)->activeSelf());
    // The objective's countdown starts the bowling; the tap comes during the first ball.
    t.game->StartBowling();
    ASSERT_TRUE(t.WaitForDelivery());
    t.Tap();
    EXPECT_EQ(t.Step(), TutorialStep::kBowling);
    EXPECT_EQ(Constants::totalBalls, 6);
    EXPECT_EQ(Constants::totalTarget, 12);
    // No second run-up: the bowler is not asked to bowl again while his ball is in play.
    auto* bowler = t.game->Bowler->GetComponent<engine::Animator>();
    ASSERT_NE(bowler, nullptr);
    EXPECT_FALSE(bowler->IsTriggerSet("FastBowl"));
    t.Strike(&GameManager::PerfectShot);
    ASSERT_EQ(t.Step(), TutorialStep::kCompleted);
    EXPECT_EQ(t.BannerText(), "PERFECT");
    EXPECT_TRUE(TutorialMatch::Shown(t.hud->hudForChellenges));
    EXPECT_FALSE(TutorialMatch::Shown(t.hud->hudForBeatYourBest));
    EXPECT_EQ(Constants::totalBalls, 6);
    EXPECT_EQ(Constants::totalTarget, 12);
}

// The same match played through by the bot is decided on its six balls or its target.
TEST(Tutorial, AChallengeTheTutorialResumesInIsDecided) {
    engine::Random::Seed(5);
    TutorialMatch t(TutorialStep::kSliderDone, MatchMode::Chellenges, 12);
    auto& bot = t.Object("Batting Bot").AddComponent<app::BattingBot>();
    bot.skill = 0.8f;
    bot.balls = 6;
    for (int frame = 0; frame < 60 * 120 && !t.world.quitRequested(); ++frame) t.Frames(1);
    int deliveries = 0;
    std::string status;
    for (const auto& line : engine::Trace::Lines()) {
        auto j = nlohmann::json::parse(line);
        if (j["ev"] == "delivery") deliveries = std::max(deliveries, j["ball"].get<int>());
        if (j["ev"] == "status") status = j["status"];
    }
    EXPECT_GE(t.Step(), TutorialStep::kCompleted);
    EXPECT_LE(deliveries, 6);
    EXPECT_TRUE(status == "won" || status == "lost") << "status '" << status << "' after " << deliveries;
    EXPECT_TRUE(Constants::matchDecided);
    EXPECT_TRUE(TutorialMatch::Shown(t.hud->hudForChellenges));
}

// The batting bot does the tutorial as a player would, through the same controls.
TEST(Tutorial, TheBotPlaysTheTutorialToItsEnd) {
    engine::Random::Seed(3);
    TutorialMatch t;
    auto& bot = t.Object("Batting Bot").AddComponent<app::BattingBot>();
    bot.skill = 0.8f;
    bot.balls = MenuManager::kTutorialInnings;
    bot.reviveAfterWicket = true;
    for (int frame = 0; frame < 60 * 120 && t.Step() < TutorialStep::kDelivered; ++frame) t.Frames(1);
    EXPECT_EQ(t.TracedSteps(), (std::vector<int>{0, 1, 2, 3, 4}));
}

}  // namespace
