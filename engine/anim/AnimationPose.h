#pragma once
// The local position, rotation and scale of a set of parts: what a clip sets at one
// time, or the parts as they stood. Blends and restores work on poses.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class AnimationPose {
public:
    struct Part {
        Ref<GameObject> object;
        GameObject* key = nullptr;  // identity, also once the object is gone
        bool hasPosition = false, hasRotation = false, hasScale = false;
        Vec3 position{0};
        Quat rotation{1, 0, 0, 0};
        Vec3 scale{1};
    };

    Part& At(GameObject& part);
    // The same, looking at entry `hint` first.
    Part& At(GameObject& part, size_t hint);
    // Adds a part the caller knows is not in the pose yet.
    Part& Append(GameObject& part);
    const Part* Find(const GameObject* part) const;
    // Records every channel of the part as it stands now.
    void Capture(GameObject& part);
    // Channels of `other` replace this pose's.
    void Overlay(const AnimationPose& other);
    // This pose moved toward `to` by weight 0..1; channels only one side has are taken as they are.
    void BlendToward(const AnimationPose& to, float weight);
    // Sets the channels on the parts still alive.
    void Apply() const;
    void Clear() { parts_.clear(); }
    // Keeps the entries of live parts with no channels set; drops those of parts gone.
    void ClearChannels();
    bool empty() const { return parts_.empty(); }
    const std::vector<Part>& parts() const { return parts_; }

private:
    std::vector<Part> parts_;
};

}  // namespace engine
