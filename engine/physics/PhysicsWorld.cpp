/*
 * Passes gravity, ray casts, counts and fixed steps straight to the PhysicsScene it owns, keeping
 * Bullet out of the public header.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/physics/bullet/PhysicsScene.h"

namespace engine {

PhysicsWorld::PhysicsWorld(World& world) : scene_(std::make_unique<PhysicsScene>(world)) {}

// PhysicsScene is incomplete in the header, so the unique_ptr must be destroyed here.
PhysicsWorld::~PhysicsWorld() = default;

Vec3 PhysicsWorld::gravity() const { return scene_->gravity(); }
void PhysicsWorld::SetGravity(const Vec3& g) { scene_->SetGravity(g); }

std::optional<RaycastHit> PhysicsWorld::Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, bool hitTriggers) {
    return scene_->Raycast(origin, direction, maxDistance, hitTriggers);
}

int PhysicsWorld::SimulatedObjectCount() const { return scene_->ObjectCount(); }

void PhysicsWorld::FixedStep(float dt) { scene_->Step(dt); }

}  // namespace engine
