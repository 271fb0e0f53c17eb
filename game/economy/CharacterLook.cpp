#include "game/economy/CharacterLook.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/Constants.h"
#include "game/core/PrefKeys.h"
#include "game/economy/ItemMaterials.h"

void CharacterLook::Start() {
    if (wears == Wears::PlayerItems) {
        ItemMaterials::SetPlayerKit(Constants::GetPref(PrefKeys::SelectedKit));
        ItemMaterials::SetBat(Constants::GetPref(PrefKeys::SelectedBat));
        ItemMaterials::SetPlayerFace(Constants::GetPref(PrefKeys::SelectedPlayer));
    } else {
        ItemMaterials::SetOpponentFace(Constants::GetPref(PrefKeys::SelectedOpponent));
    }
    Apply();
}

void CharacterLook::Update() {
    if (appliedVersion_ != ItemMaterials::version) Apply();
}

void CharacterLook::Apply() {
    appliedVersion_ = ItemMaterials::version;
    const bool player = wears == Wears::PlayerItems;
    for (engine::MeshRenderer* part : gameObject().GetComponentsInChildren<engine::MeshRenderer>(true)) {
        bool visible = true;
        if (ItemMaterials::Dress(part->gameObject().name(), player, part->color, visible)) part->visible = visible;
    }
}
