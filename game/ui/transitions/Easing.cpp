/*
 * Turns a transition's ease type into motion in two separate ways. changeValue computes the value
 * itself for the transitions that run on their own clock, while LibraryEase translates the type
 * for tweens run by the library. The two support different types: InQuad has a library ease but no
 * curve here, and EaseInQuad the reverse.
 */
#include "game/ui/transitions/Easing.h"

namespace Easing {

// Works on the fraction u = t / d. From 0 to 10 with t = 0.5 and d = 2, u is 0.25: Linear gives
// 2.5, EaseInQuad 0.625 and EaseOutQuad 4.375. u is not clamped, so a t past d gives a value off
// the end; the caller has to set the end value itself.
float changeValue(float from, float to, float t, float d, EaseType type) {
    const float c = to - from;
    // A transition of no length is at its end at once.
    const float u = d > 0 ? t / d : 1;
    switch (type) {
        case EaseType::Linear:
            return from + c * u;
        case EaseType::EaseInQuad:
            return from + c * u * u;
        case EaseType::EaseOutQuad:
            return from - c * u * (u - 2);
        default:
            return 0;
    }
}

// Each axis is eased alone with the same t and d, so all axes arrive together: from (0, 10) to
// (10, 0), Linear is at (5, 5) halfway.
engine::Vec2 changeValue(const engine::Vec2& from, const engine::Vec2& to, float t, float d, EaseType type) {
    return {changeValue(from.x, to.x, t, d, type), changeValue(from.y, to.y, t, d, type)};
}

engine::Vec3 changeValue(const engine::Vec3& from, const engine::Vec3& to, float t, float d, EaseType type) {
    return {changeValue(from.x, to.x, t, d, type), changeValue(from.y, to.y, t, d, type),
            changeValue(from.z, to.z, t, d, type)};
}

// Matches by name, not by number, so the order of the library's enum does not matter here. A new
// EaseType needs a case of its own, or it ends in the empty result.
std::optional<engine::Ease> LibraryEase(EaseType type) {
    using engine::Ease;
    switch (type) {
        case EaseType::Linear:
            return Ease::Linear;
        case EaseType::InBack:
            return Ease::InBack;
        case EaseType::InBounce:
            return Ease::InBounce;
        case EaseType::InCirc:
            return Ease::InCirc;
        case EaseType::InCubic:
            return Ease::InCubic;
        case EaseType::InElastic:
            return Ease::InElastic;
        case EaseType::InExpo:
            return Ease::InExpo;
        case EaseType::InOutBack:
            return Ease::InOutBack;
        case EaseType::InOutBounce:
            return Ease::InOutBounce;
        case EaseType::InOutCirc:
            return Ease::InOutCirc;
        case EaseType::InOutCubic:
            return Ease::InOutCubic;
        case EaseType::InOutExpo:
            return Ease::InOutExpo;
        case EaseType::InOutFlash:
            return Ease::InOutFlash;
        case EaseType::InOutQuad:
            return Ease::InOutQuad;
        case EaseType::InOutQuart:
            return Ease::InOutQuart;
        case EaseType::InOutQuint:
            return Ease::InOutQuint;
        case EaseType::InOutSine:
            return Ease::InOutSine;
        case EaseType::InQuad:
            return Ease::InQuad;
        case EaseType::InQuart:
            return Ease::InQuart;
        case EaseType::InSine:
            return Ease::InSine;
        case EaseType::OutBack:
            return Ease::OutBack;
        case EaseType::OutBounce:
            return Ease::OutBounce;
        case EaseType::OutCirc:
            return Ease::OutCirc;
        case EaseType::OutCubic:
            return Ease::OutCubic;
        case EaseType::OutElastic:
            return Ease::OutElastic;
        case EaseType::OutExpo:
            return Ease::OutExpo;
        case EaseType::OutQuad:
            return Ease::OutQuad;
        case EaseType::OutQuart:
            return Ease::OutQuart;
        case EaseType::OutQuint:
            return Ease::OutQuint;
        case EaseType::OutSine:
            return Ease::OutSine;
        case EaseType::EaseInQuad:
        case EaseType::EaseOutQuad:
            return std::nullopt;
    }
    // Reached by a stored number outside the enum, such as 32.
    return std::nullopt;
}

}  // namespace Easing
