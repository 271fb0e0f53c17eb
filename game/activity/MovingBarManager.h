#pragma once
// The throwing drill: the timing bar decides how the fielder's throw leaves his hand;
// the thrown ball's own ColliderManager judges whether it hits the wicket.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class MovingBarManager : public engine::Component {
public:
    static constexpr float kThrowForce = 1200;  // newtons along the ball's forward, for one physics step
    static constexpr float kSlowMotion = 0.6f;  // time scale while the throw flies
    static constexpr float kCameraDelay = 0.5f;

    engine::Ref<engine::GameObject> fielder;  // the thrower's model (trigger "Throw")
    engine::Ref<engine::GameObject> movingBar;
    engine::Ref<engine::GameObject> movingPin;
    engine::Ref<engine::GameObject> ball;
    engine::Ref<engine::GameObject> camera;  // carries a follow camera
    engine::Ref<engine::GameObject> camera2;
    float movingBarvalue = 0;
    engine::Ref<engine::GameObject> throwBalllButton;
    engine::Ref<engine::GameObject> catchBallButton;

    MovingBarManager();

    void OnEnable() override;

    void TapButtonPressed();
    void ThroughBall();
    void wait();

private:
    bool tapped_ = false;
};
