/*
 * Builds clips key by key and samples them at a given time. The channel setters find or create the
 * track for a part path and insert into lists kept sorted by time; sampling relies on that order
 * for its binary search, and the length for reading the last entry. Sampling treats each channel
 * of a track separately and leaves unkeyed ones empty, with Euler keys turned into a rotation only
 * after they are interpolated.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>

namespace engine {
namespace {

template <class T>
void Insert(std::vector<Keyframe<T>>& keys, float time, const T& value) {
    // Finds the first key not earlier than `time`, so an exact match is overwritten and anything
    // else goes in where the order holds.
    auto it =
        std::lower_bound(keys.begin(), keys.end(), time, [](const Keyframe<T>& k, float t) { return k.time < t; });
    if (it != keys.end() && it->time == time)
        it->value = value;
    else
        keys.insert(it, Keyframe<T>{time, value});
}

Vec3 Mix(const Vec3& a, const Vec3& b, float t) { return a + (b - a) * t; }
Quat Mix(const Quat& a, const Quat& b, float t) { return glm::slerp(a, b, t); }

// Inlined into each track's sampling: returned through the stack, the optional stalled the
// caller on every channel of every part, every frame.
template <class T>
[[gnu::always_inline]] inline std::optional<T> Sample(const std::vector<Keyframe<T>>& keys, float time) {
    if (keys.empty()) return std::nullopt;
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // The two checks above leave `time` strictly inside the keyed range, so `next` is neither the
    // first key nor the end and `prev` exists. With keys -60 at 0 s and 90 at 0.3 s, time 0.1
    // gives a third of the way: -10.
    auto next =
        std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Keyframe<T>& k) { return t < k.time; });
    auto prev = next - 1;
    const float span = next->time - prev->time;
    return Mix(prev->value, next->value, span > 0 ? (time - prev->time) / span : 1.0f);
}

template <class T>
float LastTime(const std::vector<Keyframe<T>>& keys) {
    return keys.empty() ? 0.0f : keys.back().time;
}

}  // namespace

PartSample AnimationTrack::Sample(float time) const {
    EulerMemo none;
    return Sample(time, none);
}

PartSample AnimationTrack::Sample(float time, EulerMemo& memo) const {
    PartSample s;
    s.position = engine::Sample(position, time);
    if (auto e = engine::Sample(euler, time)) {
        // The angles are compared exactly, so the conversion is skipped only while they do not
        // change at all.
        if (!memo.valid || memo.degrees != *e) {
            memo.degrees = *e;
            memo.rotation = engine::Euler(*e);
            memo.valid = true;
        }
        s.rotation = memo.rotation;
    } else {
        s.rotation = engine::Sample(rotation, time);
    }
    s.scale = engine::Sample(scale, time);
    return s;
}

AnimationClip::AnimationClip(std::string name, float lengthSeconds, bool loop)
    : name_(std::move(name)), length_(lengthSeconds), loop_(loop) {}

float AnimationClip::length() const {
    // An explicit length wins even when keys or events lie beyond it.
    if (length_ > 0) return length_;
    float last = events_.empty() ? 0.0f : events_.back().time;
    for (const auto& t : tracks_)
        last = std::max({last, LastTime(t.position), LastTime(t.rotation), LastTime(t.euler), LastTime(t.scale)});
    return last;
}

// The reference holds only until another track is added, since the vector may then move its
// elements.
AnimationTrack& AnimationClip::Track(const std::string& path) {
    for (auto& t : tracks_)
        if (t.path == path) return t;
    AnimationTrack& t = tracks_.emplace_back();
    t.path = path;
    return t;
}

AnimationClip& AnimationClip::Position(const std::string& path, float time, const Vec3& v) {
    Insert(Track(path).position, time, v);
    return *this;
}
AnimationClip& AnimationClip::Rotation(const std::string& path, float time, const Quat& q) {
    // Slerp expects unit quaternions.
    Insert(Track(path).rotation, time, glm::normalize(q));
    return *this;
}
AnimationClip& AnimationClip::Euler(const std::string& path, float time, const Vec3& degrees) {
    Insert(Track(path).euler, time, degrees);
    return *this;
}
AnimationClip& AnimationClip::Scale(const std::string& path, float time, const Vec3& v) {
    Insert(Track(path).scale, time, v);
    return *this;
}
AnimationClip& AnimationClip::Event(float time, std::string functionName) {
    // Unlike keys, events at equal times are all kept, in the order they were added.
    auto it = std::upper_bound(events_.begin(), events_.end(), time,
                               [](float t, const AnimationEvent& e) { return t < e.time; });
    events_.insert(it, AnimationEvent{time, std::move(functionName)});
    return *this;
}

}  // namespace engine
