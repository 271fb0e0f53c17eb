#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A ball shape. A cricket ball is radius 0.036 m.
class SphereCollider : public Collider {
public:
    SphereCollider() = default;
    explicit SphereCollider(float radius) : radius_(radius) {}

    // Metres in local units, scaled by the largest axis of the transform's scale. Default 0.5.
    float radius() const { return radius_; }
    void SetRadius(float radius);

    ColliderShape shape() const override;

private:
    float radius_ = 0.5f;
};

}  // namespace engine
