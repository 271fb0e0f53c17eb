/*
 * Moves the root, then solves each leg back to where its foot was, so the knees take up the shift.
 */
#include "game/gameplay/FigureReach.h"

#include <algorithm>

#include "engine/anim/TwoBoneIk.h"

void ShiftBody(const engine::Skeleton& skeleton, engine::SkeletonPose& pose, engine::Vec3 offset, float mostDrop) {
    const int root = skeleton.Find("Root");
    if (root < 0) return;
    // With mostDrop 0.45, an offset.y of -0.6 becomes -0.45 and 0.1 becomes 0; x and z are not
    // limited.
    offset.y = std::clamp(offset.y, -mostDrop, 0.0f);
    struct Leg {
        engine::TwoBoneChain chain;
        int foot;
        engine::Vec3 planted;
        engine::Quat turn;
    };
    Leg legs[] = {{FindTwoBoneChain(skeleton, "UpperLeg.L", "LowerLeg.L", "Foot.L"), skeleton.Find("Foot.L"), {}, {}},
                  {FindTwoBoneChain(skeleton, "UpperLeg.R", "LowerLeg.R", "Foot.R"), skeleton.Find("Foot.R"), {}, {}}};
    // Read before the root moves: afterwards the feet have gone along with it and their planted
    // places are lost.
    for (Leg& leg : legs)
        if (leg.foot >= 0) {
            leg.planted = pose.ModelPosition(leg.foot);
            leg.turn = pose.ModelRotation(leg.foot);
        }
    pose.local[static_cast<size_t>(root)].translation += offset;
    pose.Update(skeleton);
    for (const Leg& leg : legs) {
        if (leg.foot < 0) continue;
        engine::TwoBoneGoal goal;
        goal.target = leg.planted;
        goal.endRotation = leg.turn;
        SolveTwoBoneIk(skeleton, pose, leg.chain, goal);
    }
}
