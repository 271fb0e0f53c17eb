#pragma once
// The batsman's hit zone (a trigger: a swing connects only while the bowled ball is
// inside it; the tutorial freezes the first ball there) and the backstop behind him
// (solid: a missed ball ends there and the next delivery follows).
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class ColliderManagerMiniGame1 : public engine::Component {
public:
    static constexpr float kFreezeDelay = 0.1f;
    static constexpr float kMissedDelay = 2;

    engine::Ref<engine::GameObject> obj;   // the ball held still for the tutorial
    engine::Ref<engine::GameObject> obj1;  // kept with the scene data

    ColliderManagerMiniGame1();
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnCollisionEnter(const engine::Collision& collision) override;

    void Wait();
    void StopBallForTutorial();
};
