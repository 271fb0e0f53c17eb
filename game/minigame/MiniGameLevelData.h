#pragma once
// One level of the power-hitting mini game: where its finish line stands and what it
// asks of the player.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class MiniGameLevelData : public engine::Component {
public:
    engine::Ref<engine::GameObject> FinishLine;
    int distance = 0;       // target distance in metres along the pitch axis
    int forceNeeded = 0;    // power that keeps the opponents behind in the late shots
    int cashs = 0;          // kept with the level's scene data
    int powerAddition = 0;  // power one power upgrade adds in this level
};
