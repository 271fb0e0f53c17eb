#pragma once
// The stumps and bails: their layout, their look, and the batsman's physical wicket.
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

class OutManager;

namespace scenes::gameplay {

// Pieces 0-2 are the middle, one outer and the other outer stump, 3-4 the bails.
inline constexpr int kWicketPieces = 5;

// Where piece i stands, from the foot of the middle stump.
engine::Vec3 WicketPieceCentre(int i);
// Piece i's model, as a child of `piece` (which stays unscaled and upright).
void WicketPieceLook(engine::World& world, int i, engine::GameObject& piece);

struct BatsmanWicket {
    engine::GameObject* wicket = nullptr;  // the trigger object, facing the bowler
    OutManager* outManager = nullptr;
};
// Three stumps and two bails with kinematic bodies, inside the wicket's trigger.
BatsmanWicket BuildBatsmanWicket(engine::World& world);

}  // namespace scenes::gameplay
