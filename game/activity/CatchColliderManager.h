#pragma once
// The catching drill's two zones: at the batsman (the delivery is struck towards the
// fielder) and on the struck ball's way (the game freezes for the catch prompt).
#include "engine/core/Component.h"

class CatchColliderManager : public engine::Component {
public:
    static constexpr float kShotDelay = 0.2f;
    static constexpr float kShotImpulse = 28;  // newton-seconds along the struck ball's forward

    bool isShotCollider = false;

    CatchColliderManager();

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void Shot();
};
