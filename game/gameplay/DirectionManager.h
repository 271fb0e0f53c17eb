#pragma once
// Launch points of the batting scene and the forces of the next struck ball.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class DirectionManager : public engine::Component {
public:
    engine::Ref<engine::GameObject> directionDetector;         // aiming marker; not read by the logic
    engine::Ref<engine::GameObject> ballInstantiatePosition1;  // where a struck ball is relaunched from
    engine::Ref<engine::GameObject> ballInstantiatePosition2;
    engine::Ref<engine::GameObject> ballInstantiatePosition3;
    engine::Ref<engine::GameObject> ballBowlingPosition;  // where the delivered ball is created
    // Newtons, added for one physics step when the ball is struck (times the grade's multiplier).
    int upForce = 0;
    int forwardForce = 0;
};
