#include "engine/physics/MotionHistory.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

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
    Vec3 next = c.position + (c.position - b.position);
    if (n >= 3 && std::abs((b.time - states_[n - 3].time) - step) < 1e-6) {
        const Vec3 a = states_[n - 3].position;
        next += (c.position - b.position) - (b.position - a);
    }
    return c.position + (next - c.position) * f;
}

}  // namespace engine
