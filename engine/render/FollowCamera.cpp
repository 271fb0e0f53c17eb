/*
 * Keeps a unit horizontal heading between frames and derives the follow point from it. LateUpdate
 * picks up a changed target, turns the heading, moves, then aims; the order matters because
 * DesiredPosition reads the heading and Face reads the new position.
 */
#include "engine/render/FollowCamera.h"

#include <cmath>
#include <numbers>

#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {
namespace {

// Returns zero for a vector that is nearly vertical, which callers take as "no direction".
Vec3 Horizontal(const Vec3& v) {
    const Vec3 h(v.x, 0, v.z);
    const float len = glm::length(h);
    return len > 1e-5f ? h / len : Vec3(0);
}

float Yaw(const Vec3& h) { return std::atan2(h.x, h.z); }

Vec3 FromYaw(float yaw) { return {std::sin(yaw), 0, std::cos(yaw)}; }

// Frame-rate independent: two half steps cover as much as one whole step. Rate 3 at dt 1/60 gives
// about 0.049.
float Blend(float rate, float dt) { return rate <= 0 ? 1.0f : 1.0f - std::exp(-rate * dt); }

}  // namespace

// tracked_ is dereferenced only here, just after being refreshed; elsewhere it is only compared.
void FollowCamera::Retarget() {
    tracked_ = target.get();
    if (!tracked_) return;
    lastTargetPosition_ = tracked_->transform().position();
    Vec3 h = Horizontal(followMotion ? tracked_->transform().forward() : fixedHeading);
    if (h == Vec3(0)) h = axis::Forward;
    heading_ = h;
}

Vec3 FollowCamera::DesiredPosition() const {
    if (!target) return transform().position();
    return target->transform().position() - heading_ * followDistance + Vec3(0, followHeight, 0);
}

void FollowCamera::Face(const Vec3& targetPosition) {
    const Vec3 aim = targetPosition + lookOffset - transform().position();
    if (glm::length(aim) > 1e-4f) transform().SetRotation(LookRotation(aim));
}

void FollowCamera::SnapToTarget() {
    if (target.get() != tracked_) Retarget();
    if (!target) return;
    transform().SetPosition(DesiredPosition());
    Face(target->transform().position());
}

void FollowCamera::LateUpdate() {
    if (target.get() != tracked_) Retarget();
    if (!target) return;
    const float dt = world().clock().deltaTime();
    const Vec3 targetPosition = target->transform().position();

    Vec3 wanted = heading_;
    if (!followMotion) {
        wanted = Horizontal(fixedHeading);
    } else if (dt > 0) {
        // Speed comes from the change in position, so dt must be above 0; a paused frame keeps the
        // heading.
        const Vec3 motion = (targetPosition - lastTargetPosition_) / dt;
        const Vec3 flat(motion.x, 0, motion.z);
        if (glm::length(flat) > minFollowSpeed) wanted = Horizontal(flat);
    }
    lastTargetPosition_ = targetPosition;
    if (wanted != Vec3(0) && wanted != heading_) {
        const float from = Yaw(heading_);
        // Wrapped below to the shorter way round: from 170 to -170 degrees is -340, which becomes
        // +20.
        float turn = Yaw(wanted) - from;
        const float pi = std::numbers::pi_v<float>;
        while (turn > pi) turn -= 2 * pi;
        while (turn < -pi) turn += 2 * pi;
        heading_ = FromYaw(from + turn * Blend(headingDamping, dt));
    }

    const Vec3 position = transform().position();
    transform().SetPosition(position + (DesiredPosition() - position) * Blend(damping, dt));
    Face(targetPosition);
}

}  // namespace engine
