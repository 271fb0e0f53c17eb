/*
 * Holds a box's edge lengths and packs them into a shape description.
 */
#include "engine/physics/BoxCollider.h"

#include <glm/common.hpp>

namespace engine {

void BoxCollider::SetSize(const Vec3& size) {
    // Clamped per axis: (-1, 2, 3) becomes (0, 2, 3).
    size_ = glm::max(size, Vec3(0));
    ShapeChanged();
}

ColliderShape BoxCollider::shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Box;
    s.center = center();
    s.size = size_;
    return s;
}

}  // namespace engine
