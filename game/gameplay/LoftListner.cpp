/*
 * Swaps a filling slider for a button once the meter is full, and hands the armed shot on through
 * Constants::loftPower. The slider itself holds the meter's value.
 */
#include "game/gameplay/LoftListner.h"

#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/core/Constants.h"

LoftListner::LoftListner() { Expose("PlayLoftShot", &LoftListner::PlayLoftShot); }

void LoftListner::Start() {
    if (loftSlider) loftSlider->SetValue(0);
    ShowButton(false);
    if (loftIcon) loftIcon->sprite = loftDisabled;
}

void LoftListner::ShowButton(bool shown) {
    if (loftButton) loftButton->SetActive(shown);
    if (loftSlider) loftSlider->gameObject().SetActive(!shown);
}

void LoftListner::FillLoftSliderValue(float val) {
    if (!loftSlider) return;
    loftSlider->SetValue(loftSlider->value() + val);
    if (loftSlider->value() >= kFull) {
        ShowButton(true);
        return;
    }
    // Also how an armed loft ends: PlayLoftShot emptied the meter, so the next 0.1 stays below
    // 0.99 and lands here.
    Constants::loftPower = 0;
    ShowButton(false);
    if (loftIcon) loftIcon->sprite = loftDisabled;
}

void LoftListner::PlayLoftShot() {
    Constants::loftPower = kLoftPower;
    if (loftSlider) loftSlider->SetValue(0);
    if (loftIcon) loftIcon->sprite = loftEnabled;
}
