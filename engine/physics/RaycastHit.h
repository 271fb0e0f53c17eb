#pragma once
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;

// The first thing a ray met.
struct RaycastHit {
    Ref<Collider> collider;
    Ref<Rigidbody> rigidbody;    // the collider's body, or empty for scenery
    Ref<GameObject> gameObject;  // the body's object, else the collider's
    Vec3 point{0};               // world metres
    Vec3 normal{0};              // unit surface normal, facing the ray's origin side
    float distance = 0;          // metres from the ray's origin
};

}  // namespace engine
