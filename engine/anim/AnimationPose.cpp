/*
 * Keeps a list of parts with flags for the channels that are set, and moves channels between that
 * list and the parts' transforms. Capture reads transforms and Apply writes them, while Overlay
 * and BlendToward work on stored values alone, so poses can be combined before the object moves.
 * Lookups compare the key address; Overlay, BlendToward and Apply go through the Ref and skip
 * parts that are gone.
 */
#include "engine/anim/AnimationPose.h"

namespace engine {

AnimationPose::Part& AnimationPose::At(GameObject& part) {
    for (auto& p : parts_)
        if (p.key == &part) return p;
    return Append(part);
}

AnimationPose::Part& AnimationPose::At(GameObject& part, size_t hint) {
    // A wrong or outdated hint costs nothing but the full search, since the key is checked first.
    if (hint < parts_.size() && parts_[hint].key == &part) return parts_[hint];
    return At(part);
}

void AnimationPose::ClearChannels() {
    // Entries of destroyed parts go first, so a new object at a reused address can't match an old
    // key.
    std::erase_if(parts_, [](const Part& p) { return !p.object.get(); });
    for (Part& p : parts_) p.hasPosition = p.hasRotation = p.hasScale = false;
}

AnimationPose::Part& AnimationPose::Append(GameObject& part) {
    Part& p = parts_.emplace_back();
    p.object = Ref<GameObject>(part);
    p.key = &part;
    return p;
}

const AnimationPose::Part* AnimationPose::Find(const GameObject* part) const {
    for (const auto& p : parts_)
        if (p.key == part) return &p;
    return nullptr;
}

void AnimationPose::Capture(GameObject& part) {
    Part& p = At(part);
    const Transform& t = part.transform();
    p.hasPosition = p.hasRotation = p.hasScale = true;
    p.position = t.localPosition();
    p.rotation = t.localRotation();
    p.scale = t.localScale();
}

void AnimationPose::Overlay(const AnimationPose& other) {
    for (const auto& o : other.parts_) {
        GameObject* obj = o.object.get();
        if (!obj) continue;
        Part& p = At(*obj);
        if (o.hasPosition) p.hasPosition = true, p.position = o.position;
        if (o.hasRotation) p.hasRotation = true, p.rotation = o.rotation;
        if (o.hasScale) p.hasScale = true, p.scale = o.scale;
    }
}

void AnimationPose::BlendToward(const AnimationPose& to, float w) {
    for (const auto& o : to.parts_) {
        GameObject* obj = o.object.get();
        if (!obj) continue;
        Part& p = At(*obj);
        if (o.hasPosition) {
            // Moving x from 2 toward 6 at weight 0.25 gives 3. The flag is set afterwards because
            // this line must see whether the channel was there before.
            p.position = p.hasPosition ? p.position + (o.position - p.position) * w : o.position;
            p.hasPosition = true;
        }
        if (o.hasRotation) {
            p.rotation = p.hasRotation ? glm::slerp(p.rotation, o.rotation, w) : o.rotation;
            p.hasRotation = true;
        }
        if (o.hasScale) {
            p.scale = p.hasScale ? p.scale + (o.scale - p.scale) * w : o.scale;
            p.hasScale = true;
        }
    }
}

void AnimationPose::Apply() const {
    for (const auto& p : parts_) {
        GameObject* obj = p.object.get();
        if (!obj) continue;
        Transform& t = obj->transform();
        if (p.hasPosition) t.SetLocalPosition(p.position);
        if (p.hasRotation) t.SetLocalRotation(p.rotation);
        if (p.hasScale) t.SetLocalScale(p.scale);
    }
}

}  // namespace engine
