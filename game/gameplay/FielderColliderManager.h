#pragma once
// Rides on a fielder's moving root, beside his body collider and detection zone.
// A struck ball entering the zone sets him running at it; reaching it once it has
// nearly stopped fields it: the runs on the runs meter count and the next ball is
// prepared 0.3 s later.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
}

class FielderColliderManager : public engine::Component {
public:
    // The ball is fielded closer than this (metres) and slower than kGatherSpeed (m/s).
    static constexpr float kGatherDistance = 0.5f;
    static constexpr float kGatherSpeed = 1.0f;
    static constexpr float kResetBowlersDelay = 0.3f;  // seconds from the gather to the next ball
    // A ball that touches a fielder's body stops dead on him.
    static constexpr float kBallMassOnFielder = 1000.0f;

    engine::Ref<engine::GameObject> fielder;  // the animated model ("Run", "Pick", "Idle")
    engine::Ref<engine::GameObject> target;   // the ball being chased; empty once it is gone
    bool isRun = false;
    float Speed = 5;  // running speed, metres per second

    FielderColliderManager();

    void Start() override;
    // The chase advances once a frame; with precise timing on, once a physics step instead,
    // so the same shot meets the same fielder at any frame rate.
    void Update() override;
    void FixedUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnCollisionEnter(const engine::Collision& collision) override;

    // Next ball after a gather; nothing once the innings has its result.
    void ResetBowlers();
    // Points the ball-following camera at this fielder.
    void Wait();
    // Beat-your-best after the fourth ball: the world-rank screen or a change-mode popup, over a frozen match.
    void CheckIsShowPopup();

private:
    void Chase();

    engine::Animator* Model() const;
    void Gather();
};
