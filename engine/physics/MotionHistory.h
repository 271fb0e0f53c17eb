#pragma once
// Where its object was at each recent physics state, stamped with that state's game
// time, so a moment between two physics steps can be placed exactly: a swing timed
// to the millisecond meets the ball where it really was, whatever the frame rate.
#include <cstddef>
#include <deque>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class MotionHistory : public Component {
public:
    struct State {
        double time;  // game seconds of the physics state
        Vec3 position;
    };
    static constexpr size_t kCapacity = 96;  // about two seconds of 0.02 s steps

    // World position at game time `time` (seconds): interpolated between the physics
    // states around it; past the newest state, carried on as the next physics step will
    // move a body in flight (its last step's motion, its drag, gravity); before the oldest,
    // the oldest. None with no state yet.
    std::optional<Vec3> PositionAt(double time) const;
    const std::deque<State>& states() const { return states_; }
    // Adds the object's position as the physics state of `time` (the newest state is
    // replaced when `time` is not later than it). The component does this itself.
    void Record(double time, const Vec3& position);
    void Clear() { states_.clear(); }

    void Start() override;
    void FixedUpdate() override;
    void Update() override;

private:
    std::deque<State> states_;
};

}  // namespace engine
