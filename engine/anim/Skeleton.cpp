/*
 * Turns joint-local transforms into model-space and skinning matrices, and blends poses.
 * Skeleton::Finish has to succeed first, because SkeletonPose::Update walks the order it builds.
 * Update in turn has to follow a change of locals before model or skinning matrices are read;
 * BlendPoses writes only locals, so its result needs one too.
 */
#include "engine/anim/Skeleton.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

namespace engine {

Mat4 JointTrs::Matrix() const {
    // Scaling the rotation's columns equals multiplying by a scale matrix on the right, so a point
    // is scaled, then rotated, then translated.
    Mat4 m = glm::mat4_cast(rotation);
    m[0] *= scale.x;
    m[1] *= scale.y;
    m[2] *= scale.z;
    m[3] = glm::vec4(translation, 1);
    return m;
}

JointTrs Blend(const JointTrs& a, const JointTrs& b, float w) {
    w = std::clamp(w, 0.0f, 1.0f);
    // The short way round: q and -q are the same rotation.
    const Quat to = glm::dot(a.rotation, b.rotation) < 0 ? -b.rotation : b.rotation;
    return {glm::mix(a.translation, b.translation, w), glm::normalize(glm::slerp(a.rotation, to, w)),
            glm::mix(a.scale, b.scale, w)};
}

int Skeleton::Find(std::string_view name) const {
    const auto it = std::find(names.begin(), names.end(), name);
    return it == names.end() ? -1 : static_cast<int>(it - names.begin());
}

bool Skeleton::Finish(std::string* error) {
    const size_t n = names.size();
    if (parents.size() != n || rest.size() != n || inverseBind.size() != n) {
        if (error) *error = "the skeleton's joint lists differ in length";
        return false;
    }
    order_.clear();
    std::vector<char> placed(n, 0);
    // Parents first; a pass that places nothing means a loop or a parent out of range.
    while (order_.size() < n) {
        const size_t before = order_.size();
        // A parent may be listed after its child, at the cost of another pass: parents {2, -1, 1}
        // place joints 1 and 2 in the first pass and 0 in the second, giving the order 1, 2, 0.
        for (size_t j = 0; j < n; ++j) {
            if (placed[j]) continue;
            const int p = parents[j];
            if (p >= static_cast<int>(n)) break;
            if (p < 0 || placed[static_cast<size_t>(p)]) {
                placed[j] = 1;
                order_.push_back(static_cast<int>(j));
            }
        }
        if (order_.size() == before) {
            if (error) *error = "the skeleton's joints do not form a tree";
            order_.clear();
            return false;
        }
    }
    return true;
}

SkeletonPose::SkeletonPose(const Skeleton& skeleton) : local(skeleton.rest) { Update(skeleton); }

void SkeletonPose::Update(const Skeleton& skeleton) {
    model_.resize(local.size());
    for (int j : skeleton.order()) {
        const auto i = static_cast<size_t>(j);
        const int p = skeleton.parents[i];
        // The order guarantees that the parent's matrix was already rebuilt in this call; a root
        // starts from `base` instead.
        model_[i] = (p < 0 ? skeleton.base : model_[static_cast<size_t>(p)]) * local[i].Matrix();
    }
}

Quat RotationOf(const Mat4& m) {
    glm::mat3 r(m);
    for (int c = 0; c < 3; ++c) {
        const float len = glm::length(r[c]);
        // A column scaled to zero is left alone, avoiding a division by zero.
        if (len > 0) r[c] /= len;
    }
    return glm::normalize(glm::quat_cast(r));
}

Quat SkeletonPose::ModelRotation(int joint) const { return RotationOf(model(joint)); }

void SkeletonPose::SkinningMatrices(const Skeleton& skeleton, std::vector<Mat4>& out) const {
    out.resize(model_.size());
    for (size_t j = 0; j < model_.size(); ++j) out[j] = model_[j] * skeleton.inverseBind[j];
}

void BlendPoses(const SkeletonPose& a, const SkeletonPose& b, float w, SkeletonPose& out) {
    // The shorter pose sets the size. `out` may be `a` or `b` itself, as each joint is read before
    // it is overwritten.
    const size_t n = std::min(a.local.size(), b.local.size());
    out.local.resize(n);
    for (size_t j = 0; j < n; ++j) out.local[j] = Blend(a.local[j], b.local[j], w);
}

}  // namespace engine
