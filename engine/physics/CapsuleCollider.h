#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A cylinder with round ends, along one local axis; good for bodies of players and stumps.
class CapsuleCollider : public Collider {
public:
    CapsuleCollider() = default;
    CapsuleCollider(float radius, float height, int direction = 1) : radius_(radius), height_(height), direction_(direction) {}

    // Metres in local units; scaled by the larger of the two axes across the capsule. Default 0.5.
    float radius() const { return radius_; }
    void SetRadius(float radius);
    // End to end, caps included, in local units along `direction` (never shorter than 2 radii). Default 2.
    float height() const { return height_; }
    void SetHeight(float height);
    // Local axis of the capsule: 0 = x, 1 = y (default), 2 = z.
    int direction() const { return direction_; }
    void SetDirection(int axis);

    ColliderShape shape() const override;

private:
    float radius_ = 0.5f;
    float height_ = 2;
    int direction_ = 1;
};

}  // namespace engine
