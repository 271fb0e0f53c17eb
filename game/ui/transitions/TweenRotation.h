#pragma once
// Punches its object's rotation when shown (or, looping, turns it on and on) with the
// tweening library. Cancel() (a close button) punches it back and then hides it.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class TweenRotation : public engine::Component {
public:
    engine::Vec3 _fromRotation{0};  // Euler degrees
    engine::Vec3 _toRotation{0, 0, 15};
    float speed = 0.5f;        // seconds
    float close_speed = 0.3f;  // seconds
    int vibrato = 10;          // swings a second
    float elasticity = 1;      // 0..1
    bool isLoop = false;
    bool unscaledTime = false;  // runs on real time, also over a frozen match

    TweenRotation();

    void OnEnable() override;

    void RotateUI(engine::Vec3 punch, float duration, int vibrato, float elasticity);
    // On completion the object itself is hidden.
    void RotateBackUI(engine::Vec3 punch, float duration, int vibrato, float elasticity);
    void Cancel();
};
