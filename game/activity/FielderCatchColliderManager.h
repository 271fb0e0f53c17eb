#pragma once
// The catching drill's fielder's hands: the struck ball that reaches them is caught,
// and the drill is won.
#include "engine/core/Component.h"

class FielderCatchColliderManager : public engine::Component {
public:
    static constexpr float kNextDrillDelay = 1.5f;

    FielderCatchColliderManager();

    void OnTriggerEnter(engine::Collider& other) override;
    void wait();
};
