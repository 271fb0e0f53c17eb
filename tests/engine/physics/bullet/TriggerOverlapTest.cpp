// The closed-form trigger test against Bullet's own contact test, which it stands in for:
// shapes built as the game builds them are swept past each other in millimetre steps, and
// both must see the overlap begin and end at the same step.
#include <btBulletCollisionCommon.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/physics/bullet/BulletMath.h"
#include "engine/physics/bullet/ShapeBuilder.h"
#include "engine/physics/bullet/TriggerOverlap.h"

namespace {
using engine::ColliderShape;
using engine::Vec3;

// Only the fields a shape kind needs are set by these three builders; the others keep the defaults
// of ColliderShape.
ColliderShape Sphere(float r) {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Sphere;
    s.radius = r;
    return s;
}
ColliderShape Box(const Vec3& size) {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Box;
    s.size = size;
    return s;
}
// The height takes in both round ends, so a capsule of radius 65 and height 600 standing at the
// origin ends at y = -300. Axis 0 lies along x and axis 1 stands along y.
ColliderShape Capsule(float r, float height, int axis) {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Capsule;
    s.radius = r;
    s.height = height;
    s.axis = axis;
    return s;
}

// The trigger stands still while the mover keeps its turn and slides in a straight line from one
// end to the other. The path has to meet the trigger somewhere, or the sweep fails. In
// BallThroughBoxFace the box's top is at y = 0.15, so a ball of radius 0.036 first touches it with
// its centre at y = 0.186.
struct SweepCase {
    const char* name;
    ColliderShape trigger;
    Vec3 triggerAt;
    Vec3 triggerEuler;  // degrees
    ColliderShape mover;
    Vec3 moverEuler;
    Vec3 from, to;  // the mover's path
};

// The field's shapes: a ball (3.6 cm), a stump and a bail, the pitch strip and the wicket's
// box, a fielder's zone and the boundary volume (a 600 m capsule over a 65 m field).
const SweepCase kSweeps[] = {
    {"BallThroughBoxFace",
     Box({3, 0.2f, 20}),
     {0, 0.05f, 0},
     {0, 0, 0},
     Sphere(0.036f),
     {0, 0, 0},
     {0, 1, 2},
     {0, -0.5f, 2}},
    {"BallPastBoxEdge",
     Box({3, 0.2f, 20}),
     {0, 0.05f, 0},
     {0, 0, 0},
     Sphere(0.036f),
     {0, 0, 0},
     {2.0f, 0.65f, 5},
     {1.0f, -0.35f, 5}},
    {"BallPastBoxCorner",
     Box({0.3f, 0.8f, 0.1f}),
     {0, 0.4f, 0},
     {0, 0, 0},
     Sphere(0.036f),
     {0, 0, 0},
     {0.5f, 1.1f, 0.3f},
     {-0.2f, 0.5f, -0.2f}},
    {"BallThroughTurnedBox",
     Box({2, 1, 4}),
     {1, 0.5f, -3},
     {10, 35, 0},
     Sphere(0.036f),
     {0, 0, 0},
     {-2, 0.6f, -6},
     {4, 0.4f, 0}},
    {"BallThroughZone", Sphere(6), {10, 0, 20}, {0, 0, 0}, Sphere(0.036f), {0, 0, 0}, {0, 0.5f, 20}, {20, 0.5f, 21}},
    {"BallOverTheRope", Capsule(65, 600, 1), {0, 0, 0}, {0, 0, 0}, Sphere(0.036f), {0, 0, 0}, {60, 1, 10}, {70, 1, 12}},
    {"BallUnderTheVolume",
     Capsule(65, 600, 1),
     {0, 0, 0},
     {0, 0, 0},
     Sphere(0.036f),
     {0, 0, 0},
     {3, -299.5f, 0},
     {3, -301, 0}},
    {"StumpThroughBox",
     Box({0.3f, 0.8f, 0.1f}),
     {0, 0.4f, 0},
     {0, 0, 0},
     Capsule(0.019f, 0.71f, 1),
     {0, 0, 25},
     {-0.6f, 0.4f, 0},
     {0.6f, 0.5f, 0.02f}},
    {"BailThroughTurnedBox",
     Box({0.3f, 0.8f, 0.1f}),
     {0, 0.4f, 0},
     {0, 20, 0},
     Capsule(0.008f, 0.11f, 0),
     {0, 40, 0},
     {0.1f, 0.9f, 0.3f},
     {-0.1f, 0.6f, -0.3f}},
    {"StumpOverTheRope",
     Capsule(65, 600, 1),
     {0, 0, 0},
     {0, 0, 0},
     Capsule(0.019f, 0.71f, 1),
     {80, 0, 0},
     {64, 1, 0},
     {66, 1, 0.5f}},
    {"BailThroughZone",
     Sphere(2),
     {0, 0, 0},
     {0, 0, 0},
     Capsule(0.008f, 0.11f, 0),
     {0, 0, 60},
     {-3, 0.2f, 0.1f},
     {3, 0.1f, -0.1f}},
    {"ZoneOverStump",
     Capsule(0.019f, 0.71f, 1),
     {0, 0.36f, 0},
     {0, 0, 0},
     Sphere(1.5f),
     {0, 0, 0},
     {2, 2.3f, 0},
     {-2, 1.2f, 0.3f}},
};

// Holds one still trigger and one mover in a bare collision world without dynamics, so nothing
// moves unless the test sets a pose. Both overlap questions read the poses from these same two
// objects and therefore judge the same placement.
class TriggerOverlapSweep : public ::testing::TestWithParam<SweepCase> {
protected:
    void SetUp() override {
        world = std::make_unique<btCollisionWorld>(&dispatcher, &broadphase, &config);
        const SweepCase& c = GetParam();
        // The fixture has to keep the built shapes, because a btCollisionObject stores only a
        // plain pointer to its shape.
        triggerShape = engine::bullet::BuildShape(c.trigger, Vec3(1)).shape;
        moverShape = engine::bullet::BuildShape(c.mover, Vec3(1)).shape;
        trigger.setCollisionShape(triggerShape.get());
        trigger.setWorldTransform(engine::bullet::Pose(c.triggerAt, engine::Euler(c.triggerEuler)));
        mover.setCollisionShape(moverShape.get());
        world->addCollisionObject(&trigger);
        world->addCollisionObject(&mover);
    }
    // The two objects are declared after the world and so are destroyed before it. They must leave
    // it here, as the world's destructor still walks the objects it holds.
    void TearDown() override {
        world->removeCollisionObject(&mover);
        world->removeCollisionObject(&trigger);
    }

    // Bullet's answer as the game used to ask it: any contact at zero distance or closer.
    bool BulletOverlaps() {
        // contactPairTest hands each contact point to this callback. A point's distance is
        // negative when the shapes penetrate and positive across a gap, so a reported point alone
        // does not count as an overlap.
        struct Any : btCollisionWorld::ContactResultCallback {
            bool hit = false;
            btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper*, int, int,
                                     const btCollisionObjectWrapper*, int, int) override {
                if (cp.getDistance() <= 0) hit = true;
                return 0;
            }
        } any;
        world->contactPairTest(&trigger, &mover, any);
        return any.hit;
    }
    bool ClosedFormOverlaps() {
        const auto a = engine::bullet::CoreOf(*trigger.getCollisionShape(), trigger.getWorldTransform());
        const auto b = engine::bullet::CoreOf(*mover.getCollisionShape(), mover.getWorldTransform());
        EXPECT_TRUE(a && b);
        // Overlaps returns an optional, and an empty one is not the same as "apart": it fails the
        // test, and the sweep then goes on with false.
        const std::optional<bool> hit = engine::bullet::Overlaps(*a, *b);
        EXPECT_TRUE(hit.has_value());
        return hit.value_or(false);
    }

    // The order of these members matters. The dispatcher is built from the config, the world
    // points to the dispatcher, broadphase and config, and destruction runs in reverse, so
    // whatever is pointed to outlives its user.
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    std::unique_ptr<btCollisionWorld> world;
    std::unique_ptr<btCollisionShape> triggerShape, moverShape;
    btCollisionObject trigger, mover;
};

// Slides the mover along its path, asks both tests at each pose and notes the steps where either
// answer changes. For BallThroughBoxFace the enter falls near step 814 and the exit near step
// 1086, since the centre starts at y = 1 and crosses 0.186 and then -0.086.
TEST_P(TriggerOverlapSweep, EntersAndLeavesAtTheStepBulletDoes) {
    const SweepCase& c = GetParam();
    const float length = glm::length(c.to - c.from);
    // The count is cut to a whole number, which makes a step a millimetre or slightly more. A path
    // must be longer than a millimetre, because the loop divides by this count.
    const int steps = static_cast<int>(length / 0.001f);
    const btQuaternion turn = engine::bullet::ToBt(engine::Euler(c.moverEuler));
    std::string bullet, closed;  // one letter a step where the answer changes: "E" enter, "X" exit
    // Both start as outside, so a path that begins inside the trigger logs an enter at step 0.
    // BallUnderTheVolume does so: it starts at y = -299.5, above the capsule's lowest point.
    bool wasBullet = false, wasClosed = false;
    int disagreements = 0;
    for (int i = 0; i <= steps; ++i) {
        // Each position is worked out from the step number instead of adding up small moves, so
        // rounding errors do not pile up over thousands of steps.
        const Vec3 at = c.from + (c.to - c.from) * (static_cast<float>(i) / static_cast<float>(steps));
        mover.setWorldTransform(btTransform(turn, engine::bullet::ToBt(at)));
        const bool b = BulletOverlaps(), f = ClosedFormOverlaps();
        if (b != wasBullet) bullet += (b ? "E" : "X") + std::to_string(i) + " ";
        if (f != wasClosed) closed += (f ? "E" : "X") + std::to_string(i) + " ";
        wasBullet = b;
        wasClosed = f;
        // Counts the steps with different answers over the whole path. An enter and an exit that
        // are each one step off add up to 2, which is the limit.
        if (b != f) ++disagreements;
    }
    // Without this check, a path that misses the trigger would pass, with both tests answering
    // false throughout.
    EXPECT_FALSE(bullet.empty()) << "the path never meets the trigger";
    // Bullet's iterative solver may settle a touching pose a hair either way.
    EXPECT_LE(disagreements, 2) << "Bullet: " << bullet << " closed form: " << closed;
}

INSTANTIATE_TEST_SUITE_P(Shapes, TriggerOverlapSweep, ::testing::ValuesIn(kSweeps),
                         [](const ::testing::TestParamInfo<SweepCase>& info) { return std::string(info.param.name); });

// Distances the sweeps pass through only briefly, checked against hand-worked values.
TEST(TriggerOverlapDistance, SegmentsAndBoxesMatchWorkedValues) {
    using engine::bullet::SegmentBoxDistance2;
    using engine::bullet::SegmentSegmentDistance2;
    const btVector3 o(0, 0, 0);
    // The functions return squared distances: 3 * 3 + 4 * 4 = 25. A segment whose ends coincide
    // stands for a point, as a sphere's centre does.
    EXPECT_DOUBLE_EQ(SegmentSegmentDistance2(o, o, btVector3(3, 4, 0), btVector3(3, 4, 0)), 25.0);  // two points
    // Two segments at right angles, 2 apart at their middles.
    EXPECT_NEAR(
        SegmentSegmentDistance2(btVector3(-1, 0, 0), btVector3(1, 0, 0), btVector3(0, 2, -1), btVector3(0, 2, 1)), 4.0,
        1e-9);
    // Both lie on one line, so the nearest points are ends: x = 1 and x = 2.
    EXPECT_NEAR(SegmentSegmentDistance2(btVector3(0, 0, 0), btVector3(1, 0, 0), btVector3(2, 0, 0), btVector3(3, 0, 0)),
                1.0, 1e-9);
    // Parallel segments have no single closest pair, a special case for the usual formula.
    EXPECT_NEAR(SegmentSegmentDistance2(btVector3(0, 0, 0), btVector3(4, 0, 0), btVector3(0, 1, 0), btVector3(4, 1, 0)),
                1.0, 1e-9);

    const btTransform box = btTransform::getIdentity();
    const btVector3 half(1, 1, 1);
    EXPECT_DOUBLE_EQ(SegmentBoxDistance2(btVector3(0.5f, 0, 0), btVector3(0.5f, 0, 0), box, half), 0.0);  // inside
    // The point is 2 beyond the box in both x and y, which gives 4 + 4.
    EXPECT_NEAR(SegmentBoxDistance2(btVector3(3, 3, 0), btVector3(3, 3, 0), box, half), 8.0, 1e-9);       // off an edge
    EXPECT_NEAR(SegmentBoxDistance2(btVector3(-5, 2, 0), btVector3(5, 2, 0), box, half), 1.0, 1e-9);  // along a face
    // The nearest point of the segment is its middle, (1.5, 1.5, 2), against the corner (1, 1, 1):
    // 0.25 + 0.25 + 1 = 1.5.
    EXPECT_NEAR(SegmentBoxDistance2(btVector3(3, 0, 2), btVector3(0, 3, 2), box, half), 0.5 * 0.5 * 2 + 1.0,
                1e-9);                                                                               // past a corner
    // Both ends are outside, so the zero can only come from the segment's inside.
    EXPECT_DOUBLE_EQ(SegmentBoxDistance2(btVector3(-5, 0, 0), btVector3(5, 0, 0), box, half), 0.0);  // straight through
}

}  // namespace
