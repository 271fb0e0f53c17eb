#pragma once
// Reaching with a limb: bends a chain of two bones (upper arm, forearm, hand; thigh, shin,
// foot) so its end meets a target, and turns a joint so something it holds points at a
// target. Both work on a pose in model space and blend in by weight (0 leaves the pose,
// 1 reaches fully); the pose's model matrices are current afterwards.
#include <optional>

#include "engine/anim/Skeleton.h"

namespace engine {

struct TwoBoneChain {
    int upper = -1;
    int lower = -1;  // the upper joint's child
    int end = -1;    // the lower joint's child
};

struct TwoBoneGoal {
    Vec3 target{0};                   // model space
    std::optional<Vec3> pole;         // model space: the middle joint bends toward it
    std::optional<Quat> endRotation;  // model space: the end joint turns to it
    float weight = 1;
};

// The chain's joints by name; any of them -1 when a name is missing.
TwoBoneChain FindTwoBoneChain(const Skeleton& skeleton, const char* upper, const char* lower, const char* end);

// Bends the chain toward the goal; a target out of reach straightens the limb toward it.
// False (pose untouched) for a chain that is not three joints of this skeleton.
bool SolveTwoBoneIk(const Skeleton& skeleton, SkeletonPose& pose, const TwoBoneChain& chain, const TwoBoneGoal& goal);

// Turns `joint` so its `localAxis` (in its own frame, e.g. a held bat's (0, -1, 0)) points
// from the joint toward `target` (model space), by `weight`.
bool AimJoint(const Skeleton& skeleton, SkeletonPose& pose, int joint, const Vec3& localAxis, const Vec3& target,
              float weight = 1);

}  // namespace engine
