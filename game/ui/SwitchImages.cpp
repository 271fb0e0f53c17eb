#include "game/ui/SwitchImages.h"

#include "game/core/Constants.h"

void SwitchImages::Store(std::string_view key, bool isOn) const {
    Constants::SetPrefs(key, isOn ? 1 : 0);
    Show(isOn);
}

void SwitchImages::ShowStored(std::string_view key) const { Show(Constants::GetPref(key) != 0); }
