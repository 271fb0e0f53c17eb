/*
 * Ties a collider's life to the physics scene: enabling adds it, disabling removes it, and edits
 * in between are passed on through ShapeChanged.
 */
#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/bullet/PhysicsCores.h"
#include "engine/physics/bullet/PhysicsScene.h"

namespace engine {

Collider::Collider() : core_(std::make_unique<ColliderCore>()) {}

// Defined here because the header only forward-declares ColliderCore, and unique_ptr needs the
// full type to delete it.
Collider::~Collider() = default;

void Collider::SetTrigger(bool value) {
    if (isTrigger_ == value) return;
    isTrigger_ = value;
    ShapeChanged();
}

void Collider::SetCenter(const Vec3& center) {
    center_ = center;
    ShapeChanged();
}

Rigidbody* Collider::attachedRigidbody() const { return core_->attached; }

void Collider::OnEnable() { world().Service<PhysicsWorld>().scene().AddCollider(*this); }

void Collider::OnDisable() {
    if (auto* physics = world().FindService<PhysicsWorld>()) physics->scene().RemoveCollider(*this);
}

void Collider::ShapeChanged() {
    // While unregistered, a collider just keeps its new values; the scene is not told.
    if (!core_->registered) return;
    if (auto* physics = world().FindService<PhysicsWorld>()) physics->scene().ColliderChanged(*this);
}

}  // namespace engine
