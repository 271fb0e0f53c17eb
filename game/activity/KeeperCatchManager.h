#pragma once
// The keeping drill: the timing bar decides where the practice bowler's delivery
// goes; the keeper's catching zone (KeeperColliderManager) takes it when it comes to him.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/activity/TimingBar.h"

class KeeperCatchManager : public engine::Component {
public:
    engine::Ref<engine::GameObject> keeper;   // trigger "KeeperCatch"
    engine::Ref<engine::GameObject> bowler;   // trigger "FastBowl"
    engine::Ref<engine::GameObject> batsman;  // trigger "Bat"
    engine::Ref<engine::GameObject> movingBar;
    engine::Ref<engine::GameObject> movingPin;
    engine::Ref<engine::GameObject> ball;
    engine::Ref<engine::GameObject> camera;
    engine::Ref<engine::GameObject> target;  // where the delivery aims; the tap moves it
    float movingBarvalue = 0;

    // Metres the tap moves the delivery's aim along x, by the bar value.
    static float TargetShift(float barValue) { return ByZone(barValue, 3, -3, 0.9f); }

    KeeperCatchManager();

    void OnEnable() override;
    void TapButtonPressed();

private:
    bool tapped_ = false;
};
