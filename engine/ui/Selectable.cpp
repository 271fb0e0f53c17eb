/*
 * Turns a few pointer and selection flags into one state and writes that state's colour to the
 * target graphic's tint. The handlers set their flag and call ApplyTint, which works the state out
 * afresh through currentState, so there is no stored state to fall out of step. Derived controls
 * that override these methods need to call the base version too, or the flags and the tint stop
 * following events.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiEventSystem.h"

namespace engine {

void Selectable::SetInteractable(bool value) {
    interactable_ = value;
    // Drops a press in progress, so the control does not come back as Pressed when it is made
    // interactable again.
    if (!value) pointerDown_ = false;
    ApplyTint();
}

bool Selectable::IsInteractable() const {
    return interactable_ && isActiveAndEnabled() && CanvasGroup::AllowsInteraction(gameObject());
}

SelectionState Selectable::currentState() const {
    // The order of the tests is the priority: a selected control under the pointer shows Selected,
    // not Highlighted.
    if (!IsInteractable()) return SelectionState::Disabled;
    if (pointerDown_) return SelectionState::Pressed;
    if (selected_) return SelectionState::Selected;
    if (pointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::Select() { world().Service<UiEventSystem>().SetSelected(&gameObject()); }

void Selectable::ApplyTint() {
    Graphic* g = targetGraphic.get();
    if (!g) return;
    Color c = colors.normalColor;
    switch (currentState()) {
        case SelectionState::Normal: c = colors.normalColor; break;
        case SelectionState::Highlighted: c = colors.highlightedColor; break;
        case SelectionState::Pressed: c = colors.pressedColor; break;
        case SelectionState::Selected: c = colors.selectedColor; break;
        case SelectionState::Disabled: c = colors.disabledColor; break;
    }
    // The multiplier scales alpha as well: at 2, the default disabled alpha of 0.5 becomes 1.
    const float m = colors.colorMultiplier;
    g->tint = Color(Clamp01(c.r * m), Clamp01(c.g * m), Clamp01(c.b * m), Clamp01(c.a * m));
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    pointerDown_ = true;
    ApplyTint();
}

void Selectable::OnPointerUp(PointerEventData&) {
    // Not gated by IsInteractable as the press is, so a control locked while held down still lets
    // go.
    pointerDown_ = false;
    ApplyTint();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    pointerInside_ = true;
    ApplyTint();
}

void Selectable::OnPointerExit(PointerEventData&) {
    pointerInside_ = false;
    ApplyTint();
}

void Selectable::OnSelect() {
    selected_ = true;
    ApplyTint();
}

void Selectable::OnDeselect() {
    selected_ = false;
    ApplyTint();
}

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = gameObject().GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    if (!targetGraphic) targetGraphic = gameObject().GetComponent<Graphic>();
    ApplyTint();
}

void Selectable::OnDisable() {
    // Selection is kept; only OnDeselect clears it.
    pointerDown_ = pointerInside_ = false;
    ApplyTint();
}

// Canvas groups above can lock or unlock the control at any time; keep the tint honest.
void Selectable::Update() { ApplyTint(); }

}  // namespace engine
