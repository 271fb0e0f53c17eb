#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A box. A bat blade is about (0.11, 0.85, 0.04) m; a stump fits (0.038, 0.71, 0.038).
class BoxCollider : public Collider {
public:
    BoxCollider() = default;
    explicit BoxCollider(const Vec3& size) : size_(size) {}

    // Full edge lengths in local units, scaled per axis by the transform. Default (1, 1, 1).
    Vec3 size() const { return size_; }
    void SetSize(const Vec3& size);

    ColliderShape shape() const override;

private:
    Vec3 size_{1};
};

}  // namespace engine
