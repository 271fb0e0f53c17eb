#pragma once
// The bowler's animation glue: the run-up's release event and the reset to the start.
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class BowlerAnimationManager : public engine::Component {
public:
    engine::Ref<engine::GameObject> ballInHand;
    engine::Vec3 bowlerPosition{0};  // start of the run-up, world metres
    engine::Vec3 bowlerRotation{0};  // Euler degrees

    BowlerAnimationManager();

    // Release event of the run-up: the ball leaves the hand.
    void Bowling();
    // Back to the start with the ball in hand.
    void ball();
    // Bound in the scene: trigger "Idle".
    void Reset();

private:
    void ad();
};
