/*
 * Pushes the stored item choices into the shared ItemMaterials looks and paints those looks onto
 * the renderers under this object. Start writes the choices first and applies them second; from
 * then on Update compares version numbers and repaints only when the shared looks have moved on.
 * ItemMaterials::Dress settles colour and visibility by part name, directly for separate meshes
 * and through the slot tables for skinned bodies and what is attached to them.
 */
#include "game/economy/CharacterLook.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/core/Constants.h"
#include "game/core/PrefKeys.h"
#include "game/economy/ItemMaterials.h"

void CharacterLook::Start() {
    if (wears == Wears::PlayerItems) {
        ItemMaterials::SetPlayerKit(Constants::GetPref(PrefKeys::SelectedKit));
        ItemMaterials::SetBat(Constants::GetPref(PrefKeys::SelectedBat));
        ItemMaterials::SetPlayerFace(Constants::GetPref(PrefKeys::SelectedPlayer));
    } else {
        // Only the face is set here; CustomizationScreenListner::SelectedOpponent draws the
        // opponent's kit at random.
        ItemMaterials::SetOpponentFace(Constants::GetPref(PrefKeys::SelectedOpponent));
    }
    Apply();
}

void CharacterLook::Update() {
    if (appliedVersion_ != ItemMaterials::version) Apply();
}

namespace {

// The skinned cricketer's materials by the part of the looks that colours them. Only the
// patterns, the beard and the bat's paint are shown or hidden by the looks: what a player
// wears for his part in the match (a cap or a helmet) is the scene's.
struct Slot {
    const char* material;
    const char* part;
    bool showsByLook;
};
constexpr Slot kBodySlots[] = {
    {"Shirt", "Body", false}, {"Trousers", "Leg", false}, {"Cap", "Cap", false},       {"Helmet", "Cap", false},
    {"Skin", "Head", false},  {"Hair", "Hair", false},    {"Beard", "Beard", true},    {"Trim", "Collar", false},
    {"Hoops", "Hoop", true},  {"Sash", "Sash", true},     {"Stripes", "Stripe", true}, {"Half", "Half", true},
};
constexpr Slot kBatSlots[] = {
    {"Blade", "Blade", false},    {"Grip", "Grip", false},          {"Band", "Band", true},
    {"Sticker", "Sticker", true}, {"BatStripe", "BatStripe", true},
};

template <size_t N>
void DressSlots(const Slot (&slots)[N], bool player, engine::MaterialLooks& looks) {
    // A part that Dress does not handle keeps its look. A handled slot takes the colour, but takes
    // visibility only where showsByLook is set, so a cap the scene has hidden stays hidden.
    for (const Slot& slot : slots) {
        engine::MaterialLook& look = looks[slot.material];
        engine::Color color = look.color.value_or(engine::Color());
        bool visible = look.visible;
        if (!ItemMaterials::Dress(slot.part, player, color, visible)) continue;
        look.color = color;
        if (slot.showsByLook) look.visible = visible;
    }
}

}  // namespace

void CharacterLook::Apply() {
    appliedVersion_ = ItemMaterials::version;
    const bool player = wears == Wears::PlayerItems;
    for (engine::MeshRenderer* part : gameObject().GetComponentsInChildren<engine::MeshRenderer>(true)) {
        bool visible = true;
        if (ItemMaterials::Dress(part->gameObject().name(), player, part->color, visible)) part->visible = visible;
    }
    for (engine::SkinnedMeshRenderer* body : gameObject().GetComponentsInChildren<engine::SkinnedMeshRenderer>(true)) {
        // Works on a copy taken before the clear: the new looks are merged into the old ones and
        // written back, so materials outside the table keep their settings.
        engine::MaterialLooks looks = body->materialLooks();
        DressSlots(kBodySlots, player, looks);
        body->ClearMaterialLooks();
        for (const auto& [material, look] : looks) {
            if (look.color) body->SetMaterialColor(material, *look.color);
            body->SetMaterialVisible(material, look.visible);
        }
        for (size_t i = 0; i < body->attachments().size(); ++i)
            DressSlots(kBatSlots, player, body->attachment(static_cast<int>(i)).looks);
    }
}
