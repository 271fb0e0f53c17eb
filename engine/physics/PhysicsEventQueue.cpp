/*
 * Plays back queued physics reports to the components of the receiving collider's object and, if
 * different, its body's object. Flush walks the queue, Deliver picks the receivers, and DeliverTo
 * calls the handlers. Handlers may change the world, so references and active states are tested
 * again between calls.
 */
#include "engine/physics/PhysicsEventQueue.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {
// False once the receiving collider is gone or disabled, or its receiver is inactive or awaiting
// destruction.
bool Receives(const GameObject& receiver, const Ref<Collider>& self) {
    const Collider* c = self.get();
    return c && c->isActiveAndEnabled() && receiver.activeInHierarchy() && !receiver.pendingDestroy();
}

GameObject& BodyObject(Collider& c) {
    Rigidbody* rb = c.attachedRigidbody();
    return rb ? rb->gameObject() : c.gameObject();
}
}  // namespace

void PhysicsEventQueue::Flush() {
    if (flushing_) return;
    flushing_ = true;
    // The size is read again on each pass: if report 0 of 1 pushes another, the size becomes 2 and
    // the loop goes on to it.
    for (size_t i = 0; i < events_.size(); ++i) {
        const PhysicsEvent event = events_[i];  // a report may queue more and move the storage
        Deliver(event);
    }
    events_.clear();
    flushing_ = false;
}

void PhysicsEventQueue::Deliver(const PhysicsEvent& event) {
    Collider* self = event.self.get();
    if (!self || !event.other) return;
    GameObject& own = self->gameObject();
    GameObject& body = BodyObject(*self);
    DeliverTo(own, event);
    // A collider on its body's own object gives the same address twice, and is told once.
    if (&body != &own) DeliverTo(body, event);
}

void PhysicsEventQueue::DeliverTo(GameObject& receiver, const PhysicsEvent& event) {
    // Indexed because a handler may add components, which would invalidate iterators.
    for (size_t i = 0; i < receiver.components().size(); ++i) {
        if (!Receives(receiver, event.self)) return;
        Collider* other = event.other.get();
        if (!other) return;
        Component& c = *receiver.components()[i];
        // A disabled component is skipped alone, while the checks above end the whole delivery.
        if (!c.isActiveAndEnabled()) continue;
        switch (event.kind) {
            case PhysicsEvent::Kind::TriggerEnter: c.OnTriggerEnter(*other); break;
            case PhysicsEvent::Kind::TriggerExit: c.OnTriggerExit(*other); break;
            case PhysicsEvent::Kind::CollisionEnter:
            case PhysicsEvent::Kind::CollisionExit: {
                Collision collision;
                collision.gameObject = Ref<GameObject>(BodyObject(*other));
                collision.collider = Ref<Collider>(other);
                collision.point = event.point;
                collision.normal = event.normal;
                collision.relativeVelocity = event.relativeVelocity;
                if (event.kind == PhysicsEvent::Kind::CollisionEnter)
                    c.OnCollisionEnter(collision);
                else
                    c.OnCollisionExit(collision);
                break;
            }
        }
    }
}

}  // namespace engine
