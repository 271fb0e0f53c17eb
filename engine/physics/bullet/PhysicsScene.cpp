/*
 * Mirrors the engine's colliders and rigid bodies into a Bullet world, steps it, and turns the
 * result into transform writes, trigger and collision reports and ray hits. Solid colliders on a
 * body are merged into that body's shape; triggers, planes and scenery get a Bullet object of
 * their own. A step runs in a fixed order: transforms are read in, Bullet ticks, poses are written
 * back, pairs are collected, and only then are reports delivered. The pair sets remember the last
 * step, so enter and exit come from comparing two steps. Changes to a collider or body detach it,
 * rebuild it and attach it again.
 */
#include "engine/physics/bullet/PhysicsScene.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/bullet/BulletMath.h"
#include "engine/physics/bullet/PhysicsCores.h"
#include "engine/physics/bullet/ShapeBuilder.h"
#include "engine/physics/bullet/TriggerOverlap.h"

namespace engine {
namespace {
using bullet::ColliderPair;
using bullet::Pose;
using bullet::ToBt;
using bullet::ToQuat;
using bullet::ToVec3;

// Collision layers for Bullet's broadphase. Dynamic bodies meet dynamic and static objects, static
// ones meet only dynamic. Triggers and idle bodies are added with mask 0, so the solver gets no
// pairs for them; their bits, 64 and 128, lie above Bullet's built-in filters, which end at 32.
constexpr int kDynamicGroup = btBroadphaseProxy::DefaultFilter;
constexpr int kStaticGroup = btBroadphaseProxy::StaticFilter;
constexpr int kTriggerGroup = 1 << 6;
constexpr int kIdleGroup = 1 << 7;
// A new contact counts once the surfaces are this close (metres); it lasts while Bullet keeps the points.
constexpr float kTouchDistance = 0.005f;
// Both speeds must stay below these limits before Bullet lets a body fall asleep.
constexpr float kSleepLinear = 0.05f;   // m/s
constexpr float kSleepAngular = 0.05f;  // rad/s

// Finds the collider behind a Bullet object. An own object names its collider directly; a body
// looks the child index up in its solids, which are kept in the order of the compound's children.
// Bullet gives -1 for a shape that is not a compound, and that falls back to the first solid.
// Returns null for a body without solids.
Collider* ColliderAt(const btCollisionObject* object, int childIndex) {
    const auto* owner = static_cast<const BulletOwner*>(object->getUserPointer());
    if (!owner) return nullptr;
    if (owner->collider) return owner->collider;
    if (!owner->solids || owner->solids->empty()) return nullptr;
    const auto& solids = *owner->solids;
    return (childIndex >= 0 && static_cast<size_t>(childIndex) < solids.size())
               ? solids[static_cast<size_t>(childIndex)]
               : solids[0];
}

// Null for scenery, which is how callers tell it from something carried by a body.
Rigidbody* BodyOf(const btCollisionObject* object) {
    const auto* owner = static_cast<const BulletOwner*>(object->getUserPointer());
    return owner ? owner->rigidbody : nullptr;
}

// Restitution and friction per contact from the two colliders' materials.
bool CombineMaterials(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                      const btCollisionObjectWrapper* w1, int, int index1) {
    // The index Bullet passes for a compound is the child's, so each part of a body can have its
    // own material.
    const Collider* c0 = ColliderAt(w0->getCollisionObject(), index0);
    const Collider* c1 = ColliderAt(w1->getCollisionObject(), index1);
    const PhysicMaterial& m0 = c0 ? c0->material() : PhysicMaterial::Default();
    const PhysicMaterial& m1 = c1 ? c1->material() : PhysicMaterial::Default();
    cp.m_combinedRestitution =
        PhysicMaterial::Combine(m0.bounciness(), m0.bounceCombine(), m1.bounciness(), m1.bounceCombine());
    cp.m_combinedFriction =
        PhysicMaterial::Combine(m0.dynamicFriction(), m0.frictionCombine(), m1.dynamicFriction(), m1.frictionCombine());
    return true;
}

// Bullet's swept bodies also get speculative contacts, which stop a falling ball at the
// surface within the step and so take away part of its bounce (about half on average).
// The sweep alone already stops a fast ball at the surface; the bounce follows next step.
class SweptWorld : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

protected:
    // Dropping what is there and creating nothing leaves the solver with real contacts only.
    void createPredictiveContacts(btScalar) override { releasePredictiveContacts(); }
};

// Bullet accepts only a plain function here, so the scene travels in the world's user info, set by
// the constructor together with this callback.
void PreTick(btDynamicsWorld* world, btScalar dt) {
    static_cast<PhysicsScene*>(world->getWorldUserInfo())->BeforeTick(dt);
}

// World pose of the collider's centre. The offset is scaled first and rotated second: a center of
// (0, 1, 0) at scale 2, turned 90° about z, becomes (-2, 0, 0), so an object at (5, 0, 0) puts its
// collider at (3, 0, 0).
btTransform ColliderPose(const Collider& c) {
    const Transform& t = c.transform();
    const Quat r = t.rotation();
    return Pose(t.position() + r * (c.center() * t.lossyScale()), r);
}

btTransform BodyPose(const Rigidbody& rb) { return Pose(rb.transform().position(), rb.transform().rotation()); }

// Exact comparison, without tolerance. That works because both poses are built the same way from
// transform values, so an untouched transform gives identical numbers, and even a tiny move is
// noticed.
bool SamePose(const btTransform& a, const btTransform& b) {
    return a.getOrigin() == b.getOrigin() && a.getRotation() == b.getRotation();
}

// Tells whether the collider needs a Bullet object of its own. The remaining case, a solid that is
// not a plane on a registered body, becomes part of that body's shape instead.
bool OwnsObject(const Collider& c, const ColliderCore& core) {
    return c.isTrigger() || !core.attached || core.kind == ColliderShape::Kind::Plane;
}

// Trigger overlap test: exact shapes, after the step, at the final positions. Pairs of
// spheres, capsules and boxes are tested in closed form; anything else asks Bullet.
struct OverlapCallback : btCollisionWorld::ContactResultCallback {
    // The first four fields describe the trigger being tested and are set anew for each one; `out`
    // is the set being filled, which still answers Contains from the previous step.
    const btCollisionObject* self = nullptr;
    Collider* trigger = nullptr;
    Rigidbody* triggerBody = nullptr;
    bool triggerStill = false;  // scenery that has not moved since its last test
    bullet::ColliderPairSet* out = nullptr;

    // Whether the trigger is tested against `object`; a pair known without a test is added here.
    bool Worth(const btCollisionObject* object) const {
        const btBroadphaseProxy* proxy = object->getBroadphaseHandle();
        if (object == self || !proxy || (proxy->m_collisionFilterGroup & kIdleGroup)) return false;
        const Rigidbody* otherBody = BodyOf(object);
        if (!triggerBody && !otherBody) return false;  // scenery never reports to scenery
        if (triggerBody && otherBody == triggerBody) return false;
        if (triggerStill && !object->isActive()) {
            // Neither side moved: the overlap is what it was.
            const auto* owner = static_cast<const BulletOwner*>(object->getUserPointer());
            // Contains looks at the previous step's pairs while Add fills the new ones. Carrying
            // the pair over is necessary: a pair missing from the new set would be reported as an
            // exit, although nothing moved.
            if (owner->collider && out->Contains(trigger, owner->collider))
                out->Add(ColliderPair::Make(trigger, owner->collider));
            if (owner->solids)
                for (Collider* c : *owner->solids)
                    if (out->Contains(trigger, c)) out->Add(ColliderPair::Make(trigger, c));
            return false;
        }
        return true;
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                             const btCollisionObjectWrapper* w1, int, int index1) override {
        // Surfaces that just touch (distance 0) count as overlapping; a positive distance is a
        // gap.
        if (cp.getDistance() > 0) return 0;
        // Bullet may hand over the two objects in either order, so the trigger's side is found by
        // comparing with `self`.
        Collider* other = w0->getCollisionObject() == self ? ColliderAt(w1->getCollisionObject(), index1)
                                                           : ColliderAt(w0->getCollisionObject(), index0);
        if (other && other != trigger) out->Add(ColliderPair::Make(trigger, other, cp.getDistance()));
        return 0;
    }
};

// The objects whose bounding boxes meet a trigger's.
struct CandidateCallback : btBroadphaseAabbCallback {
    std::vector<const btCollisionObject*>* out = nullptr;
    bool process(const btBroadphaseProxy* proxy) override {
        out->push_back(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        return true;
    }
};

// Tests the trigger against every shape of `object` in closed form; false when some
// shape pair needs Bullet (then nothing has been added).
bool OverlapInClosedForm(const bullet::ConvexCore& trigger, const btCollisionObject& object, OverlapCallback& overlap) {
    // The return value says whether the question was answered, not whether there was an overlap: a
    // clear miss also returns true. Pairs added here keep distance 0, as the closed form gives no
    // depth.
    const btCollisionShape& shape = *object.getCollisionShape();
    if (!shape.isCompound()) {
        const auto core = bullet::CoreOf(shape, object.getWorldTransform());
        const auto hit = core ? bullet::Overlaps(trigger, *core) : std::nullopt;
        if (!hit) return false;
        if (Collider* other = *hit ? ColliderAt(&object, 0) : nullptr; other && other != overlap.trigger)
            overlap.out->Add(ColliderPair::Make(overlap.trigger, other));
        return true;
    }
    const auto& compound = static_cast<const btCompoundShape&>(shape);
    // Results are held back until every child has been tested. If the fifth of six children has no
    // closed form, nothing has been added yet and Bullet can test the whole object from the start.
    // Compounds with more than 64 children go straight to Bullet.
    bool hits[64];
    const int children = compound.getNumChildShapes();
    if (children > 64) return false;
    for (int i = 0; i < children; ++i) {
        const auto core =
            bullet::CoreOf(*compound.getChildShape(i), object.getWorldTransform() * compound.getChildTransform(i));
        const auto hit = core ? bullet::Overlaps(trigger, *core) : std::nullopt;
        if (!hit) return false;
        hits[i] = *hit;
    }
    for (int i = 0; i < children; ++i)
        if (Collider* other = hits[i] ? ColliderAt(&object, i) : nullptr; other && other != overlap.trigger)
            overlap.out->Add(ColliderPair::Make(overlap.trigger, other));
    return true;
}

// Keeps the nearest hit and also which child of a compound was hit, so that the ray can name the
// collider and not just the body.
struct RayCallback : btCollisionWorld::ClosestRayResultCallback {
    RayCallback(const btVector3& from, const btVector3& to, bool triggers)
        : ClosestRayResultCallback(from, to), hitTriggers(triggers) {}
    bool hitTriggers;
    int childIndex = -1;

    // Replaces Bullet's mask test, which would refuse triggers because they are added with mask 0.
    // Bodies without solids carry only a placeholder shape and must stay invisible to rays.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        if (proxy->m_collisionFilterGroup & kIdleGroup) return false;
        if (proxy->m_collisionFilterGroup & kTriggerGroup) return hitTriggers;
        return true;
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        // This must run before the base call, which lowers m_closestHitFraction to this hit. For a
        // compound Bullet puts the child index in m_triangleIndex; a plain shape gives no shape
        // info, hence -1.
        if (result.m_hitFraction <= m_closestHitFraction)
            childIndex = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
        return ClosestRayResultCallback::addSingleResult(result, normalInWorldSpace);
    }
};
}  // namespace

PhysicsScene::PhysicsScene(World& world) : owner_(world) {
    // A scene holds a few dozen bodies: Bullet's default pools (4096 contacts and pairs, some
    // 4 MB written through as they are made) cost more to make than the game ever fills; past
    // these, Bullet takes more from the heap.
    btDefaultCollisionConstructionInfo pools;
    pools.m_defaultMaxPersistentManifoldPoolSize = 256;
    pools.m_defaultMaxCollisionAlgorithmPoolSize = 256;
    config_ = std::make_unique<btDefaultCollisionConfiguration>(pools);
    dispatcher_ = std::make_unique<btCollisionDispatcher>(config_.get());
    broadphase_ = std::make_unique<btDbvtBroadphase>();
    solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
    world_ = std::make_unique<SweptWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(), config_.get());
    world_->setGravity(btVector3(0, -9.81f, 0));
    // Split impulse for every penetration: the default pushes small fast balls out with extra speed.
    world_->getSolverInfo().m_splitImpulsePenetrationThreshold = 0;
    // The last argument asks for the call before the tick, so pushes and drag are in the
    // velocities when Bullet solves.
    world_->setInternalTickCallback(PreTick, this, true);
    // Sleeping and still objects keep their boxes; whatever moves them updates its own.
    world_->setForceUpdateAllAabbs(false);
    // Stands in as the shape of bodies without solid colliders. It gives them an inertia
    // (0.4·m·r², so 0.1 kg·m² for 1 kg) but takes part in no collision, as such bodies go to the
    // idle group.
    placeholder_ = std::make_unique<btSphereShape>(0.5f);
    // A global hook shared by all Bullet worlds in the process. The function holds no state and
    // finds everything through the objects' user pointers, so several scenes can use it.
    gContactAddedCallback = CombineMaterials;
}

PhysicsScene::~PhysicsScene() {
    // Components are gone by now (the world destroys objects before services); drop what is left.
    for (int i = world_->getNumCollisionObjects() - 1; i >= 0; --i)
        world_->removeCollisionObject(world_->getCollisionObjectArray()[i]);
}

Vec3 PhysicsScene::gravity() const { return ToVec3(world_->getGravity()); }

void PhysicsScene::SetGravity(const Vec3& g) {
    world_->setGravity(ToBt(g));
    // Bodies carry their own gravity (see BT_DISABLE_WORLD_GRAVITY in RebuildBody), so the world's
    // value alone would not reach them. They are woken because a sleeping body would otherwise
    // stay where it is under the new gravity.
    for (Rigidbody* rb : bodies_)
        if (rb->useGravity()) {
            rb->core_->body->setGravity(ToBt(g));
            rb->core_->body->activate(true);
        }
}

int PhysicsScene::ObjectCount() const { return world_->getNumCollisionObjects(); }

// --- structure ---

void PhysicsScene::AddCollider(Collider& c) {
    ColliderCore& core = *c.core_;
    if (core.registered) return;
    // Registration comes first; the Detach inside Refresh then finds nothing to undo for a new
    // collider.
    core.registered = true;
    colliders_.push_back(&c);
    Refresh(c);
}

void PhysicsScene::RemoveCollider(Collider& c) {
    ColliderCore& core = *c.core_;
    if (!core.registered) return;
    // The side that stays is told at once that the other has gone, except while the
    // scene is being torn down: then the other side is going too.
    const bool report = !owner_.unloading();
    // Only the surviving side is addressed: if `c` is b, the report goes to a, and the reverse.
    // Both sets must forget the collider before it goes, since they hold plain pointers to it.
    triggers_.Remove(&c, [&](const ColliderPair& p) {
        if (report) QueuePair(PhysicsEvent::Kind::TriggerExit, p, p.b == &c, p.a == &c);
    });
    contacts_.Remove(&c, [&](const ColliderPair& p) {
        if (report) QueuePair(PhysicsEvent::Kind::CollisionExit, p, p.b == &c, p.a == &c);
    });
    Detach(c);
    core.registered = false;
    std::erase(colliders_, &c);
    // Delivery comes last, when the scene no longer refers to the collider, because a handler may
    // add or remove other colliders. If this call itself comes from inside a report, the outer
    // Flush delivers the events.
    events_.Flush();
}

void PhysicsScene::ColliderChanged(Collider& c) {
    if (c.core_->registered) Refresh(c);
}

// Rebuilds the collider's Bullet shape from its current geometry and scale. The old shape is kept
// alive until the end of the function, past Detach, which takes it out of its own object or its
// body. Recording builtScale lets SyncFromTransforms notice a later change of scale.
void PhysicsScene::Refresh(Collider& c) {
    ColliderCore& core = *c.core_;
    auto old = std::move(core.shape);  // Bullet may still point at it until detached
    Detach(c);
    const ColliderShape geometry = c.shape();
    core.kind = geometry.kind;
    core.builtScale = c.transform().lossyScale();
    bullet::BuiltShape built = bullet::BuildShape(geometry, core.builtScale);
    core.shape = std::move(built.shape);
    core.innerRadius = built.innerRadius;
    Attach(c);
}

// Finds the collider's body and joins it. The search starts at the collider's own object and
// climbs, so the nearest registered Rigidbody wins and one that is not registered is passed over.
// With none found, the collider is scenery.
void PhysicsScene::Attach(Collider& c) {
    ColliderCore& core = *c.core_;
    core.attached = nullptr;
    for (const Transform* t = &c.transform(); t && !core.attached; t = t->parent())
        for (const auto& comp : t->gameObject().components())
            if (auto* rb = dynamic_cast<Rigidbody*>(comp.get()); rb && rb->core_->registered) {
                core.attached = rb;
                break;
            }
    core.owner.rigidbody = core.attached;
    if (!OwnsObject(c, core)) {
        RigidbodyCore& body = *core.attached->core_;
        // Solids stay sorted by instance id, so the compound's children have the same order
        // whichever collider was attached first. RebuildBody must follow at once, because
        // ColliderAt relies on both orders agreeing.
        auto at =
            std::upper_bound(body.solids.begin(), body.solids.end(), &c,
                             [](const Collider* x, const Collider* y) { return x->InstanceId() < y->InstanceId(); });
        body.solids.insert(at, &c);
        RebuildBody(*core.attached);
        return;
    }
    if (core.attached && core.kind == ColliderShape::Kind::Plane && !c.isTrigger() && !core.attached->isKinematic() &&
        !planeWarned_) {
        planeWarned_ = true;
        log::Warning("Plane collider on '" + c.gameObject().name() + "' does not move with its dynamic body");
    }
    // This list also receives planes on a body, not just triggers. RemoveBody uses it to find
    // every collider that has its own object but depends on the body.
    if (core.attached) core.attached->core_->triggers.push_back(&c);
    CreateOwnObject(c);
}

// Undoes Attach and can be called on a collider that is not attached. The body is rebuilt only if
// a solid was really taken out and the body is still registered; RemoveBody clears that flag first
// and so avoids one rebuild per collider.
void PhysicsScene::Detach(Collider& c) {
    ColliderCore& core = *c.core_;
    if (core.object) {
        world_->removeCollisionObject(core.object.get());
        core.object.reset();
    }
    if (Rigidbody* rb = core.attached) {
        RigidbodyCore& body = *rb->core_;
        std::erase(body.triggers, &c);
        if (std::erase(body.solids, &c) > 0 && body.registered) RebuildBody(*rb);
    }
    core.attached = nullptr;
    core.owner.rigidbody = nullptr;
}

void PhysicsScene::CreateOwnObject(Collider& c) {
    ColliderCore& core = *c.core_;
    core.owner.collider = &c;
    // Noting the pose and the change counter together keeps the next SyncOwnObject from treating
    // the fresh object as moved. The moved flag is set all the same, so a new trigger gets a full
    // overlap test first.
    core.lastPose = ColliderPose(c);
    core.poseSeenAt = c.transform().worldChanges();
    core.movedSinceOverlapTest = true;
    if (c.isTrigger()) {
        core.object = std::make_unique<btCollisionObject>();
        core.object->setCollisionShape(core.shape.get());
        core.object->setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE | btCollisionObject::CF_STATIC_OBJECT);
        core.object->setWorldTransform(core.lastPose);
        core.object->setUserPointer(&core.owner);
        // With mask 0 the trigger makes no contact pairs in the simulation. It is in the
        // broadphase for rays and for the box queries of triggers on bodies, and CollectTriggers
        // tests it after the step.
        world_->addCollisionObject(core.object.get(), kTriggerGroup, 0);
        core.object->setActivationState(ISLAND_SLEEPING);  // as still scenery, below
        return;
    }
    // Mass 0 makes it immovable, and there is no motion state because the pose is set by hand here
    // and in SyncOwnObject.
    auto body = std::make_unique<btRigidBody>(0.0f, nullptr, core.shape.get());
    body->setWorldTransform(core.lastPose);
    body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_STATIC_OBJECT |
                            btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
    body->setUserPointer(&core.owner);
    world_->addRigidBody(body.get(), kStaticGroup, kDynamicGroup);
    // Still scenery counts as asleep, so Bullet leaves its bounds alone; a move updates them.
    body->setActivationState(ISLAND_SLEEPING);
    core.object = std::move(body);
}

void PhysicsScene::AddBody(Rigidbody& rb) {
    RigidbodyCore& core = *rb.core_;
    if (core.registered) return;
    core.registered = true;
    bodies_.push_back(&rb);
    // The body enters the world first, without solids; each solid attached below rebuilds it with
    // its shape.
    RebuildBody(rb);
    // Colliders below it that belonged to scenery or to a body higher up now belong to it.
    std::vector<Collider*> below;
    // This can also pick up colliders of a body further down. That does no harm: Attach climbs
    // from the collider and returns it to the nearer body.
    for (Collider* c : colliders_)
        if (c->transform().IsChildOf(rb.transform()) && c->core_->attached != &rb) below.push_back(c);
    for (Collider* c : below) {
        Detach(*c);
        Attach(*c);
    }
}

void PhysicsScene::RemoveBody(Rigidbody& rb) {
    RigidbodyCore& core = *rb.core_;
    if (!core.registered) return;
    // Cleared before the colliders are moved, so that Attach passes this body over and hands them
    // to a body higher up or makes them scenery.
    core.registered = false;
    if (core.inWorld) {
        world_->removeRigidBody(core.body.get());
        core.inWorld = false;
    }
    std::erase(bodies_, &rb);
    // A copy is needed because Detach erases from both lists during the loop.
    std::vector<Collider*> orphans = core.solids;
    orphans.insert(orphans.end(), core.triggers.begin(), core.triggers.end());
    for (Collider* c : orphans) {
        Detach(*c);
        Attach(*c);
    }
    // The body's pointer is cleared before the compound is freed, so it does not keep pointing at
    // a destroyed shape.
    core.body->setCollisionShape(nullptr);
    core.compound.reset();
}

void PhysicsScene::BodyChanged(Rigidbody& rb) {
    if (rb.core_->registered) RebuildBody(rb);
}

// Brings the Bullet body in line with the component's settings and solids. It leaves the world
// first, since Bullet fixes group and mask when a body is added and keeps cached pairs for the old
// shape. Velocity is not reset, so changing the mass in flight does not stop a body.
void PhysicsScene::RebuildBody(Rigidbody& rb) {
    RigidbodyCore& core = *rb.core_;
    btRigidBody& body = *core.body;
    if (core.inWorld) {
        world_->removeRigidBody(&body);
        core.inWorld = false;
    }
    if (!core.registered) return;

    const btTransform pose = BodyPose(rb);
    btCollisionShape* shape = placeholder_.get();
    std::unique_ptr<btCompoundShape> compound;
    float inner = 0;
    // One centred collider on the body's own object can serve directly as the shape, without a
    // compound. Any offset needs a compound, because Bullet takes the body's origin as its centre
    // of mass.
    if (core.solids.size() == 1 && &core.solids[0]->gameObject() == &rb.gameObject() &&
        core.solids[0]->center() == Vec3(0)) {
        shape = core.solids[0]->core_->shape.get();
        inner = core.solids[0]->core_->innerRadius;
    } else if (!core.solids.empty()) {
        compound = std::make_unique<btCompoundShape>(true, static_cast<int>(core.solids.size()));
        const btTransform toBody = pose.inverse();
        for (Collider* c : core.solids) {
            // Children are placed relative to the body: with the body at (10, 0, 0), unturned, and
            // the collider at (10, 1, 0), the child sits at (0, 1, 0).
            compound->addChildShape(toBody * ColliderPose(*c), c->core_->shape.get());
            inner = inner == 0 ? c->core_->innerRadius : std::min(inner, c->core_->innerRadius);
        }
        shape = compound.get();
    }
    // The new shape goes in before the old compound is released by the next assignment.
    body.setCollisionShape(shape);
    core.compound = std::move(compound);

    int flags = body.getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    if (rb.isKinematic()) {
        body.setMassProps(0, btVector3(0, 0, 0));
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        // A kinematic body left still falls asleep like any other; moving it wakes it.
        if (body.getActivationState() == DISABLE_DEACTIVATION) body.forceActivationState(ACTIVE_TAG);
    } else {
        btVector3 inertia(0, 0, 0);
        // For a compound Bullet approximates the inertia from its bounding box.
        shape->calculateLocalInertia(rb.mass(), inertia);
        body.setMassProps(rb.mass(), inertia);
        flags &= ~btCollisionObject::CF_KINEMATIC_OBJECT;
        if (body.getActivationState() == DISABLE_DEACTIVATION) body.forceActivationState(ACTIVE_TAG);
    }
    body.setCollisionFlags(flags);
    // Without this flag Bullet would overwrite the body's gravity with the world's when it is
    // added, and useGravity would have no effect. The gravity is set after the mass, because
    // Bullet turns it into a force using the mass at that moment.
    body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    body.setGravity(rb.useGravity() ? world_->getGravity() : btVector3(0, 0, 0));
    // Bullet's own damping is off because BeforeTick applies drag; otherwise the body would be
    // slowed twice.
    body.setDamping(0, 0);
    body.setSleepingThresholds(kSleepLinear, kSleepAngular);
    const uint32_t k = rb.constraints();
    body.setLinearFactor(
        btVector3(k & kFreezePositionX ? 0 : 1, k & kFreezePositionY ? 0 : 1, k & kFreezePositionZ ? 0 : 1));
    body.setAngularFactor(
        btVector3(k & kFreezeRotationX ? 0 : 1, k & kFreezeRotationY ? 0 : 1, k & kFreezeRotationZ ? 0 : 1));
    const bool sweep = rb.continuousCollision() && !rb.isKinematic() && inner > 0;
    // The sweep runs only when a step moves the body further than the threshold; 0 turns it off.
    // An inner radius of 0.036 m gives a threshold of 0.018 m, which at 0.02 s per step is 0.9
    // m/s, and a swept sphere of 0.0324 m.
    body.setCcdMotionThreshold(sweep ? inner * 0.5f : 0);
    body.setCcdSweptSphereRadius(sweep ? inner * 0.9f : 0);
    body.setWorldTransform(pose);
    // Bullet derives a kinematic body's velocity from the gap between these two poses. Making them
    // equal keeps a rebuild from looking like motion.
    body.setInterpolationWorldTransform(pose);
    // The world-space inertia depends on the rotation just set.
    body.updateInertiaTensor();

    // Kinematic bodies count as static here: they push dynamic bodies but do not collide with
    // scenery or with each other.
    int group = rb.isKinematic() ? kStaticGroup : kDynamicGroup;
    int mask = rb.isKinematic() ? kDynamicGroup : (kDynamicGroup | kStaticGroup);
    if (shape == placeholder_.get()) group = kIdleGroup, mask = 0;
    world_->addRigidBody(&body, group, mask);
    core.inWorld = true;
    body.activate(true);
    // Recorded so that the next SyncBody does not take the current pose for a teleport by game
    // code.
    core.writtenLocalPosition = rb.transform().localPosition();
    core.writtenLocalRotation = rb.transform().localRotation();
}

// --- transforms ---

void PhysicsScene::SyncFromTransforms() {
    // Scale goes first, because a Refresh may rebuild a body or replace an own object that the
    // later loops then bring up to date. The change counter saves working out the world scale of
    // transforms that have not moved; its start value, the largest 64-bit number, makes the first
    // look happen.
    for (size_t i = 0; i < colliders_.size(); ++i) {
        Collider& c = *colliders_[i];
        const uint64_t changes = c.transform().worldChanges();
        if (changes == c.core_->scaleSeenAt) continue;
        c.core_->scaleSeenAt = changes;
        if (c.transform().lossyScale() != c.core_->builtScale) Refresh(c);
    }
    for (Rigidbody* rb : bodies_) SyncBody(*rb);
    for (Collider* c : colliders_)
        if (c->core_->object) SyncOwnObject(*c);
}

void PhysicsScene::SyncBody(Rigidbody& rb) {
    RigidbodyCore& core = *rb.core_;
    if (!core.inWorld) return;
    const Transform& t = rb.transform();
    if (rb.isKinematic()) {
        // Bullet turns the move into the body's velocity for this step.
        const btTransform pose = BodyPose(rb);
        if (SamePose(pose, core.body->getWorldTransform())) return;
        // Only the world pose is set, not the interpolation pose: the gap between them is the
        // motion Bullet reads as velocity. The body must be awake for that, as Bullet skips this
        // for sleeping ones.
        core.body->activate(true);
        core.body->setWorldTransform(pose);
        world_->updateSingleAabb(core.body.get());
        return;
    }
    // Compares with the local pose last written by the physics, so a difference means someone else
    // wrote the transform.
    if (t.localPosition() == core.writtenLocalPosition && t.localRotation() == core.writtenLocalRotation) return;
    const btTransform pose = BodyPose(rb);
    core.body->setWorldTransform(pose);
    // Both poses move together, so the jump is not taken for motion; the velocity stays as it was.
    core.body->setInterpolationWorldTransform(pose);
    core.body->activate(true);
    world_->updateSingleAabb(core.body.get());
    core.writtenLocalPosition = t.localPosition();
    core.writtenLocalRotation = t.localRotation();
}

void PhysicsScene::SyncOwnObject(Collider& c) {
    ColliderCore& core = *c.core_;
    const uint64_t changes = c.transform().worldChanges();
    if (changes == core.poseSeenAt) return;
    core.poseSeenAt = changes;
    const btTransform pose = ColliderPose(c);
    // The counter can rise without this pose changing, for instance if a value is set to what it
    // was. Returning here lets a still trigger keep its cheap test.
    if (SamePose(pose, core.lastPose)) return;
    core.lastPose = pose;
    core.movedSinceOverlapTest = true;
    core.object->setWorldTransform(pose);
    core.object->setInterpolationWorldTransform(pose);
    world_->updateSingleAabb(core.object.get());
}

void PhysicsScene::WriteBack() {
    for (Rigidbody* rb : bodies_) {
        RigidbodyCore& core = *rb->core_;
        // Sleeping bodies have not moved, and kinematic ones take their pose from the transform,
        // not the other way round.
        if (!core.inWorld || rb->isKinematic() || !core.body->isActive()) continue;
        const btTransform& pose = core.body->getWorldTransform();
        Transform& t = rb->transform();
        t.SetPositionAndRotation(ToVec3(pose.getOrigin()), ToQuat(pose.getRotation()));
        // Read back rather than computed, so that SyncBody's exact comparison sees the same
        // rounding that went into the transform.
        core.writtenLocalPosition = t.localPosition();
        core.writtenLocalRotation = t.localRotation();
    }
}

// --- stepping ---

void PhysicsScene::BeforeTick(float dt) {
    for (Rigidbody* rb : bodies_) {
        RigidbodyCore& core = *rb->core_;
        if (!core.inWorld) continue;
        btRigidBody& body = *core.body;
        // Kept for the reports: after the tick the solver has already changed the velocity, and
        // the impact speed would be lost. Kinematic bodies are included, since they can hit things
        // too.
        core.preStepVelocity = ToVec3(body.getLinearVelocity());
        if (rb->isKinematic()) continue;
        btVector3 v = body.getLinearVelocity();
        btVector3 w = body.getAngularVelocity();
        // Only a real push wakes the body; without this test no body could stay asleep.
        if (core.force != Vec3(0) || core.acceleration != Vec3(0) || core.torque != Vec3(0) ||
            core.angularAcceleration != Vec3(0)) {
            // Force is divided by mass, acceleration is not: 8 N on 0.16 kg for 0.02 s adds 8 /
            // 0.16 · 0.02 = 1 m/s. The factor is 0 on frozen axes, so pushes have no effect there.
            v += (ToBt(core.force) * body.getInvMass() + ToBt(core.acceleration)) * dt * body.getLinearFactor();
            w += (body.getInvInertiaTensorWorld() * ToBt(core.torque) + ToBt(core.angularAcceleration)) * dt *
                 body.getAngularFactor();
            // Continuous pushes last one step and must be added again for the next.
            core.force = core.acceleration = core.torque = core.angularAcceleration = Vec3(0);
            body.activate(true);
        }
        if (!body.isActive()) continue;
        // Dividing by 1 + drag·dt cannot reverse the motion, however large the drag. At 10 m/s
        // with drag 0.1 and dt 0.02 the speed becomes 10 / 1.002, about 9.98 m/s.
        if (rb->drag() > 0) v *= 1.0f / (1.0f + rb->drag() * dt);
        if (rb->angularDrag() > 0) w *= 1.0f / (1.0f + rb->angularDrag() * dt);
        body.setLinearVelocity(v);
        body.setAngularVelocity(w);
    }
}

void PhysicsScene::Step(float dt) {
    SyncFromTransforms();
    // With 0 substeps Bullet runs exactly one tick of length dt, without splitting time or
    // carrying any over.
    world_->stepSimulation(dt, 0, dt);
    WriteBack();
    // Triggers and planes on a body have their own objects, which Bullet does not move along; they
    // follow the transforms just written.
    for (Collider* c : colliders_)
        if (c->core_->object && c->core_->attached) SyncOwnObject(*c);
    // Bodies have moved since Bullet last computed their boxes, and the trigger search below
    // relies on those boxes.
    world_->updateAabbs();
    CollectTriggers();
    CollectContacts();
    // Handlers may add or remove colliders, so they run only after the loops over colliders and
    // pairs have ended.
    events_.Flush();
}

// Velocity before the impact; scenery counts as standing still.
Vec3 PhysicsScene::VelocityOf(const Collider& c) const {
    const Rigidbody* rb = c.core_->attached;
    return rb && rb->core_->inWorld ? rb->core_->preStepVelocity : Vec3(0);
}

// Queues the pair for one or both sides, each from its own point of view. The pair stores values
// for a, so b gets them negated: a ball resting on the ground gets the normal (0, 1, 0), the
// ground gets (0, -1, 0).
void PhysicsScene::QueuePair(PhysicsEvent::Kind kind, const ColliderPair& p, bool toA, bool toB) {
    PhysicsEvent e;
    e.kind = kind;
    e.point = p.point;
    if (toA) {
        e.self = Ref<Collider>(p.a);
        e.other = Ref<Collider>(p.b);
        e.normal = p.normalOnA;
        e.relativeVelocity = p.relativeVelocityOnA;
        events_.Push(e);
    }
    if (toB) {
        e.self = Ref<Collider>(p.b);
        e.other = Ref<Collider>(p.a);
        e.normal = -p.normalOnA;
        e.relativeVelocity = -p.relativeVelocityOnA;
        events_.Push(e);
    }
}

// Finds all trigger overlaps in stages: boxes first, then the closed form, then Bullet for the
// remaining shapes. Two triggers on different bodies find each other twice, which is fine because
// End merges duplicates.
void PhysicsScene::CollectTriggers() {
    triggers_.Begin();
    OverlapCallback overlap;
    overlap.out = &triggers_;
    CandidateCallback near;
    near.out = &candidates_;
    for (Collider* c : colliders_) {
        ColliderCore& core = *c->core_;
        if (!c->isTrigger() || !core.object) continue;
        btCollisionObject& self = *core.object;
        overlap.self = &self;
        overlap.trigger = c;
        overlap.triggerBody = core.attached;
        // Read before the flag is cleared on the next line. A trigger on a body is not treated as
        // still, as its body may carry it.
        overlap.triggerStill = !core.attached && !core.movedSinceOverlapTest;
        core.movedSinceOverlapTest = false;
        btVector3 low, high;
        self.getCollisionShape()->getAabb(self.getWorldTransform(), low, high);
        candidates_.clear();
        if (core.attached) {
            broadphase_->aabbTest(low, high, near);
        } else {
            // Scenery only reports to bodies, and there are few of those.
            for (Rigidbody* rb : bodies_) {
                const btBroadphaseProxy* proxy = rb->core_->inWorld ? rb->core_->body->getBroadphaseHandle() : nullptr;
                if (proxy && TestAabbAgainstAabb2(low, high, proxy->m_aabbMin, proxy->m_aabbMax))
                    candidates_.push_back(rb->core_->body.get());
            }
        }
        const auto shape = bullet::CoreOf(*self.getCollisionShape(), self.getWorldTransform());
        for (const btCollisionObject* other : candidates_) {
            if (!overlap.Worth(other)) continue;
            // True means the pair is settled, overlapping or not, so Bullet's slower test is
            // skipped.
            if (shape && OverlapInClosedForm(*shape, *other, overlap)) continue;
            world_->contactPairTest(&self, const_cast<btCollisionObject*>(other), overlap);
        }
    }
    triggers_.End([&](const ColliderPair& p) { QueuePair(PhysicsEvent::Kind::TriggerEnter, p, true, true); },
                  [&](const ColliderPair& p) { QueuePair(PhysicsEvent::Kind::TriggerExit, p, true, true); });
}

// Turns Bullet's contact points into collider pairs. One pair may have many points, and End keeps
// the deepest. An exit report carries the data of the last step in which the pair still touched.
void PhysicsScene::CollectContacts() {
    contacts_.Begin();
    const int manifolds = dispatcher_->getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
        const int points = m->getNumContacts();
        if (points == 0) continue;
        const btCollisionObject* o0 = m->getBody0();
        const btCollisionObject* o1 = m->getBody1();
        if (!o0->hasContactResponse() || !o1->hasContactResponse()) continue;
        for (int j = 0; j < points; ++j) {
            const btManifoldPoint& pt = m->getContactPoint(j);
            Collider* c0 = ColliderAt(o0, pt.m_index0);
            Collider* c1 = ColliderAt(o1, pt.m_index1);
            if (!c0 || !c1 || c0 == c1) continue;
            // A new pair must come within 0.005 m, while a known one lasts as long as it has a
            // point: at 0.008 m a first contact is ignored but an existing one goes on. This keeps
            // a small gap from causing repeated enter and exit reports.
            if (pt.getDistance() > kTouchDistance && !contacts_.Contains(c0, c1)) continue;
            const Vec3 point = (ToVec3(pt.getPositionWorldOnA()) + ToVec3(pt.getPositionWorldOnB())) * 0.5f;
            // Bullet's normal points from the second object to the first, which is what Make
            // expects for c0. The relative velocity fits it: a ball as c0 falling at -5 m/s onto
            // still ground gives 0 - (-5) = 5 m/s upward.
            contacts_.Add(ColliderPair::Make(c0, c1, pt.getDistance(), point, ToVec3(pt.m_normalWorldOnB),
                                             VelocityOf(*c1) - VelocityOf(*c0)));
        }
    }
    contacts_.End([&](const ColliderPair& p) { QueuePair(PhysicsEvent::Kind::CollisionEnter, p, true, true); },
                  [&](const ColliderPair& p) { QueuePair(PhysicsEvent::Kind::CollisionExit, p, true, true); });
}

// --- queries ---

std::optional<RaycastHit> PhysicsScene::Raycast(const Vec3& origin, const Vec3& direction, float maxDistance,
                                                bool hitTriggers) {
    const float length = glm::length(direction);
    // A zero direction cannot be normalised, and a range of zero or less has nothing to search;
    // both count as no hit.
    if (length <= 0 || maxDistance <= 0) return std::nullopt;
    // Takes in moves made since the last step, so the ray meets objects where they are now.
    SyncFromTransforms();
    // With direction (0, -2, 0), range 10 and origin (0, 5, 0) the ray ends at (0, -5, 0). A floor
    // at height 0 is hit at fraction 0.5, which the code below turns into a distance of 5 m.
    const Vec3 end = origin + direction / length * maxDistance;
    RayCallback cb(ToBt(origin), ToBt(end), hitTriggers);
    world_->rayTest(ToBt(origin), ToBt(end), cb);
    if (!cb.hasHit()) return std::nullopt;
    Collider* c = ColliderAt(cb.m_collisionObject, cb.childIndex);
    if (!c) return std::nullopt;
    RaycastHit hit;
    hit.collider = Ref<Collider>(c);
    hit.rigidbody = Ref<Rigidbody>(c->attachedRigidbody());
    hit.gameObject = Ref<GameObject>(c->attachedRigidbody() ? &c->attachedRigidbody()->gameObject() : &c->gameObject());
    hit.point = ToVec3(cb.m_hitPointWorld);
    hit.normal = glm::normalize(ToVec3(cb.m_hitNormalWorld));
    hit.distance = cb.m_closestHitFraction * maxDistance;
    return hit;
}

}  // namespace engine
