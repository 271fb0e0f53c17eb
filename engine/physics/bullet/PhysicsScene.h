#pragma once
// The Bullet world behind PhysicsWorld: which Bullet objects stand for which colliders
// and bodies, the step, the transform sync both ways, and the report collection.
#include <btBulletDynamicsCommon.h>

#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/PhysicsEventQueue.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/bullet/ColliderPairSet.h"

namespace engine {

class World;
class Collider;
class Rigidbody;
struct RigidbodyCore;
struct ColliderCore;

class PhysicsScene {
public:
    explicit PhysicsScene(World& world);
    ~PhysicsScene();
    PhysicsScene(const PhysicsScene&) = delete;
    PhysicsScene& operator=(const PhysicsScene&) = delete;

    Vec3 gravity() const;
    void SetGravity(const Vec3& g);

    void AddCollider(Collider& c);
    void RemoveCollider(Collider& c);
    void ColliderChanged(Collider& c);
    void AddBody(Rigidbody& rb);
    void RemoveBody(Rigidbody& rb);
    void BodyChanged(Rigidbody& rb);

    void Step(float dt);
    // Brings Bullet up to date with transforms written by game code since the last step.
    void SyncFromTransforms();
    std::optional<RaycastHit> Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, bool hitTriggers);
    int ObjectCount() const;

    void BeforeTick(float dt);

private:
    void Attach(Collider& c);
    void Detach(Collider& c);
    void Refresh(Collider& c);
    void RebuildBody(Rigidbody& rb);
    void CreateOwnObject(Collider& c);
    void SyncOwnObject(Collider& c);
    void SyncBody(Rigidbody& rb);
    void WriteBack();
    void CollectTriggers();
    void CollectContacts();
    void QueuePair(PhysicsEvent::Kind kind, const bullet::ColliderPair& pair, bool toA, bool toB);
    Vec3 VelocityOf(const Collider& c) const;

    std::unique_ptr<btDefaultCollisionConfiguration> config_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btDbvtBroadphase> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    World& owner_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
    std::unique_ptr<btSphereShape> placeholder_;  // the shape of a body with no solid collider
    std::vector<Collider*> colliders_;
    std::vector<Rigidbody*> bodies_;
    bullet::ColliderPairSet triggers_;
    bullet::ColliderPairSet contacts_;
    std::vector<const btCollisionObject*> candidates_;  // reused by every trigger test
    PhysicsEventQueue events_;
    bool planeWarned_ = false;
};

}  // namespace engine
