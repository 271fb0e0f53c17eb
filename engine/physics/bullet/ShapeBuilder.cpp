/*
 * Turns a collider's geometry and transform scale into a new Bullet shape owned by the caller.
 * Spheres, boxes and capsules get the scale baked into their dimensions, with tiny sizes raised to
 * a minimum; the plane ignores scale.
 */
#include "engine/physics/bullet/ShapeBuilder.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/bullet/BulletMath.h"

namespace engine::bullet {
namespace {
// Bullet's default collision margin is 4 cm, which is more than half a bat's thickness.
constexpr float kMaxMargin = 0.04f;
constexpr float kMinExtent = 1e-4f;
}  // namespace

BuiltShape BuildShape(const ColliderShape& g, const Vec3& lossyScale) {
    // A mirrored transform has a negative scale; taking the magnitude stops it from turning an
    // extent negative.
    const Vec3 s = glm::abs(lossyScale);
    BuiltShape out;
    switch (g.kind) {
        case ColliderShape::Kind::Sphere: {
            const float r = std::max(g.radius * std::max({s.x, s.y, s.z}), kMinExtent);
            out.shape = std::make_unique<btSphereShape>(r);
            out.innerRadius = r;
            break;
        }
        case ColliderShape::Kind::Box: {
            const Vec3 half = glm::max(g.size * s * 0.5f, Vec3(kMinExtent));
            auto box = std::make_unique<btBoxShape>(ToBt(half));
            const float smallest = std::min({half.x, half.y, half.z});
            // The margin follows the thinnest side: a half extent of 0.03 gives 0.006, and from
            // 0.2 upwards the cap of 0.04 applies.
            box->setMargin(std::min(kMaxMargin, smallest * 0.2f));
            out.innerRadius = smallest;
            out.shape = std::move(box);
            break;
        }
        case ColliderShape::Kind::Capsule: {
            const int axis = std::clamp(g.axis, 0, 2);
            const float across = axis == 0 ? std::max(s.y, s.z) : axis == 1 ? std::max(s.x, s.z) : std::max(s.x, s.y);
            const float r = std::max(g.radius * across, kMinExtent);
            const float length = g.height * s[axis];
            // The collider's height includes both round ends, while Bullet takes just the cylinder
            // between them: height 2 with radius 0.5 leaves 1. A height of 2r or less leaves 0,
            // which is a sphere.
            const float cylinder = std::max(length - 2 * r, 0.0f);
            if (axis == 0)
                out.shape = std::make_unique<btCapsuleShapeX>(r, cylinder);
            else if (axis == 1)
                out.shape = std::make_unique<btCapsuleShape>(r, cylinder);
            else
                out.shape = std::make_unique<btCapsuleShapeZ>(r, cylinder);
            out.innerRadius = r;
            break;
        }
        case ColliderShape::Kind::Plane:
            out.shape = std::make_unique<btStaticPlaneShape>(btVector3(0, 1, 0), 0);
            out.innerRadius = 0;
            break;
    }
    return out;
}

}  // namespace engine::bullet
