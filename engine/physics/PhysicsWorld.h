#pragma once
// The world's rigid-body simulation: world.Service<PhysicsWorld>(). It steps once per
// fixed frame step (0.02 s), after every FixedUpdate, then reports trigger and contact
// changes of that step to the components of the objects involved.
//
// Reports: OnTriggerEnter/Exit(Collider& other) and OnCollisionEnter/Exit(const Collision&)
// go to every enabled component of the collider's object and, when different, of its
// Rigidbody's object. A collider that is disabled, deactivated or destroyed while
// touching or overlapping another makes the other side get OnTriggerExit/OnCollisionExit
// at that moment; the side that went away gets nothing more. A report is not delivered
// to an object deactivated or destroyed by an earlier report.
//
// Collision data, for the receiver: `normal` points from the other collider toward the
// receiver, `relativeVelocity` is the other's velocity minus the receiver's just before
// the impact, `point` is a world contact point.
#include <memory>
#include <optional>

#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;
class Rigidbody;
class PhysicsScene;

class PhysicsWorld : public Subsystem {
public:
    explicit PhysicsWorld(World& world);
    ~PhysicsWorld() override;

    // m/s². Default (0, -9.81, 0).
    Vec3 gravity() const;
    void SetGravity(const Vec3& metresPerSecondSquared);

    // The first collider hit along direction (need not be unit) within maxDistance metres
    // of origin, against the colliders as they stand now. Triggers only if asked.
    std::optional<RaycastHit> Raycast(const Vec3& origin, const Vec3& direction, float maxDistance = 1e6f,
                                      bool hitTriggers = false);

    // Objects in the underlying simulation (bodies, scenery, trigger volumes); for leak checks.
    int SimulatedObjectCount() const;

    void FixedStep(float dt) override;

    // Used by the colliders and bodies themselves.
    PhysicsScene& scene() { return *scene_; }

private:
    std::unique_ptr<PhysicsScene> scene_;
};

}  // namespace engine
