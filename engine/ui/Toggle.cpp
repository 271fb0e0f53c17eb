/*
 * Switches a two-state control and keeps its check mark, group and listeners in step, with clicks
 * and both setters all going through Set.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/ToggleGroup.h"

namespace engine {

Toggle::~Toggle() {
    // The group holds raw pointers, so a dying toggle must take itself off the list.
    if (ToggleGroup* g = group_.get()) g->UnregisterToggle(*this);
}

void Toggle::SetIsOn(bool value) { Set(value, true); }
void Toggle::SetIsOnWithoutNotify(bool value) { Set(value, false); }

void Toggle::Set(bool value, bool notify) {
    if (isOn_ == value) return;
    ToggleGroup* g = group_.get();
    // In a group that must keep one on, the last toggle on cannot be switched off.
    if (!value && g && !g->allowSwitchOff && g->ActiveToggles().size() == 1 && g->isActiveAndEnabled()) return;
    // Stored before the group is told: when B comes on while A is on, two toggles count as active,
    // so the group can switch A off without meeting the last-one check.
    isOn_ = value;
    UpdateGraphic();
    if (isOn_ && g) g->NotifyToggleOn(*this);
    if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = group_.get()) old->UnregisterToggle(*this);
    group_ = group;
    if (group) {
        group->RegisterToggle(*this);
        if (isOn_) group->NotifyToggleOn(*this);
    }
}

bool Toggle::Click() {
    if (!IsInteractable()) return false;
    SetIsOn(!isOn_);
    return true;
}

void Toggle::OnPointerClick(PointerEventData&) { Click(); }

void Toggle::OnEnable() {
    Selectable::OnEnable();
    UpdateGraphic();
}

void Toggle::UpdateGraphic() {
    if (Graphic* g = graphic.get()) g->SetEnabled(isOn_);
}

}  // namespace engine
