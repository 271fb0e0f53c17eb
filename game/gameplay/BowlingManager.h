#pragma once
// Chooses where each delivery pitches: the install's first deliveries are easy.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class BowlingManager : public engine::Component {
public:
    engine::Ref<engine::GameObject> bowler;
    engine::Ref<engine::GameObject> bowlingPitchPoint;  // moved in its parent's local space
    float xMinPos = -0.5f, xMaxPos = 0.5f;
    float zMinPos = 0, zMaxPos = 1;
    float bowlingXPos = 0, bowlingZPos = 0;

    BowlingManager();

    void Start() override;
    void SetBowlingPoint();
};
