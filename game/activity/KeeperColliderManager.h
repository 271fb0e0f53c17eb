#pragma once
// The keeper's catching zone in the keeping drill: a delivered ball that reaches it is
// taken, and the drill is won.
#include "engine/core/Component.h"

class KeeperColliderManager : public engine::Component {
public:
    static constexpr float kNextDrillDelay = 1.5f;

    KeeperColliderManager();

    void OnTriggerEnter(engine::Collider& other) override;
    void wait();
};
