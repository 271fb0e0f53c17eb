#pragma once
// Shows one face of the player's: every face but the chosen one is hidden. When it
// shows it puts on the stored "SelectedPlayer"; the mini game drives it with its own
// avatar number.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class PlayerFaceCustomization : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> allfaces;  // one a player number

    void OnEnable() override;
    void ChangeFace(int index);
};
