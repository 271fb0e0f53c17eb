#pragma once
// Easing curves: progress 0..1 in, eased progress out (0 at 0, 1 at 1; Back and
// Elastic overshoot in between).
#include <optional>
#include <string_view>

namespace engine {

enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
    // Three swings up, down and up again, ending at 1: a blink before settling.
    Flash, InFlash, OutFlash, InOutFlash,
};

// t is clamped to [0, 1].
float Evaluate(Ease ease, float t);

std::string_view EaseName(Ease ease);
// The ease called `name` ("OutBack"), if any.
std::optional<Ease> EaseFromName(std::string_view name);

}  // namespace engine
