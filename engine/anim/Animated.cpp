/*
 * Keeps a component on the world's AnimationSystem list while it is enabled, and sends its
 * animation events by name to its object's components.
 */
#include "engine/anim/Animated.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

void Animated::OnEnable() { world().Service<AnimationSystem>().Add(*this); }

void Animated::OnDisable() {
    if (auto* system = world().FindService<AnimationSystem>()) system->Remove(*this);
}

void Animated::Dispatch(const std::vector<std::string>& events) {
    const Ref<Animated> self(this);
    for (const auto& name : events) {
        // A receiver may destroy or disable this component, so both are checked before each name
        // is sent.
        if (!self || !isActiveAndEnabled()) return;
        if (!gameObject().SendMessage(name) && reportedMissing_.insert(name).second)
            log::Error("Animation event '" + name + "' on '" + gameObject().name() + "' has no receiver");
    }
}

}  // namespace engine
