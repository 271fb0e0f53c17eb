#pragma once
// A value between minValue and maxValue set by dragging along the slider. The
// fill and handle rectangles are children whose anchors the slider moves.
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"
#include "engine/ui/UiRect.h"

namespace engine {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    float minValue() const { return minValue_; }
    float maxValue() const { return maxValue_; }
    bool wholeNumbers() const { return wholeNumbers_; }
    void SetMinValue(float v);
    void SetMaxValue(float v);
    void SetWholeNumbers(bool v);

    float value() const { return value_; }
    // Clamped to the range (and rounded with wholeNumbers); onValueChanged fires if it changed.
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    float normalizedValue() const;
    void SetNormalizedValue(float t);

    SliderDirection direction() const { return direction_; }
    void SetDirection(SliderDirection d);

    Ref<UiRect> fillRect;    // stretched from the start to the value
    Ref<UiRect> handleRect;  // placed at the value
    UiEvent<float> onValueChanged;

    // Sets the value from a screen point, measured along the handle's (or fill's) parent.
    void SetValueFromScreenPoint(const Vec2& screenPoint);

    void OnPointerDown(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;
    void OnInitializePotentialDrag(PointerEventData& event) override;
    void OnEnable() override;

    // Moves the fill and handle to the current value.
    void UpdateVisuals();

private:
    float Constrain(float v) const;
    void Set(float v, bool notify);
    bool horizontal() const;
    bool reversed() const;

    float minValue_ = 0;
    float maxValue_ = 1;
    bool wholeNumbers_ = false;
    float value_ = 0;
    SliderDirection direction_ = SliderDirection::LeftToRight;
    Vec2 grabOffset_{0};  // keeps the handle under the finger when it is grabbed off-centre
};

}  // namespace engine
