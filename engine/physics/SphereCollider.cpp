/*
 * Clamps a newly set ball radius to zero or more before announcing it, and describes the ball
 * through shape().
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>

namespace engine {

void SphereCollider::SetRadius(float radius) {
    radius_ = std::max(radius, 0.0f);
    ShapeChanged();
}

ColliderShape SphereCollider::shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Sphere;
    s.center = center();
    s.radius = radius_;
    return s;
}

}  // namespace engine
