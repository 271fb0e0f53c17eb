#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// An infinite flat surface through the object's origin (plus center), facing the
// transform's up; everything below it is solid. Use it for the ground of a field.
// Scale has no effect. It cannot move with a dynamic Rigidbody (it is ignored there,
// with a warning); kinematic or static planes are fine.
class PlaneCollider : public Collider {
public:
    ColliderShape shape() const override;
};

}  // namespace engine
