#pragma once
// The loft meter: scoring fills it, and once full its button arms one lofted shot,
// which the next scoring event disarms again.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Sprite.h"

namespace engine {
class Image;
class Slider;
}  // namespace engine

class LoftListner : public engine::Component {
public:
    static constexpr float kFull = 0.99f;   // meter value that offers the loft
    static constexpr int kLoftPower = 400;  // Constants::loftPower while a loft is armed

    engine::Ref<engine::Slider> loftSlider;  // 0..1
    engine::Ref<engine::GameObject> loftButton;
    engine::Sprite loftEnabled;
    engine::Sprite loftDisabled;
    engine::Ref<engine::Image> loftIcon;

    LoftListner();

    void Start() override;

    // Adds `val` to the meter (0.1 a boundary, 0.03 a fielded shot).
    void FillLoftSliderValue(float val);
    // The loft button: the next struck ball is lofted.
    void PlayLoftShot();

private:
    void ShowButton(bool shown);
};
