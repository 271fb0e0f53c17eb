#pragma once
// The players made of primitives, with their animation graphs: the batsman
// ("Blend"/"Batting", strike event "PlayShot"), the bowler ("FastBowl"/"Idle",
// release event "Bowling"). The fielders are in FielderBuilder.
#include "engine/core/GameObject.h"

namespace scenes::gameplay {

engine::GameObject& BuildBatsman(engine::World& world);

struct BowlerObjects {
    engine::GameObject* bowler = nullptr;
    engine::GameObject* ballInHand = nullptr;
};
BowlerObjects BuildBowler(engine::World& world);

}  // namespace scenes::gameplay
