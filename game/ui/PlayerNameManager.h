#pragma once
// The player's name editor: what the player types is shown and stored as
// "PlayerName" as it changes, cleaned first (see PlayerName).
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/core/PlayerName.h"

class PlayerNameManager : public engine::Component {
public:
    static constexpr int kMaxCharacters = PlayerName::kMaxCharacters;
    static constexpr const char* kNoName = PlayerName::kNoName;

    engine::Ref<engine::Text> playerName;
    engine::Ref<engine::InputField> mainInputField;

    void OnEnable() override;
    // Bound to the input field's edits.
    void UpdatingName();

    // The one cleaning rule of the game's names (PlayerName::Clean).
    static std::string CleanName(std::string_view typed);
};
