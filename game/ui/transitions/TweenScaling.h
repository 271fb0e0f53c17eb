#pragma once
// Scales its object to `_toSize` when shown and back to `_fromSize` when hidden, with
// the tweening library. Cancel() (a close button) shrinks it and then hides its parent.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/ui/transitions/TransitionTypes.h"

class TweenScaling : public engine::Component {
public:
    engine::Vec3 _fromSize{0};
    engine::Vec3 _toSize{1};
    float speed = 0.3f;        // seconds to open
    float close_Speed = 0.3f;  // seconds to close
    EaseType openEasingType = EaseType::OutBack;
    EaseType closeEasingType = EaseType::InBack;
    bool unscaledTime = false;  // runs on real time, also over a frozen match

    TweenScaling();

    void OnEnable() override;
    void OnDisable() override;

    void ScaleUI(engine::Vec3 size, float duration);
    // On completion the parent object is hidden.
    void ScaleOutUI(engine::Vec3 size, float duration);
    void Cancel();
    void SetEaseTypeForOpen();
    void SetEaseTypeForClose();
};
