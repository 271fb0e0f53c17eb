#pragma once
// Moving a posed cricketer's body toward something he reaches for: his hips shift and his
// knees bend over feet that stay planted where the clip put them, so his arms have only
// the rest to make up.
#include "engine/anim/Skeleton.h"

// Moves the root by `offset` (model space; never up, and never more than `mostDrop` down),
// the legs bending so the feet stay where they were.
void ShiftBody(const engine::Skeleton& skeleton, engine::SkeletonPose& pose, engine::Vec3 offset,
               float mostDrop = 0.45f);
