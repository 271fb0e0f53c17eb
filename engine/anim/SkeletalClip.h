#pragma once
// A keyframed clip of a skeleton's joints (from a model file): per joint, channels of
// translation, rotation or scale, each stepped, linear or a cubic spline.
#include <string>
#include <vector>

#include "engine/anim/Skeleton.h"

namespace engine {

enum class KeyInterpolation { Step, Linear, CubicSpline };

struct JointChannel {
    enum class Target { Translation, Rotation, Scale };
    int joint = 0;
    Target target = Target::Rotation;
    KeyInterpolation interpolation = KeyInterpolation::Linear;
    std::vector<float> times;  // rising
    // One value a key (x, y, z, w for rotations); a cubic spline keeps three a key:
    // in-tangent, value, out-tangent.
    std::vector<glm::vec4> values;

    glm::vec4 Sample(float time) const;
};

class SkeletalClip {
public:
    std::string name;
    float duration = 0;  // seconds, the last key's time
    std::vector<JointChannel> channels;

    // Seconds into the clip at `time` since its start: wrapped when it loops, else held in [0, duration].
    float ClipTime(float time, bool loop) const;
    // Sets the keyed channels of `pose` at clip time `seconds` (joints the clip does not key
    // keep what they had). Call pose.Update afterwards.
    void Sample(float seconds, SkeletonPose& pose) const;
};

}  // namespace engine
