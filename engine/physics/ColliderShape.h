#pragma once
// A collider's geometry in its object's local units, before the transform's scale.
#include "engine/core/Math.h"

namespace engine {

struct ColliderShape {
    enum class Kind { Sphere, Box, Capsule, Plane };
    Kind kind = Kind::Sphere;
    Vec3 center{0};      // offset from the object's origin, local units
    float radius = 0.5f; // sphere, capsule
    Vec3 size{1};        // box: full edge lengths
    float height = 2;    // capsule: end to end, caps included
    int axis = 1;        // capsule: 0 = x, 1 = y, 2 = z
};

}  // namespace engine
