#pragma once
// The player's name editor: what the player types is shown and stored as
// "PlayerName" as it changes, cleaned first (see CleanName).
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

class PlayerNameManager : public engine::Component {
public:
    static constexpr int kMaxCharacters = 16;
    static constexpr const char* kNoName = "YOU";

    engine::Ref<engine::Text> playerName;
    engine::Ref<engine::InputField> mainInputField;

    void OnEnable() override;
    // Bound to the input field's edits.
    void UpdatingName();

    // Control characters (and bytes that are no UTF-8) dropped, at most 16 characters,
    // and "YOU" for a name left empty.
    static std::string CleanName(std::string_view typed);
};
