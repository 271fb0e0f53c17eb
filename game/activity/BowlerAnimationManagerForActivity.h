#pragma once
// The practice bowler: his run-up's events deliver a ball made from `ballPrefab`
// towards `directionOfBall`, and in the bowling drill pause the run-up until the
// player has aimed.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class BowlerAnimationManagerForActivity : public engine::Component {
public:
    static constexpr float kSideOffset = 1.5f;  // metres Bowling() aims to the left of the target
    static constexpr float kBowlingScale = 1.15f;
    static constexpr float kBowling2Scale = 0.99f;

    engine::Ref<engine::GameObject> ballInHand;
    std::string ballPrefab;  // template of the delivered ball (tag "ball")
    engine::Ref<engine::GameObject> directionOfBall;
    engine::Ref<engine::GameObject> instantiatePosition;
    engine::Ref<engine::GameObject> swipingTutorialImage;

    BowlerAnimationManagerForActivity();

    void Bowling();
    void Bowling2();
    void Ball();
    void TimeScale();

private:
    void Deliver(const engine::Vec3& impulse);
};
