#include "engine/physics/MotionHistory.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

void MotionHistory::Record(double time, const Vec3& position) {
    if (!states_.empty() && time <= states_.back().time + 1e-9) {
        states_.back().position = position;
        return;
    }
    states_.push_back({time, position});
    if (states_.size() > kCapacity) states_.pop_front();
}

void MotionHistory::Start() { Record(world().clock().fixedTime(), gameObject().transform().position()); }

// Before a step the object stands where the previous step left it.
void MotionHistory::FixedUpdate() {
    const Clock& clock = world().clock();
    Record(clock.fixedTime() - clock.fixedDeltaTime(), gameObject().transform().position());
}

void MotionHistory::Update() { Record(world().clock().fixedTime(), gameObject().transform().position()); }

std::optional<Vec3> MotionHistory::PositionAt(double time) const {
    if (states_.empty()) return std::nullopt;
    if (time <= states_.front().time) return states_.front().position;
    const size_t n = states_.size();
    for (size_t i = 1; i < n; ++i) {
        const State& b = states_[i];
        if (time > b.time) continue;
        const State& a = states_[i - 1];
        const float f = static_cast<float>((time - a.time) / (b.time - a.time));
        return a.position + (b.position - a.position) * f;
    }
    const State& c = states_[n - 1];
    if (n < 2) return c.position;
    const State& b = states_[n - 2];
    const double step = c.time - b.time;
    const float f = static_cast<float>((time - c.time) / step);
    // The next step as the physics takes it: the last step's motion, slowed by the drag,
    // plus gravity's (a contact within that step is the one thing it cannot foresee).
    Vec3 motion = c.position - b.position;
    const auto* body = gameObject().GetComponent<Rigidbody>();
    if (body && !body->isKinematic()) {
        const float dt = static_cast<float>(step);
        motion *= 1.0f / (1.0f + body->drag() * dt);
        if (body->useGravity())
            if (const auto* physics = world().FindService<PhysicsWorld>()) motion += physics->gravity() * dt * dt;
    }
    return c.position + motion * f;
}

}  // namespace engine
