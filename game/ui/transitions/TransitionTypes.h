#pragma once
// The settings shared by the interface transitions: their ease types (by value, as
// scenes store them), how a self-driven transition repeats, and one alternative timing.

enum class EaseType {
    Linear = 0,
    InBack,
    InBounce,
    InCirc,
    InCubic,
    InElastic,
    InExpo,
    InOutBack,
    InOutBounce,
    InOutCirc,
    InOutCubic,
    InOutExpo,
    InOutFlash,
    InOutQuad,
    InOutQuart,
    InOutQuint,
    InOutSine,
    InQuad,
    InQuart,
    InSine,
    OutBack,
    OutBounce,
    OutCirc,
    OutCubic,
    OutElastic,
    OutExpo,
    OutQuad,
    OutQuart,
    OutQuint,
    OutSine,
    EaseInQuad,
    EaseOutQuad,
};

// Once: stops at the end. Loop: starts again from the beginning. PingPong: turns back.
enum class TweenType { Once = 0, Loop, PingPong };

struct TransitionParams {
    float duration = 1;  // seconds
    float delay = 0;     // seconds
    EaseType easing = EaseType::Linear;
};
