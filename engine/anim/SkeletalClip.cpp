/*
 * Evaluates keyframed joint motion at one moment. ClipTime folds or holds a running time into the
 * clip's range; SkeletalClip::Sample takes that clip time, evaluates the channels through
 * JointChannel::Sample and overwrites the matching local transforms of a pose. Model matrices are
 * left as they were until the pose is updated.
 */
#include "engine/anim/SkeletalClip.h"

#include <algorithm>
#include <cmath>

namespace engine {

glm::vec4 JointChannel::Sample(float time) const {
    const size_t keys = times.size();
    const bool cubic = interpolation == KeyInterpolation::CubicSpline;
    auto value = [&](size_t k) { return values[cubic ? 3 * k + 1 : k]; };
    // Checked before `value` is first called, so a channel with too few values is never indexed;
    // it reads as the identity quaternion in x, y, z, w order.
    if (keys == 0 || values.size() < (cubic ? 3 * keys : keys)) return glm::vec4(0, 0, 0, 1);
    if (keys == 1 || time <= times.front()) return value(0);
    if (time >= times.back()) return value(keys - 1);
    // Time is now strictly between the first and last keys, so both neighbours exist: keys 0, 1, 3
    // at time 1.5 give k1 = 2, k0 = 1 and t = 0.25.
    const size_t k1 = static_cast<size_t>(std::upper_bound(times.begin(), times.end(), time) - times.begin());
    const size_t k0 = k1 - 1;
    const float span = times[k1] - times[k0];
    const float t = span > 0 ? (time - times[k0]) / span : 0.0f;
    const bool rotation = target == Target::Rotation;
    switch (interpolation) {
        case KeyInterpolation::Step:
            return value(k0);
        case KeyInterpolation::Linear: {
            if (!rotation) return glm::mix(value(k0), value(k1), t);
            const glm::vec4 a = value(k0), b = value(k1);
            Quat qa(a.w, a.x, a.y, a.z), qb(b.w, b.x, b.y, b.z);
            if (glm::dot(qa, qb) < 0) qb = -qb;
            const Quat q = glm::normalize(glm::slerp(qa, qb, t));
            return {q.x, q.y, q.z, q.w};
        }
        case KeyInterpolation::CubicSpline: {
            // Hermite: the tangents are per second, so they scale with the span.
            const float t2 = t * t, t3 = t2 * t;
            const glm::vec4 p0 = values[3 * k0 + 1], m0 = values[3 * k0 + 2] * span;
            const glm::vec4 p1 = values[3 * k1 + 1], m1 = values[3 * k1] * span;
            glm::vec4 v =
                (2 * t3 - 3 * t2 + 1) * p0 + (t3 - 2 * t2 + t) * m0 + (-2 * t3 + 3 * t2) * p1 + (t3 - t2) * m1;
            // The spline works on the four components separately, which takes a rotation off unit
            // length.
            if (rotation && glm::length(v) > 0) v = glm::normalize(v);
            return v;
        }
    }
    return value(k0);
}

float SkeletalClip::ClipTime(float time, bool loop) const {
    if (duration <= 0) return 0;
    if (!loop) return std::clamp(time, 0.0f, duration);
    // fmod keeps the sign of its input, hence the added duration: in a 2 s clip, 5 becomes 1 and
    // -0.5 becomes 1.5. A time equal to the duration wraps to 0.
    const float wrapped = std::fmod(time, duration);
    return wrapped < 0 ? wrapped + duration : wrapped;
}

void SkeletalClip::Sample(float seconds, SkeletonPose& pose) const {
    for (const JointChannel& c : channels) {
        if (c.joint < 0 || static_cast<size_t>(c.joint) >= pose.local.size()) continue;
        JointTrs& trs = pose.local[static_cast<size_t>(c.joint)];
        const glm::vec4 v = c.Sample(seconds);
        switch (c.target) {
            case JointChannel::Target::Translation:
                trs.translation = Vec3(v);
                break;
            case JointChannel::Target::Rotation:
                // Keys hold w last, but the Quat constructor takes it first.
                trs.rotation = glm::normalize(Quat(v.w, v.x, v.y, v.z));
                break;
            case JointChannel::Target::Scale:
                trs.scale = Vec3(v);
                break;
        }
    }
}

}  // namespace engine
