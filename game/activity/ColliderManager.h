#pragma once
// The judge of the running, pick-up and throwing drills, on the running character and
// on thrown and bowled balls: what it runs into decides the drill.
#include "engine/core/Component.h"

class ColliderManager : public engine::Component {
public:
    static constexpr float kFinishDelay = 4.0f;  // seconds from the finish line to the next drill
    static constexpr float kPickUpDelay = 2.1f;
    static constexpr float kWicketDelay = 2.0f;

    bool oneTime = true;

    ColliderManager();

    void OnTriggerEnter(engine::Collider& other) override;
    void OnCollisionEnter(const engine::Collision& collision) override;

    void NextActivity();
};
