#pragma once
// Base of the collision shapes. A collider belongs to the nearest enabled Rigidbody on
// its object or a parent (several colliders under one body make one compound body);
// with no Rigidbody it is static scenery that may still be moved by its transform
// (it teleports; give it a kinematic Rigidbody to push things as it moves).
//
// A trigger collider never pushes: it reports OnTriggerEnter/OnTriggerExit to the
// components of both objects when another collider starts or stops overlapping it
// (exact shape overlap, tested after every physics step). As with contacts, at least
// one of the two colliders must belong to a Rigidbody for a report.
#include <memory>

#include "engine/core/Component.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/PhysicMaterial.h"

namespace engine {

class Rigidbody;
class PhysicsScene;
struct ColliderCore;

class Collider : public Component {
public:
    ~Collider() override;

    bool isTrigger() const { return isTrigger_; }
    void SetTrigger(bool value);

    // Shared surface response; null means PhysicMaterial::Default().
    const std::shared_ptr<PhysicMaterial>& sharedMaterial() const { return material_; }
    void SetSharedMaterial(std::shared_ptr<PhysicMaterial> material) { material_ = std::move(material); }
    const PhysicMaterial& material() const { return material_ ? *material_ : PhysicMaterial::Default(); }

    // Offset of the shape from the object's origin, in local units (scaled by the transform).
    Vec3 center() const { return center_; }
    void SetCenter(const Vec3& center);

    // The Rigidbody this collider moves with, or null when it is static.
    Rigidbody* attachedRigidbody() const;

    // Geometry in local units (the physics world applies the transform's lossyScale).
    virtual ColliderShape shape() const = 0;

    void OnEnable() override;
    void OnDisable() override;

protected:
    Collider();
    // Subclasses call this after changing their geometry.
    void ShapeChanged();

private:
    friend class PhysicsScene;
    bool isTrigger_ = false;
    Vec3 center_{0};
    std::shared_ptr<PhysicMaterial> material_;
    std::unique_ptr<ColliderCore> core_;
};

}  // namespace engine
