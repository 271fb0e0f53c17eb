/*
 * Moves the first-run tutorial from stage to stage by switching scene objects, showing a banner
 * and storing the step reached. The step lives in the preferences, so it outlasts the session.
 * SliderStepDone, FirstTap and Completed each store their step, then offer the skip button and
 * report to analytics. A menu or HUD that is absent is passed over, and the step is stored all the
 * same.
 */
#include "game/gameplay/TutorialProgress.h"

#include "engine/core/Trace.h"
#include "engine/render/MeshRenderer.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/gameplay/Constants.h"
#include "game/gameplay/FieldngManager.h"
#include "game/gameplay/GameManager.h"
#include "game/gameplay/PrefKeys.h"
#include "game/gameplay/TutorialSteps.h"
#include "game/modes/HudManager.h"
#include "game/modes/UIManager.h"
#include "game/ui/MenuManager.h"

namespace TutorialProgress {
namespace {
// The tutorial innings never runs out of balls or reaches its target.
constexpr int kTutorialInnings = MenuManager::kTutorialInnings;

// Takes empty references, so the stage functions can list objects that a scene may not have set.
void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

void Banner(const char* text) {
    if (UIManager* ui = MenuManager::GameplayUI()) ui->ShotIndicationFunction(text);
}

void NextBallMark() {
    if (HudManager* hud = MenuManager::Hud()) hud->BallFillingTutorial();
}

// Changes only the renderer's flag; the pointer object's own active state stays as it was.
void ShowBallTip(GameManager& game) {
    if (game.ballTipPointer)
        if (auto* sprite = game.ballTipPointer->GetComponent<engine::MeshRenderer>()) sprite->visible = true;
}
}  // namespace

int Step() { return Constants::GetPref(PrefKeys::TutorialManager); }

// The stage functions store their step through here, which keeps the saved value and the trace
// events in agreement.
void SetStep(int step) {
    Constants::SetPrefs(PrefKeys::TutorialManager, step);
    engine::Trace::Event("tutorial", {{"step", step}});
}

// Each stage passes its own number and the configured one decides: with stepToSkipTutorialButton
// at 2, only the call from SliderStepDone shows the button. A mismatch leaves the button as it is
// and does not hide it.
void OfferSkipButton(int moment) {
    if (!Constants::isSkipTutorialJson || Constants::stepToSkipTutorialButton != moment) return;
    if (HudManager* hud = MenuManager::Hud()) SetActive(hud->skipTutorialBtn, true);
}

// Hands control from the batting slider to the joystick: the joystick, its tutorial overlay, the
// bowler and the fielders come on and the slider goes off. The menu and game are looked up once
// and tested at each use, since either may be absent.
void SliderStepDone() {
    MenuManager* menu = MenuManager::instance.get();
    GameManager* game = GameManager::instance.get();
    Banner("WELLDONE");
    NextBallMark();
    if (menu) {
        SetActive(menu->fixedJoystickForGameplay, true);
        SetActive(menu->fixedJoystickTutorial, true);
    }
    if (game) SetActive(game->Bowler, true);
    SetStep(TutorialStep::kSliderDone);
    if (menu) SetActive(menu->tutorialPlaySHotText, true);
    if (game) ShowBallTip(*game);
    if (FieldngManager* fielding = FieldngManager::instance.get()) fielding->EnableFielders();
    if (menu) SetActive(menu->battingSlider, false);
    OfferSkipButton(2);
    ReportStep("Tutoiral_Step1");
}

// Reverses part of SliderStepDone: the slider comes back and the joystick's tutorial overlay goes,
// while the joystick itself stays on.
void FirstTap(GameManager& game) {
    if (MenuManager* menu = MenuManager::instance.get()) {
        SetActive(menu->battingSlider, true);
        SetActive(menu->fixedJoystickTutorial, false);
        SetActive(menu->fixedJoystickForGameplay, true);
    }
    Banner("EXCELLENT");
    NextBallMark();
    game.StartBowling();
    SetStep(TutorialStep::kBowling);
    // Written after StartBowling, so these values replace whatever that call may have left in
    // them.
    Constants::totalBalls = kTutorialInnings;
    Constants::totalTarget = kTutorialInnings;
    OfferSkipButton(1);
    ReportStep("Tutoiral_Step2");
}

// Clears away the tutorial's button and text, brings the stumps back and stores the final step.
void Completed(GameManager& game) {
    HudManager* hud = MenuManager::Hud();
    if (hud) SetActive(hud->skipTutorialBtn, false);
    SetActive(game.stump, true);
    // The step is not 0 any more: the normal beat-your-best display.
    if (hud) hud->HudUIBeatYourBest();
    if (MenuManager* menu = MenuManager::instance.get()) SetActive(menu->tutorialPlaySHotText, false);
    SetStep(TutorialStep::kCompleted);
    Banner("TUTORIAL COMPLETED");
    OfferSkipButton(3);
    ReportState("TutorialEnded");
    ReportStep("Tutoiral_Step3");
}

// Stage names such as "Tutoiral_Step1" also serve as stored once-only guards (see PrefKeys), so
// their spelling has to stay as it is.
void ReportStep(const char* state) { AnalyticsManager::Instance()->FTF_Event_FirebaseAnalytics(state); }
void ReportState(const char* state) { AnalyticsManager::Instance()->TutorialAnalysis(state); }

}  // namespace TutorialProgress
