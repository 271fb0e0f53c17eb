#pragma once
// Advances every active animator and legacy animation of a world once a frame, in
// the frame loop's AfterUpdate: after the game's Update (so a trigger set in Update
// acts the same frame) and before delayed calls, sequences and LateUpdate. It uses
// the frame's scaled delta time, the same clock as physics and delayed calls, so a
// run is deterministic under the fixed frame time and freezes at time scale 0.
#include <vector>

#include "engine/anim/Animated.h"
#include "engine/core/World.h"

namespace engine {

class AnimationSystem : public Subsystem {
public:
    explicit AnimationSystem(World& world) : world_(world) {}

    void Add(Animated& animated);
    void Remove(Animated& animated);
    void AfterUpdate(float dt) override;
    size_t count() const { return animated_.size(); }

private:
    World& world_;
    std::vector<Ref<Animated>> animated_;
};

}  // namespace engine
