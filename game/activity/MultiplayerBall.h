#pragma once
// The bowling drill's aiming surface: the player presses on the field and lets go;
// where the tap points on the aiming plane (z = 4.79) sets the delivery's target,
// and the paused run-up goes on.
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/JoystickBase.h"

namespace engine {
struct Ray;
}

// A plane of the points p with dot(normal, p) + distance = 0.
struct AimingPlane {
    engine::Vec3 normal{0, 0, 1};
    float distance = -4.79f;

    // Where the ray meets the plane in front of its origin; none when it runs parallel or away.
    std::optional<engine::Vec3> Intersect(const engine::Ray& ray) const;
};

class MultiplayerBall : public engine::JoystickBase {
public:
    static constexpr float kLowestCountedPercent = 40;  // releases below this share of the screen height are ignored
    static constexpr float kTargetHeight = -0.1f;
    static constexpr float kTargetDepth = 10;

    engine::Ref<engine::GameObject> target;
    engine::Ref<engine::GameObject> swipingTutorialImage;
    engine::Vec3 point{0};
    AimingPlane plane;

    // A release at `screenPoint` (pixels from the bottom-left).
    void Release(engine::Vec2 screenPoint);

    void OnPointerUp(engine::PointerEventData& event) override;
};
