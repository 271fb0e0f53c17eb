#pragma once
// The batting slider: its value is the batsman's x position along the crease. It
// also carries the first step of the first-run tutorial (move the batsman across).
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Slider;
}

class BattingSliderManager : public engine::Component {
public:
    // A value past this, while the tutorial is at its first step, completes that step.
    static constexpr float kTutorialStepValue = 75;

    engine::Ref<engine::Slider> battingSlider;     // found on this object when unset
    engine::Ref<engine::GameObject> tutorialText;  // shown while the tutorial is at its first step

    BattingSliderManager();

    void Awake() override;
    void OnEnable() override;

    // The slider's value changed: moves the batsman (GameManager::instance->Player).
    void Slider();
    // The tutorial's first step is done: its hint goes and the tutorial moves on.
    void FirstTutorialStepDone();

private:
    static bool TutorialAtFirstStep();
};
