#pragma once
// Bullet-side state of a collider and of a rigid body. Only the physics .cpp files see it.
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/ColliderShape.h"

namespace engine {

class Collider;
class Rigidbody;

// What a Bullet object's user pointer leads to: one collider, or a body with its solid colliders.
struct BulletOwner {
    Collider* collider = nullptr;                    // own object of a trigger or of scenery
    Rigidbody* rigidbody = nullptr;                  // set for a body's object and for attached colliders
    const std::vector<Collider*>* solids = nullptr;  // a body's shapes in compound child order
};

struct ColliderCore {
    BulletOwner owner;
    ColliderShape::Kind kind = ColliderShape::Kind::Sphere;
    std::unique_ptr<btCollisionShape> shape;
    float innerRadius = 0;
    Vec3 builtScale{1};
    std::unique_ptr<btCollisionObject> object;  // triggers, scenery and planes
    btTransform lastPose = btTransform::getIdentity();
    bool movedSinceOverlapTest = true;
    // The transform's worldChanges() when its scale and its pose were last looked at.
    uint64_t scaleSeenAt = ~0ull, poseSeenAt = ~0ull;
    Rigidbody* attached = nullptr;
    bool registered = false;
};

struct RigidbodyCore {
    RigidbodyCore();
    BulletOwner owner;
    std::unique_ptr<btRigidBody> body;
    std::unique_ptr<btCompoundShape> compound;
    std::vector<Collider*> solids;
    std::vector<Collider*> triggers;
    bool registered = false;
    bool inWorld = false;
    Vec3 writtenLocalPosition{0};
    Quat writtenLocalRotation{1, 0, 0, 0};
    // Continuous pushes waiting for the next step (world frame).
    Vec3 force{0}, acceleration{0}, torque{0}, angularAcceleration{0};
    Vec3 preStepVelocity{0};
};

}  // namespace engine
