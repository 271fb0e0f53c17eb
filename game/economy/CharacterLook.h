#pragma once
// Dresses a character made of parts in the shared looks: the batsman in the player's
// kit, bat and face (the stored choices, read when he first appears), the bowler in the
// opponent's. Parts are found by name (ItemMaterials::Dress).
#include "engine/core/Component.h"

class CharacterLook : public engine::Component {
public:
    enum class Wears { PlayerItems, OpponentItems };
    Wears wears = Wears::PlayerItems;

    void Start() override;
    void Update() override;
    // Recolours every part from the shared looks.
    void Apply();

private:
    int appliedVersion_ = -1;
};
