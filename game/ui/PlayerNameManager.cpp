#include "game/ui/PlayerNameManager.h"

#include "game/core/Constants.h"
#include "game/core/PlayerName.h"
#include "game/core/PrefKeys.h"

std::string PlayerNameManager::CleanName(std::string_view typed) { return PlayerName::Clean(typed); }

void PlayerNameManager::OnEnable() {
    const std::string stored = PlayerName::Stored();
    if (playerName) playerName->text = stored;
    if (mainInputField) mainInputField->SetTextWithoutNotify(stored == kNoName ? std::string() : stored);
}

void PlayerNameManager::UpdatingName() {
    if (!mainInputField) return;
    const std::string name = CleanName(mainInputField->text());
    if (playerName) playerName->text = name;
    Constants::SetPrefsString(PrefKeys::PlayerName, name);
}
