/*
 * Copies the slider's value straight into the batsman's local x and completes the tutorial's first
 * step on the way. The stored tutorial preference is read afresh each time, and decides both
 * whether OnEnable shows the hint and whether a movement counts as the step.
 */
#include "game/gameplay/BattingSliderManager.h"

#include "engine/ui/Slider.h"
#include "game/core/Constants.h"
#include "game/core/PrefKeys.h"
#include "game/core/TutorialSteps.h"
#include "game/gameplay/GameManager.h"
#include "game/gameplay/TutorialProgress.h"

BattingSliderManager::BattingSliderManager() { Expose("Slider", &BattingSliderManager::Slider); }

void BattingSliderManager::Awake() {
    if (!battingSlider) battingSlider = gameObject().GetComponent<engine::Slider>();
}

bool BattingSliderManager::TutorialAtFirstStep() {
    return Constants::GetPref(PrefKeys::TutorialManager) == TutorialStep::kFirstRun;
}

void BattingSliderManager::OnEnable() {
    if (TutorialAtFirstStep() && tutorialText) tutorialText->SetActive(true);
}

void BattingSliderManager::Slider() {
    if (!battingSlider) return;
    const float value = battingSlider->value();
    // This comes before the batsman is looked up, so the step can complete without one. The test
    // is strict: 75 is not enough, 75.5 is.
    if (TutorialAtFirstStep() && value > kTutorialStepValue) FirstTutorialStepDone();
    GameManager* game = GameManager::instance.get();
    engine::GameObject* batsman = game ? game->Player.get() : nullptr;
    if (!batsman) return;
    engine::Vec3 at = batsman->transform().localPosition();
    at.x = value;
    batsman->transform().SetLocalPosition(at);
}

void BattingSliderManager::FirstTutorialStepDone() {
    if (tutorialText) tutorialText->SetActive(false);
    TutorialProgress::SliderStepDone();
}
