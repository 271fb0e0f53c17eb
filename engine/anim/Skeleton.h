#pragma once
// A character's joints and one pose of them, all on the CPU, so a run with no display
// places hands, feet, head and sockets exactly where the picture shows them.
//
// A joint's local transform is relative to its parent; model space is the character's
// own frame (its object's local space); skinning matrices take a vertex from where it
// was bound to where the posed joints carry it.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// A local translation, rotation and scale.
struct JointTrs {
    Vec3 translation{0};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1};

    Mat4 Matrix() const;
};

// From a toward b by weight w (0..1): lerp for translation and scale, shortest slerp for rotation.
JointTrs Blend(const JointTrs& a, const JointTrs& b, float w);

struct Skeleton {
    std::vector<std::string> names;
    std::vector<int> parents;       // -1 for a root joint
    std::vector<JointTrs> rest;     // the bind pose, local
    std::vector<Mat4> inverseBind;  // model space to each joint's bound space
    // Where the roots stand in model space (what the file put above the skeleton).
    Mat4 base{1};

    size_t size() const { return names.size(); }
    // -1 when there is no such joint.
    int Find(std::string_view name) const;
    // Every joint after its parent; worked out by Finish().
    const std::vector<int>& order() const { return order_; }
    // Checks the parents form a tree and orders the joints; false (with the reason) otherwise.
    bool Finish(std::string* error);

private:
    std::vector<int> order_;
};

class SkeletonPose {
public:
    SkeletonPose() = default;
    // The skeleton's rest pose, its model matrices worked out.
    explicit SkeletonPose(const Skeleton& skeleton);

    std::vector<JointTrs> local;

    // Works out the model matrices from `local`; call after changing it.
    void Update(const Skeleton& skeleton);
    const Mat4& model(int joint) const { return model_[static_cast<size_t>(joint)]; }
    Vec3 ModelPosition(int joint) const { return Vec3(model_[static_cast<size_t>(joint)][3]); }
    // The joint's rotation in model space, any scale taken out.
    Quat ModelRotation(int joint) const;
    // model * inverse bind per joint, what a skinned vertex is carried by.
    void SkinningMatrices(const Skeleton& skeleton, std::vector<Mat4>& out) const;
    size_t size() const { return local.size(); }

private:
    std::vector<Mat4> model_;
};

// From a toward b by weight w, joint by joint (both poses of the same skeleton).
void BlendPoses(const SkeletonPose& a, const SkeletonPose& b, float w, SkeletonPose& out);

// The rotation of a matrix with its scale divided out.
Quat RotationOf(const Mat4& m);

}  // namespace engine
