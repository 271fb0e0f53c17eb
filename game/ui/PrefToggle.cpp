#include "game/ui/PrefToggle.h"

#include "game/core/Constants.h"

void PrefToggle::Bind(engine::Toggle& target, std::string prefKey) {
    toggle = target;
    key = std::move(prefKey);
    target.SetIsOnWithoutNotify(Constants::GetPref(key) != 0);
    target.onValueChanged.AddListener([k = key](bool on) { Constants::SetPrefs(k, on ? 1 : 0); });
}

void PrefToggle::OnEnable() {
    if (toggle) toggle->SetIsOnWithoutNotify(Constants::GetPref(key) != 0);
}
