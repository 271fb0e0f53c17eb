#include "game/ui/PrefToggle.h"

#include "engine/save/PlayerPrefs.h"
#include "game/core/Constants.h"

namespace {
bool StoredOn(const std::string& key, int absent) {
    return (absent == 0 ? Constants::GetPref(key) : engine::PlayerPrefs::GetInt(key, absent)) != 0;
}
}  // namespace

void PrefToggle::Bind(engine::Toggle& target, std::string prefKey, int absentValue) {
    toggle = target;
    key = std::move(prefKey);
    absent = absentValue;
    target.SetIsOnWithoutNotify(StoredOn(key, absent));
    target.onValueChanged.AddListener([k = key](bool on) { Constants::SetPrefs(k, on ? 1 : 0); });
}

void PrefToggle::OnEnable() {
    if (toggle) toggle->SetIsOnWithoutNotify(StoredOn(key, absent));
}
