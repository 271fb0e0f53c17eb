/*
 * Dresses the images found through this object as the player's parts, when enabled and again in
 * any frame where the version last applied differs from the shared one.
 */
#include "game/economy/ItemPreview.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/economy/ItemMaterials.h"

void ItemPreview::OnEnable() { Apply(); }

void ItemPreview::Update() {
    if (appliedVersion_ != ItemMaterials::version) Apply();
}

void ItemPreview::Apply() {
    appliedVersion_ = ItemMaterials::version;
    for (engine::Image* part : gameObject().GetComponentsInChildren<engine::Image>(true)) {
        bool visible = true;
        engine::Color color = part->color;
        // An image whose name is no character part keeps its colour and visibility.
        if (!ItemMaterials::Dress(part->gameObject().name(), true, color, visible)) continue;
        part->color = color;
        part->gameObject().SetActive(visible);
    }
}
