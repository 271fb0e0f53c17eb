#pragma once
// Bullet shapes for collider geometry at a given transform scale.
#include <memory>

#include "engine/physics/ColliderShape.h"

class btCollisionShape;

namespace engine::bullet {

struct BuiltShape {
    std::unique_ptr<btCollisionShape> shape;
    // Radius of the largest sphere that fits inside: the swept-sphere size for continuous collision.
    float innerRadius = 0;
};

BuiltShape BuildShape(const ColliderShape& geometry, const Vec3& lossyScale);

}  // namespace engine::bullet
