/*
 * Keeps a number within a range and maps it both ways to a place on a track. Setters go through
 * Set, which constrains the value, moves the fill and handle anchors and then notifies. Pointer
 * input runs the other way, from screen point to track fraction to SetNormalizedValue, and so ends
 * in Set too.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"

namespace engine {

float Slider::Constrain(float v) const {
    // The bounds may be given in either order, so they are sorted before clamping.
    const float lo = std::min(minValue_, maxValue_), hi = std::max(minValue_, maxValue_);
    v = Clamp(v, lo, hi);
    return wholeNumbers_ ? std::round(v) : v;
}

void Slider::Set(float v, bool notify) {
    const float next = Constrain(v);
    // Compared after Constrain, so with whole numbers a drag from 3 to 3.2 raises no event. The
    // visuals are still refreshed because the range may have changed: 5 sits at 0.5 in 0..10 but
    // at 0.25 in 0..20.
    if (next == value_) {
        UpdateVisuals();
        return;
    }
    value_ = next;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value_);
}

void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

void Slider::SetMinValue(float v) {
    minValue_ = v;
    Set(value_, true);
}

void Slider::SetMaxValue(float v) {
    maxValue_ = v;
    Set(value_, true);
}

void Slider::SetWholeNumbers(bool v) {
    wholeNumbers_ = v;
    Set(value_, true);
}

float Slider::normalizedValue() const {
    // Equal bounds would divide by zero. Swapped bounds work, as both signs flip: 7.5 between 10
    // and 0 gives 0.25.
    if (maxValue_ == minValue_) return 0;
    return Clamp01((value_ - minValue_) / (maxValue_ - minValue_));
}

void Slider::SetNormalizedValue(float t) { SetValue(minValue_ + (maxValue_ - minValue_) * Clamp01(t)); }

void Slider::SetDirection(SliderDirection d) {
    direction_ = d;
    UpdateVisuals();
}

bool Slider::horizontal() const {
    return direction_ == SliderDirection::LeftToRight || direction_ == SliderDirection::RightToLeft;
}

bool Slider::reversed() const {
    return direction_ == SliderDirection::RightToLeft || direction_ == SliderDirection::TopToBottom;
}

void Slider::UpdateVisuals() {
    const int axis = horizontal() ? 0 : 1;
    const float t = normalizedValue();
    if (UiRect* fill = fillRect.get()) {
        // Anchors are fractions of the parent, and the other axis keeps its full 0..1 span. At t =
        // 0.25 a reversed fill covers 0.75..1 and the handle sits at 0.75.
        Vec2 min(0), max(1);
        if (reversed())
            min[axis] = 1 - t;
        else
            max[axis] = t;
        fill->SetAnchors(min, max);
    }
    if (UiRect* handle = handleRect.get()) {
        Vec2 min(0), max(1);
        min[axis] = max[axis] = reversed() ? 1 - t : t;
        handle->SetAnchors(min, max);
    }
}

void Slider::SetValueFromScreenPoint(const Vec2& screenPoint) {
    const UiRect* track = nullptr;
    // The track is the parent of the handle, or else of the fill, because their anchors are set
    // relative to it; this object's own rectangle is the last resort.
    if (UiRect* h = handleRect.get()) track = h->parentRect();
    if (!track)
        if (UiRect* f = fillRect.get()) track = f->parentRect();
    if (!track) track = gameObject().GetComponent<UiRect>();
    if (!track) return;
    Vec2 local;
    if (!ScreenPointToLocalPointInRectangle(*track, screenPoint, local)) return;
    const int axis = horizontal() ? 0 : 1;
    const Rect r = track->rect();
    const float length = r.size()[axis];
    if (length <= 0) return;
    float t = Clamp01((local[axis] - r.min()[axis]) / length);
    // Mirrors the flip in UpdateVisuals, so the handle lands under the pointer in reversed
    // directions too.
    if (reversed()) t = 1 - t;
    SetNormalizedValue(t);
}

void Slider::OnPointerDown(PointerEventData& event) {
    Selectable::OnPointerDown(event);
    if (!IsInteractable()) return;
    // Grabbing the handle off its centre must not make the value jump: a press at 106 on a handle
    // centred at 100 stores 6, and a drag to 126 then counts as 120. A press elsewhere leaves 0
    // and jumps there.
    grabOffset_ = Vec2(0);
    UiRect* h = handleRect.get();
    if (h && h->gameObject().activeInHierarchy() && h->Contains(event.position))
        grabOffset_ = event.position - h->LocalToScreen(h->rect().center());
    else
        SetValueFromScreenPoint(event.position);
}

void Slider::OnDrag(PointerEventData& event) {
    if (!IsInteractable()) return;
    SetValueFromScreenPoint(event.position - grabOffset_);
}

void Slider::OnInitializePotentialDrag(PointerEventData& event) { event.useDragThreshold = false; }

void Slider::OnEnable() {
    Selectable::OnEnable();
    // Constrains the stored value and places the visuals without telling listeners.
    Set(value_, false);
}

}  // namespace engine
