#pragma once
// The catching drill's tap interface: shown (with the game frozen) as the struck ball
// comes towards the fielder; the timing bar decides where the fielder goes for it.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class FielderCatchManager : public engine::Component {
public:
    engine::Ref<engine::GameObject> keeper;
    engine::Ref<engine::GameObject> fielder;
    engine::Ref<engine::GameObject> batsman;  // trigger "Bat"
    engine::Ref<engine::GameObject> bowler;   // trigger "FastBowl"
    engine::Ref<engine::GameObject> ball;     // the struck ball to be caught
    engine::Ref<engine::GameObject> camera;
    engine::Ref<engine::GameObject> fielderCam;
    engine::Ref<engine::GameObject> movingBar;
    engine::Ref<engine::GameObject> movingPin;
    engine::Ref<engine::GameObject> target;  // the fielder's spot; the tap moves it
    float movingBarvalue = 0;

    FielderCatchManager();

    void OnEnable() override;
    void TapButtonPressed();

private:
    bool tapped_ = false;
};
