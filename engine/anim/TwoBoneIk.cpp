/*
 * Bends three-joint limbs onto a target and aims single joints, by editing local rotations of a
 * pose. Positions and rotations are read from the pose's model matrices, so these must be current
 * on entry, and are refreshed between steps that depend on each other. SolveTwoBoneIk sets the
 * limb's reach, swings it to the target, turns it toward the pole, sets the end rotation and
 * finally blends with the starting rotations.
 */
#include "engine/anim/TwoBoneIk.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

namespace engine {
namespace {

constexpr float kTiny = 1e-6f;

bool Valid(const Skeleton& s, int j) { return j >= 0 && static_cast<size_t>(j) < s.size(); }

Vec3 SafeNormalize(const Vec3& v, const Vec3& fallback) {
    const float len = glm::length(v);
    return len > kTiny ? v / len : fallback;
}

float AngleBetween(const Vec3& a, const Vec3& b) {
    // Rounding can push the dot product of two unit vectors just past 1, where acos gives NaN;
    // hence the clamp.
    return std::acos(std::clamp(glm::dot(SafeNormalize(a, axis::Up), SafeNormalize(b, axis::Up)), -1.0f, 1.0f));
}

// Any direction at right angles to v.
Vec3 Perpendicular(const Vec3& v) {
    // Switching the helper axis when v.x is large avoids crossing v with a direction close to its
    // own. If the product still vanishes, Forward is the answer.
    const Vec3 other = std::abs(v.x) < 0.9f ? axis::Right : axis::Up;
    return SafeNormalize(glm::cross(v, other), axis::Forward);
}

Quat ParentRotation(const Skeleton& s, const SkeletonPose& pose, int joint) {
    const int p = s.parents[static_cast<size_t>(joint)];
    return p < 0 ? RotationOf(s.base) : pose.ModelRotation(p);
}

// Turns `joint` by `delta` in model space.
void RotateInModel(const Skeleton& s, SkeletonPose& pose, int joint, const Quat& delta) {
    // Since model = parent * local, the new local rotation is inverse(parent) * delta * model.
    // Only the local changes here; the model matrices stay old until the next Update.
    const Quat model = delta * pose.ModelRotation(joint);
    pose.local[static_cast<size_t>(joint)].rotation =
        glm::normalize(glm::inverse(ParentRotation(s, pose, joint)) * model);
}

// The shortest turn taking unit vector `from` onto unit vector `to`.
Quat FromTo(const Vec3& from, const Vec3& to) {
    const Vec3 axis = glm::cross(from, to);
    const float d = std::clamp(glm::dot(from, to), -1.0f, 1.0f);
    // With no usable cross product the vectors are parallel or opposed: no turn for the first, a
    // half turn about any perpendicular for the second.
    if (glm::length(axis) < kTiny) return d > 0 ? kIdentity : glm::angleAxis(glm::pi<float>(), Perpendicular(from));
    return glm::angleAxis(std::acos(d), glm::normalize(axis));
}

}  // namespace

TwoBoneChain FindTwoBoneChain(const Skeleton& skeleton, const char* upper, const char* lower, const char* end) {
    return {skeleton.Find(upper), skeleton.Find(lower), skeleton.Find(end)};
}

bool SolveTwoBoneIk(const Skeleton& s, SkeletonPose& pose, const TwoBoneChain& chain, const TwoBoneGoal& goal) {
    const auto [ia, ib, ic] = chain;
    if (!Valid(s, ia) || !Valid(s, ib) || !Valid(s, ic) || pose.size() != s.size()) return false;
    if (s.parents[static_cast<size_t>(ib)] != ia || s.parents[static_cast<size_t>(ic)] != ib) return false;
    const float weight = std::clamp(goal.weight, 0.0f, 1.0f);
    if (weight <= 0) return true;
    // The solve overwrites these rotations in place, so they are kept for the partial-weight blend
    // at the end.
    const Quat startUpper = pose.local[static_cast<size_t>(ia)].rotation;
    const Quat startLower = pose.local[static_cast<size_t>(ib)].rotation;
    const Quat startEnd = pose.local[static_cast<size_t>(ic)].rotation;

    const Vec3 a = pose.ModelPosition(ia), b = pose.ModelPosition(ib), c = pose.ModelPosition(ic);
    const Vec3 t = goal.target;
    const float lab = glm::distance(a, b), lcb = glm::distance(b, c);
    if (lab < kTiny || lcb < kTiny) return false;
    // Just short of straight, so the bend keeps its side.
    const float lat = std::clamp(glm::distance(a, t), kTiny, (lab + lcb) * (1 - 1e-5f));

    // Angles now and wanted (law of cosines) at the upper and middle joints.
    const float upperNow = AngleBetween(c - a, b - a);
    const float middleNow = AngleBetween(a - b, c - b);
    // With bones 3 and 4 and a distance of 5, the upper angle is acos(0.6), about 53 degrees, and
    // the middle one 90. For a target too near to reach, the clamp folds the limb: bones 3 and 1
    // at distance 1 give 1.5, clamped to 1, so both angles are 0.
    const float upperWanted =
        std::acos(std::clamp((lcb * lcb - lab * lab - lat * lat) / (-2 * lab * lat), -1.0f, 1.0f));
    const float middleWanted =
        std::acos(std::clamp((lat * lat - lab * lab - lcb * lcb) / (-2 * lab * lcb), -1.0f, 1.0f));

    // The plane the limb bends in: as it is, or toward the pole when the limb is straight.
    Vec3 bendAxis = glm::cross(c - a, b - a);
    // A cross product grows with the lengths of its inputs, so the threshold is scaled by the bone
    // lengths.
    if (glm::length(bendAxis) < kTiny * lab * lcb) {
        const Vec3 toward = goal.pole ? *goal.pole - a : Perpendicular(c - a);
        bendAxis = glm::cross(c - a, toward);
    }
    bendAxis = SafeNormalize(bendAxis, Perpendicular(c - a));
    const Quat upperRotation = glm::angleAxis(upperWanted - upperNow, bendAxis);
    const Quat middleRotation = glm::angleAxis(middleWanted - middleNow, bendAxis);

    // Bend the middle joint, then open the upper one, then swing the whole limb onto the target.
    RotateInModel(s, pose, ib, middleRotation);
    // No Update is needed between these two turns: both are worked out from the starting matrices,
    // and the lower joint's new local rotation is simply carried along by the upper one.
    RotateInModel(s, pose, ia, upperRotation);
    pose.Update(s);
    // The end is now at the wanted distance from the upper joint, though not yet in the target's
    // direction.
    const Vec3 c1 = pose.ModelPosition(ic);
    const Vec3 swingAxis = glm::cross(c1 - a, t - a);
    if (glm::length(swingAxis) > kTiny)
        RotateInModel(s, pose, ia, glm::angleAxis(AngleBetween(c1 - a, t - a), glm::normalize(swingAxis)));
    pose.Update(s);

    // Turn the limb about its own line until the middle joint points toward the pole.
    if (goal.pole) {
        const Vec3 line = SafeNormalize(t - a, axis::Up);
        const Vec3 mid = pose.ModelPosition(ib) - a;
        const Vec3 pole = *goal.pole - a;
        // Removing the part along the line leaves the directions as seen looking down it. Either
        // may vanish, with a straight limb or a pole on the line, and then there is no angle to
        // measure.
        const Vec3 midFlat = mid - line * glm::dot(mid, line);
        const Vec3 poleFlat = pole - line * glm::dot(pole, line);
        if (glm::length(midFlat) > kTiny && glm::length(poleFlat) > kTiny) {
            // Signed angle about `line`: if the pole lies a quarter turn counter-clockwise from
            // the middle joint, the cross term is positive, the dot term 0 and the result +90
            // degrees.
            const float angle = std::atan2(glm::dot(glm::cross(midFlat, poleFlat), line), glm::dot(midFlat, poleFlat));
            RotateInModel(s, pose, ia, glm::angleAxis(angle, line));
            pose.Update(s);
        }
    }
    if (goal.endRotation) {
        // The lower joint is the end's parent, so its updated model rotation converts the
        // model-space goal into a local one.
        pose.local[static_cast<size_t>(ic)].rotation =
            glm::normalize(glm::inverse(pose.ModelRotation(ib)) * *goal.endRotation);
    }
    if (weight < 1) {
        auto blend = [&](int j, const Quat& from) {
            JointTrs& trs = pose.local[static_cast<size_t>(j)];
            // Only rotations matter here; the zero translations and unit scales are filler for
            // Blend. Mixing joint rotations means the end need not travel in a straight line as
            // the weight rises.
            trs.rotation = Blend({Vec3(0), from, Vec3(1)}, {Vec3(0), trs.rotation, Vec3(1)}, weight).rotation;
        };
        blend(ia, startUpper);
        blend(ib, startLower);
        blend(ic, startEnd);
    }
    pose.Update(s);
    return true;
}

bool AimJoint(const Skeleton& s, SkeletonPose& pose, int joint, const Vec3& localAxis, const Vec3& target,
              float weight) {
    if (!Valid(s, joint) || pose.size() != s.size() || glm::length(localAxis) < kTiny) return false;
    weight = std::clamp(weight, 0.0f, 1.0f);
    const Vec3 from = SafeNormalize(pose.ModelRotation(joint) * localAxis, axis::Up);
    const Vec3 to = target - pose.ModelPosition(joint);
    // A target on the joint itself gives no direction to aim at; this counts as success and leaves
    // the pose as it is.
    if (glm::length(to) < kTiny || weight <= 0) return true;
    const Quat full = FromTo(from, glm::normalize(to));
    // Weight scales the turn itself: 0.5 of a 90 degree correction turns the joint by 45.
    RotateInModel(s, pose, joint, glm::slerp(kIdentity, full, weight));
    pose.Update(s);
    return true;
}

}  // namespace engine
