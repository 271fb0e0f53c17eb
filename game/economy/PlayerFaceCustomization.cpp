/*
 * Hides every face before showing the chosen one, then passes the number on to the shared looks.
 */
#include "game/economy/PlayerFaceCustomization.h"

#include "game/economy/ItemMaterials.h"
#include "game/gameplay/Constants.h"
#include "game/gameplay/PrefKeys.h"

void PlayerFaceCustomization::OnEnable() { ChangeFace(Constants::GetPref(PrefKeys::SelectedPlayer)); }

void PlayerFaceCustomization::ChangeFace(int index) {
    for (auto& face : allfaces)
        if (face) face->SetActive(false);
    // An index outside the list leaves no face showing, yet it still reaches ItemMaterials, which
    // does its own range check.
    if (index >= 0 && index < static_cast<int>(allfaces.size()) && allfaces[static_cast<size_t>(index)])
        allfaces[static_cast<size_t>(index)]->SetActive(true);
    ItemMaterials::SetPlayerFace(index);
}
