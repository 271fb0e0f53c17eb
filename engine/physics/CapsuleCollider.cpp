/*
 * Keeps a capsule's measurements in range and describes them as a shape. Setters store first, then
 * call ShapeChanged, so a reader gets the new values.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>

namespace engine {

void CapsuleCollider::SetRadius(float radius) {
    radius_ = std::max(radius, 0.0f);
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    height_ = std::max(height, 0.0f);
    ShapeChanged();
}

void CapsuleCollider::SetDirection(int axis) {
    // Out-of-range axes go to the nearest end: 5 becomes 2.
    direction_ = std::clamp(axis, 0, 2);
    ShapeChanged();
}

ColliderShape CapsuleCollider::shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Capsule;
    s.center = center();
    s.radius = radius_;
    s.height = height_;
    s.axis = direction_;
    return s;
}

}  // namespace engine
