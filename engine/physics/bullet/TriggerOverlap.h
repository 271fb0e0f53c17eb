#pragma once
// Closed-form overlap tests for trigger volumes. Spheres, capsules and boxes are each a
// core (a point, a segment or a box) grown by a radius, the way Bullet's collision
// margins see them, so two of them overlap when their cores are no further apart than
// the two radii together. That gives the same answer as Bullet's contact test without
// its penetration solver, which is costly when one shape sits deep inside another (a
// ball inside a field-sized volume).
#include <LinearMath/btTransform.h>

#include <optional>

class btCollisionShape;

namespace engine::bullet {

struct ConvexCore {
    enum class Kind { Segment, Box };
    Kind kind = Kind::Segment;
    btVector3 from{0, 0, 0}, to{0, 0, 0};           // segment ends, world (equal for a sphere)
    btTransform pose = btTransform::getIdentity();  // box
    btVector3 halfExtents{0, 0, 0};                 // box, without its margin
    btScalar radius = 0;                            // metres the core is grown by
};

// The core of a sphere, capsule or box shape placed at `pose`; nothing for other shapes.
std::optional<ConvexCore> CoreOf(const btCollisionShape& shape, const btTransform& pose);

// Whether the two shapes touch or overlap (touching counts); nothing when this test does
// not cover the pair (box against box), which then goes to Bullet.
std::optional<bool> Overlaps(const ConvexCore& a, const ConvexCore& b);

// Squared distances between cores, exposed for tests.
double SegmentSegmentDistance2(const btVector3& p0, const btVector3& p1, const btVector3& q0, const btVector3& q1);
double SegmentBoxDistance2(const btVector3& p0, const btVector3& p1, const btTransform& box,
                           const btVector3& halfExtents);

}  // namespace engine::bullet
