/*
 * Turns a lifted finger into the delivery's aim: Release builds a camera ray through the release
 * point, AimingPlane cuts it, and the hit is stored and moves the target. Time restarts after any
 * counted release, even when no camera is active or the ray misses, so the run-up cannot stay
 * paused.
 */
#include "game/activity/MultiplayerBall.h"

#include <cmath>
#include <glm/geometric.hpp>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Screen.h"

std::optional<engine::Vec3> AimingPlane::Intersect(const engine::Ray& ray) const {
    const float along = glm::dot(normal, ray.direction);
    if (std::abs(along) < 1e-6f) return std::nullopt;
    // With the default plane, a ray from z = -10 along +z gives t = 14.79.
    const float t = -(glm::dot(normal, ray.origin) + distance) / along;
    if (t < 0) return std::nullopt;
    return ray.origin + ray.direction * t;
}

void MultiplayerBall::OnPointerUp(engine::PointerEventData& event) { Release(event.position); }

void MultiplayerBall::Release(engine::Vec2 screenPoint) {
    const auto height = static_cast<float>(engine::Screen::height());
    if (height <= 0 || screenPoint.y / height * 100 < kLowestCountedPercent) return;
    if (const engine::Camera* camera = engine::Camera::Active(world())) {
        const engine::Vec2 pixels = engine::Screen::ToWindow(screenPoint);
        const engine::Ray ray = camera->ScreenPointToRay(pixels, static_cast<float>(engine::Screen::width()), height);
        if (const auto hit = plane.Intersect(ray)) {
            point = *hit;
            // Only the sideways hit coordinate is used; height and depth stay fixed.
            if (target) target->transform().SetPosition({hit->x, kTargetHeight, kTargetDepth});
        }
    }
    engine::Time::SetTimeScale(1);
    if (swipingTutorialImage) swipingTutorialImage->SetActive(false);
}
