#pragma once
// Moving a posed cricketer's whole body toward something he reaches for: a step across
// (his feet move with him) and a bend of the knees (his feet stay on the ground), so his
// arms have only the rest to make up.
#include "engine/anim/Skeleton.h"

// Moves the root by `offset` (model space; its downward part bends the knees, and never
// more than `mostDrop`), the feet following its horizontal part only.
void ShiftBody(const engine::Skeleton& skeleton, engine::SkeletonPose& pose, engine::Vec3 offset,
               float mostDrop = 0.45f);
