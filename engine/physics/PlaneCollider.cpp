/*
 * Describes a plane by kind and center; other fields keep their defaults.
 */
#include "engine/physics/PlaneCollider.h"

namespace engine {

ColliderShape PlaneCollider::shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Plane;
    s.center = center();
    return s;
}

}  // namespace engine
