/*
 * Hides the player's faces, shows the chosen one and hands the same number to ItemMaterials.
 */
#include "game/economy/PlayerFaceCustomization.h"

#include "game/core/Constants.h"
#include "game/core/PrefKeys.h"
#include "game/economy/ItemMaterials.h"

void PlayerFaceCustomization::OnEnable() { ChangeFace(Constants::GetPref(PrefKeys::SelectedPlayer)); }

void PlayerFaceCustomization::ChangeFace(int index) {
    for (auto& face : allfaces)
        if (face) face->SetActive(false);
    // An index out of range leaves no face showing, yet still goes to ItemMaterials.
    if (index >= 0 && index < static_cast<int>(allfaces.size()) && allfaces[static_cast<size_t>(index)])
        allfaces[static_cast<size_t>(index)]->SetActive(true);
    ItemMaterials::SetPlayerFace(index);
}
