#include "game/gameplay/TutorialProgress.h"

#include "engine/core/Trace.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Text.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/core/Constants.h"
#include "game/core/Innings.h"
#include "game/core/PrefKeys.h"
#include "game/core/TutorialSteps.h"
#include "game/gameplay/FieldngManager.h"
#include "game/gameplay/GameManager.h"
#include "game/gameplay/MatchEvents.h"
#include "game/ui/MenuManager.h"

namespace TutorialProgress {
namespace {
// The tutorial innings never runs out of balls or reaches its target.
constexpr int kTutorialInnings = MenuManager::kTutorialInnings;

// Takes empty references, so the stage functions can list objects that a scene may not have set.
void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

void Banner(const char* text) { MatchEvents::banner.Emit(text); }

void NextBallMark() { MatchEvents::tutorialBallMarked.Emit(); }

void ShowHint(MenuManager& menu, const char* hint) {
    if (!menu.tutorialPlaySHotText) return;
    if (auto* text = menu.tutorialPlaySHotText->GetComponent<engine::Text>()) text->text = hint;
    menu.tutorialPlaySHotText->SetActive(true);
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

void OfferSkipButton(int moment) {
    if (!Constants::isSkipTutorialJson || Constants::stepToSkipTutorialButton != moment) return;
    MatchEvents::skipTutorialShown.Emit(true);
}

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
    if (menu) ShowHint(*menu, kTapToBowlHint);
    if (game) ShowBallTip(*game);
    if (FieldngManager* fielding = FieldngManager::instance.get()) fielding->EnableFielders();
    if (menu) SetActive(menu->battingSlider, false);
    OfferSkipButton(2);
    ReportStep("Tutoiral_Step1");
}

void FirstTap(GameManager& game) {
    if (MenuManager* menu = MenuManager::instance.get()) {
        SetActive(menu->battingSlider, true);
        SetActive(menu->fixedJoystickTutorial, false);
        SetActive(menu->fixedJoystickForGameplay, true);
        // The hint moves on from the tap to the swing, in the tutorial's own innings only.
        if (game.tutorialInnings) ShowHint(*menu, kPlayShotHint);
    }
    Banner("EXCELLENT");
    NextBallMark();
    // Only the tutorial's own innings waits for this tap to bowl, and only it is endless.
    // A match the tutorial resumes in is bowling already (its countdown started it) and
    // keeps its balls and its target.
    if (game.tutorialInnings) game.StartBowling();
    SetStep(TutorialStep::kBowling);
    if (game.tutorialInnings) SetInnings(kTutorialInnings, kTutorialInnings);
    OfferSkipButton(1);
    ReportStep("Tutoiral_Step2");
}

void Completed(GameManager& game) {
    MatchEvents::skipTutorialShown.Emit(false);
    SetActive(game.stump, true);
    // The step is not 0 any more: the tutorial's innings goes on with the normal
    // beat-your-best display; a match it resumed in already shows its own.
    if (game.tutorialInnings) MatchEvents::tutorialInningsGoesOn.Emit();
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
