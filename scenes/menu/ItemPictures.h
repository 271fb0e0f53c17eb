#pragma once
// Small interface pictures of the items, drawn from interface images named as the
// character's parts, so the shared looks recolour them (ItemMaterials::Dress) or, for
// a card, in one item's fixed colours.
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "game/economy/ItemMaterials.h"

namespace scenes::menu {

// The whole player, kit, face and bat, `height` tall, centred at `centre`; its parts are
// named for ItemMaterials::Dress and take the looks ItemPreview gives them.
engine::GameObject& PreviewFigure(engine::GameObject& parent, engine::Vec2 centre, float height);
// A shirt in the kit's colours and pattern.
void KitPicture(engine::GameObject& parent, engine::Vec2 centre, float size, const KitScheme& kit);
// A bat in its colours and pattern.
void BatPicture(engine::GameObject& parent, engine::Vec2 centre, float size, const BatScheme& bat);
// A face: skin, hair, beard.
void FacePicture(engine::GameObject& parent, engine::Vec2 centre, float size, const FaceScheme& face);

}  // namespace scenes::menu
