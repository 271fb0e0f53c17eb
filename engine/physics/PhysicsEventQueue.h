#pragma once
// Trigger and contact reports buffered during a physics step and delivered after it,
// each with its data copied, so game code may destroy, deactivate or re-tag objects
// (or raise more reports) from inside a report.
#include <vector>

#include "engine/core/Component.h"

namespace engine {

struct PhysicsEvent {
    enum class Kind { TriggerEnter, TriggerExit, CollisionEnter, CollisionExit };
    Kind kind = Kind::TriggerEnter;
    Ref<Collider> self;   // the receiving side
    Ref<Collider> other;
    Vec3 point{0};
    Vec3 normal{0};            // from other toward self
    Vec3 relativeVelocity{0};  // other's velocity minus self's
};

class PhysicsEventQueue {
public:
    void Push(PhysicsEvent event) { events_.push_back(std::move(event)); }
    // Delivers everything queued, including reports raised while delivering. A nested
    // call (from inside a report) returns at once: the outer call delivers the rest.
    void Flush();
    bool empty() const { return events_.empty(); }

private:
    void Deliver(const PhysicsEvent& event);
    void DeliverTo(GameObject& receiver, const PhysicsEvent& event);

    std::vector<PhysicsEvent> events_;
    bool flushing_ = false;
};

}  // namespace engine
