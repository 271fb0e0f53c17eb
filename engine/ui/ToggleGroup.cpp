/*
 * Keeps a list of raw toggle pointers and enforces exclusivity by calling back into the toggles,
 * which register and unregister themselves.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine {

void ToggleGroup::RegisterToggle(Toggle& toggle) {
    if (std::find(toggles_.begin(), toggles_.end(), &toggle) == toggles_.end()) toggles_.push_back(&toggle);
}

void ToggleGroup::UnregisterToggle(Toggle& toggle) { std::erase(toggles_, &toggle); }

void ToggleGroup::NotifyToggleOn(Toggle& toggle) {
    // Iterates over a copy because SetIsOn runs listeners, and these may register or unregister
    // toggles.
    const std::vector<Toggle*> others = toggles_;
    for (Toggle* t : others)
        if (t != &toggle && t->isOn()) t->SetIsOn(false);
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(toggles_.begin(), toggles_.end(), [](const Toggle* t) { return t->isOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    for (Toggle* t : toggles_)
        if (t->isOn()) on.push_back(t);
    return on;
}

void ToggleGroup::SetAllTogglesOff() {
    const bool saved = allowSwitchOff;
    // Otherwise an active group would refuse to let its last toggle go off.
    allowSwitchOff = true;
    const std::vector<Toggle*> all = toggles_;
    for (Toggle* t : all) t->SetIsOn(false);
    allowSwitchOff = saved;
}

void ToggleGroup::OnDestroy() {
    // Clears the back references so that no toggle calls a destroyed group.
    for (Toggle* t : toggles_) t->group_.reset();
    toggles_.clear();
}

}  // namespace engine
