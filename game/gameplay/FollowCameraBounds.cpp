#include "game/gameplay/FollowCameraBounds.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/render/Camera.h"
#include "engine/render/FollowCamera.h"

using engine::Vec3;

namespace {

glm::vec2 Across(const Vec3& v) { return {v.x, v.z}; }

void SetAcross(Vec3& p, const glm::vec2& a) {
    p.x = a.x;
    p.z = a.y;
}

// The point of a standing body (its feet to `height` above them) nearest p.
Vec3 NearestOnBody(const Vec3& feet, float height, const Vec3& p) {
    return {feet.x, std::clamp(p.y, feet.y, feet.y + height), feet.z};
}

}  // namespace

float FollowCameraBounds::HalfFieldOfView() const {
    const auto* camera = gameObject().GetComponent<engine::Camera>();
    return (camera ? camera->fieldOfView : 60.0f) / 2;
}

Vec3 FollowCameraBounds::Limit(Vec3 p, const Vec3& ball, const engine::GameObject* target) const {
    auto bodies = [&](auto&& each) {
        for (const auto& player : players)
            if (player && player.get() != target && player->activeInHierarchy()) each(player->transform().position());
    };
    // Each limit moves the camera across the ground only, so a few rounds settle them together.
    for (int round = 0; round < 3; ++round) {
        // Not on top of the ball...
        glm::vec2 away = Across(p) - Across(ball);
        const float apart = glm::length(away);
        if (apart < ballClearance)
            SetAcross(p, Across(ball) + (apart > 1e-4f ? away / apart : glm::vec2(0, -1)) * ballClearance);
        // ...short of the stands...
        const float out = glm::length(Across(p));
        if (out > standsRadius) SetAcross(p, Across(p) * (standsRadius / out));
        // ...and beside the players, never through them.
        bodies([&](const Vec3& feet) {
            const Vec3 nearest = NearestOnBody(feet, playerHeight, p);
            const Vec3 off = p - nearest;
            const float gap = glm::length(off);
            if (gap >= playerClearance) return;
            p = nearest + (gap > 1e-4f ? off / gap : engine::axis::Up) * playerClearance;
        });
    }
    // Where the stands and a player crowd each other, the stands win and the camera
    // goes over the player's head instead.
    const float out = glm::length(Across(p));
    if (out > standsRadius) SetAcross(p, Across(p) * (standsRadius / out));
    bodies([&](const Vec3& feet) {
        const float side = glm::length(Across(p) - Across(feet));
        if (side >= playerClearance) return;
        const float over = std::sqrt(playerClearance * playerClearance - side * side);
        if (glm::distance(p, NearestOnBody(feet, playerHeight, p)) < playerClearance)
            p.y = std::max(p.y, feet.y + playerHeight + over);
    });
    // Above the turf, and high enough that a ball far above is still in the picture.
    const float steepest = glm::radians(maxLookUp + HalfFieldOfView() - frameMargin);
    const float across = glm::length(Across(p) - Across(ball));
    p.y = std::max({p.y, minHeight, ball.y - std::tan(steepest) * across});
    return p;
}

engine::Quat FollowCameraBounds::Aim(const Vec3& from, const Vec3& ball) const {
    const Vec3 to = ball - from;
    const float across = glm::length(Across(to));
    const float yaw = across > 1e-4f ? std::atan2(to.x, to.z) : 0.0f;
    const float pitch = std::min(std::atan2(to.y, across), glm::radians(maxLookUp));
    const Vec3 look(std::sin(yaw) * std::cos(pitch), std::sin(pitch), std::cos(yaw) * std::cos(pitch));
    return engine::LookRotation(look);
}

void FollowCameraBounds::Apply() {
    const auto* follow = gameObject().GetComponent<engine::FollowCamera>();
    const engine::GameObject* target = follow ? follow->target.get() : nullptr;
    if (!target) return;
    const Vec3 ball = target->transform().position();
    const Vec3 p = Limit(transform().position(), ball, target);
    transform().SetPosition(p);
    transform().SetRotation(Aim(p, ball));
}

void FollowCameraBounds::LateUpdate() { Apply(); }
