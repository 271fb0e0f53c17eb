#pragma once
// The self-driven transitions' own small easing table. Only Linear, EaseInQuad and
// EaseOutQuad are curves; every other type gives 0 (a transition set to one shows the
// zero value until its end, where its end value is set exactly).
#include <optional>

#include "engine/core/Math.h"
#include "engine/tween/Ease.h"
#include "game/ui/transitions/TransitionTypes.h"

namespace Easing {

// The value at time t (seconds) of a change from `from` to `to` over d seconds.
float changeValue(float from, float to, float t, float d, EaseType type);
engine::Vec2 changeValue(const engine::Vec2& from, const engine::Vec2& to, float t, float d, EaseType type);
engine::Vec3 changeValue(const engine::Vec3& from, const engine::Vec3& to, float t, float d, EaseType type);

// The tweening library's ease of the same name; none for EaseInQuad and EaseOutQuad,
// which the library does not name.
std::optional<engine::Ease> LibraryEase(EaseType type);

}  // namespace Easing
