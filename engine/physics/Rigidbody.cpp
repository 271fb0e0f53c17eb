/*
 * Wraps a Bullet body that lives as long as the component, while the scene holds it only between
 * OnEnable and OnDisable. Property setters store a value and, where the scene must react, call
 * Changed. Velocities and impulses go directly to the Bullet body, but continuous forces and
 * torques are summed in the core. Motion setters ignore kinematic bodies.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/bullet/BulletMath.h"
#include "engine/physics/bullet/PhysicsCores.h"
#include "engine/physics/bullet/PhysicsScene.h"

namespace engine {

using bullet::ToBt;
using bullet::ToQuat;
using bullet::ToVec3;

// The body exists from construction, with mass 1 and no shape or motion state, so velocities can
// be set before the component is enabled.
RigidbodyCore::RigidbodyCore() : body(std::make_unique<btRigidBody>(1.0f, nullptr, nullptr)) {
    // The owner record stores the address of a sibling member, so a core must not be moved or
    // copied once built.
    owner.solids = &solids;
    // Leads from a Bullet body back to its owner record, and from there to the Rigidbody.
    body->setUserPointer(&owner);
}

Rigidbody::Rigidbody() : core_(std::make_unique<RigidbodyCore>()) { core_->owner.rigidbody = this; }

Rigidbody::~Rigidbody() = default;

void Rigidbody::OnEnable() { world().Service<PhysicsWorld>().scene().AddBody(*this); }

void Rigidbody::OnDisable() {
    if (auto* physics = world().FindService<PhysicsWorld>()) physics->scene().RemoveBody(*this);
}

void Rigidbody::Changed() {
    if (!core_->registered) return;
    if (auto* physics = world().FindService<PhysicsWorld>()) physics->scene().BodyChanged(*this);
}

void Rigidbody::SetMass(float kilograms) {
    // Kept above zero because Bullet takes a mass of 0 to mean a static body.
    mass_ = std::max(kilograms, 1e-6f);
    Changed();
}

void Rigidbody::SetDrag(float drag) { drag_ = std::max(drag, 0.0f); }
void Rigidbody::SetAngularDrag(float drag) { angularDrag_ = std::max(drag, 0.0f); }

void Rigidbody::SetUseGravity(bool value) {
    if (useGravity_ == value) return;
    useGravity_ = value;
    Changed();
}

void Rigidbody::SetKinematic(bool value) {
    if (isKinematic_ == value) return;
    isKinematic_ = value;
    if (value) {
        // Motion and pending forces are dropped, so a body made dynamic again does not resume its
        // old movement.
        core_->body->setLinearVelocity(btVector3(0, 0, 0));
        core_->body->setAngularVelocity(btVector3(0, 0, 0));
        core_->force = core_->acceleration = core_->torque = core_->angularAcceleration = Vec3(0);
    }
    Changed();
}

void Rigidbody::SetContinuousCollision(bool value) {
    if (continuous_ == value) return;
    continuous_ = value;
    Changed();
}

void Rigidbody::SetConstraints(uint32_t constraints) {
    if (constraints_ == constraints) return;
    constraints_ = constraints;
    Changed();
}

void Rigidbody::SetFreezeRotation(bool value) {
    // Only the rotation bits are touched; frozen position axes stay as they were.
    SetConstraints(value ? (constraints_ | kFreezeRotation) : (constraints_ & ~static_cast<uint32_t>(kFreezeRotation)));
}

Vec3 Rigidbody::velocity() const { return ToVec3(core_->body->getLinearVelocity()); }

void Rigidbody::SetVelocity(const Vec3& v) {
    if (isKinematic_) return;
    core_->body->setLinearVelocity(ToBt(v));
    // Setting zero does not wake a sleeping body, so resting objects can be zeroed repeatedly at
    // no cost to their sleep.
    if (v != Vec3(0)) core_->body->activate(true);
}

Vec3 Rigidbody::angularVelocity() const { return ToVec3(core_->body->getAngularVelocity()); }

void Rigidbody::SetAngularVelocity(const Vec3& w) {
    if (isKinematic_) return;
    core_->body->setAngularVelocity(ToBt(w));
    if (w != Vec3(0)) core_->body->activate(true);
}

Vec3 Rigidbody::position() const { return transform().position(); }
Quat Rigidbody::rotation() const { return transform().rotation(); }

void Rigidbody::AddForce(const Vec3& force, ForceMode mode) {
    if (isKinematic_) return;
    btRigidBody& body = *core_->body;
    switch (mode) {
        // Force and Acceleration add up in separate sums; the two modes below change the velocity
        // at once.
        case ForceMode::Force: core_->force += force; break;
        case ForceMode::Acceleration: core_->acceleration += force; break;
        // Bullet divides an impulse by the mass: 2 N·s on 0.16 kg adds 12.5 m/s.
        case ForceMode::Impulse: body.applyCentralImpulse(ToBt(force)); break;
        // Mass plays no part here. The linear factor is applied by hand because setLinearVelocity
        // does not, and an axis with factor 0 must gain nothing.
        case ForceMode::VelocityChange: body.setLinearVelocity(body.getLinearVelocity() + ToBt(force) * body.getLinearFactor()); break;
    }
    // A sleeping body would otherwise not respond to the push.
    body.activate(true);
}

// Rotation turns the local vector into world axes, which AddForce expects.
void Rigidbody::AddRelativeForce(const Vec3& force, ForceMode mode) { AddForce(rotation() * force, mode); }

void Rigidbody::AddForceAtPosition(const Vec3& force, const Vec3& worldPoint, ForceMode mode) {
    if (isKinematic_) return;
    const Vec3 arm = worldPoint - position();
    AddForce(force, mode);
    // The turning part is arm × force: an arm of (1, 0, 0) and a force of (0, 10, 0) give (0, 0,
    // 10). A force along the arm gives no turn.
    AddTorque(glm::cross(arm, force), mode == ForceMode::VelocityChange ? ForceMode::Impulse : mode == ForceMode::Acceleration ? ForceMode::Force : mode);
}

void Rigidbody::AddTorque(const Vec3& torque, ForceMode mode) {
    if (isKinematic_) return;
    btRigidBody& body = *core_->body;
    switch (mode) {
        case ForceMode::Force: core_->torque += torque; break;
        case ForceMode::Acceleration: core_->angularAcceleration += torque; break;
        case ForceMode::Impulse:
            // Bullet applies the impulse through a cached world-space inverse inertia, which
            // depends on rotation, so it is refreshed first.
            body.updateInertiaTensor();
            body.applyTorqueImpulse(ToBt(torque));
            break;
        case ForceMode::VelocityChange: body.setAngularVelocity(body.getAngularVelocity() + ToBt(torque) * body.getAngularFactor()); break;
    }
    body.activate(true);
}

void Rigidbody::AddRelativeTorque(const Vec3& torque, ForceMode mode) { AddTorque(rotation() * torque, mode); }

void Rigidbody::Sleep() {
    if (isKinematic_) return;
    core_->body->setLinearVelocity(btVector3(0, 0, 0));
    core_->body->setAngularVelocity(btVector3(0, 0, 0));
    core_->body->setActivationState(ISLAND_SLEEPING);
}

// The true argument forces activation even for static and kinematic objects, which Bullet
// otherwise leaves alone.
void Rigidbody::WakeUp() { core_->body->activate(true); }

bool Rigidbody::IsSleeping() const { return core_->body->getActivationState() == ISLAND_SLEEPING; }

}  // namespace engine
