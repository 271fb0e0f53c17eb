#pragma once
// The customization screen's picture of the player in his equipped kit, bat and face:
// interface images named as the character's parts (ItemMaterials::Dress), recoloured
// whenever the shared looks change.
#include "engine/core/Component.h"

class ItemPreview : public engine::Component {
public:
    void OnEnable() override;
    void Update() override;
    void Apply();

private:
    int appliedVersion_ = -1;
};
