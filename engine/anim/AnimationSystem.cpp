/*
 * Holds the enabled animated components of a world and advances them one by one, with scaled or
 * unscaled frame time as the update mode of each asks.
 */
#include "engine/anim/AnimationSystem.h"

#include <algorithm>

namespace engine {

void AnimationSystem::Add(Animated& animated) {
    for (const auto& a : animated_)
        if (a.get() == &animated) return;
    animated_.emplace_back(animated);
}

void AnimationSystem::Remove(Animated& animated) {
    std::erase_if(animated_, [&](const Ref<Animated>& a) { return a.get() == &animated || !a; });
}

void AnimationSystem::AfterUpdate(float dt) {
    const float unscaled = world_.clock().unscaledDeltaTime();
    // Events may enable, disable or create animated objects: work on a copy.
    const std::vector<Ref<Animated>> current = animated_;
    for (const auto& ref : current) {
        Animated* a = ref.get();
        // An earlier component's events may have disabled or destroyed this one since the copy was
        // taken; ones added meanwhile wait for the next call.
        if (!a || !a->isActiveAndEnabled() || a->gameObject().pendingDestroy()) continue;
        a->Advance(a->updateMode() == Animated::UpdateMode::Unscaled ? unscaled : dt);
    }
    std::erase_if(animated_, [](const Ref<Animated>& a) { return !a; });
}

}  // namespace engine
