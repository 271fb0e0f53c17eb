/*
 * Checks the transform hierarchy: Euler angle conventions, local and world conversion,
 * reparenting, and how changes and the active state pass down to children. Each test builds its
 * own TestWorld, creates objects in it and compares positions or directions within a tolerance.
 * Two suites are table driven. One feeds pairs of angles and forward directions; the other changes
 * a three-level chain after its end has been read, then compares the end with a result rebuilt
 * from local values.
 */
#include <gtest/gtest.h>

#include "tests/support/TestWorld.h"

using engine::Vec3;
using testing_support::TestWorld;

namespace {

void ExpectNear(const Vec3& a, const Vec3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

struct EulerCase {
    Vec3 euler;
    Vec3 forward;
};

class EulerDirections : public ::testing::TestWithParam<EulerCase> {};

TEST_P(EulerDirections, ForwardAndRoundTrip) {
    TestWorld t;
    auto& obj = t.Object();
    obj.transform().SetEulerAngles(GetParam().euler);
    ExpectNear(obj.transform().forward(), GetParam().forward);
    // Reading the angles back and applying them again gives the same rotation.
    auto& copy = t.Object();
    // Directions are compared instead of angles, since different Euler triples can describe one
    // rotation. Forward alone would not notice a lost roll, so up is checked as well.
    copy.transform().SetEulerAngles(obj.transform().eulerAngles());
    ExpectNear(copy.transform().forward(), obj.transform().forward());
    ExpectNear(copy.transform().up(), obj.transform().up());
}

// In the mixed case forward is (sin 70 · cos 30, -sin 30, cos 70 · cos 30) = (0.8138, -0.5,
// 0.2962). The roll of 10 does not enter into it.
INSTANTIATE_TEST_SUITE_P(Transform, EulerDirections,
                         ::testing::Values(EulerCase{{0, 0, 0}, {0, 0, 1}},
                                           EulerCase{{0, 90, 0}, {1, 0, 0}},  // yaw right
                                           EulerCase{{0, -90, 0}, {-1, 0, 0}},
                                           EulerCase{{90, 0, 0}, {0, -1, 0}},  // pitch down
                                           EulerCase{{0, 0, 45}, {0, 0, 1}},   // roll keeps forward
                                           EulerCase{{30, 70, 10}, {0.8138f, -0.5f, 0.2962f}}));

TEST(Transform, EulerAnglesReadBackInZeroTo360) {
    TestWorld t;
    auto& obj = t.Object();
    obj.transform().SetEulerAngles({10, -70, 5});
    // -70 comes back as -70 + 360 = 290. The tolerance is wider than the default because these are
    // degrees, not unit-sized values.
    ExpectNear(obj.transform().eulerAngles(), {10, 290, 5}, 1e-3f);
}

TEST(Transform, ChildFollowsParentAndConvertsBothWays) {
    TestWorld t;
    auto& parent = t.Object("Batsman");
    auto& child = t.Object("Bat", &parent);
    parent.transform().SetPosition({10, 0, 5});
    parent.transform().SetEulerAngles({0, 90, 0});
    parent.transform().SetLocalScale(Vec3(2));
    child.transform().SetLocalPosition({0, 1, 1});
    // Scale, then rotation, then translation: (0, 1, 1) doubles to (0, 2, 2), the yaw of 90 turns
    // +z into +x giving (2, 2, 0), and adding (10, 0, 5) gives (12, 2, 5).
    ExpectNear(child.transform().position(), {12, 2, 5});
    ExpectNear(child.transform().forward(), {1, 0, 0});

    child.transform().SetPosition({10, 0, 0});
    // The inverse order: (10, 0, 0) less the parent's place is (0, 0, -5), undoing the yaw gives
    // (5, 0, 0), and dividing by the scale of 2 gives 2.5.
    ExpectNear(child.transform().localPosition(), {2.5f, 0, 0});
    ExpectNear(parent.transform().InverseTransformPoint(parent.transform().TransformPoint({1, 2, 3})), {1, 2, 3});
}

TEST(Transform, ReparentingKeepsWorldPlaceOrLocalValues) {
    TestWorld t;
    auto& a = t.Object("A");
    auto& b = t.Object("B");
    auto& ball = t.Object("Ball");
    a.transform().SetPosition({5, 0, 0});
    b.transform().SetPosition({0, 0, 5});
    b.transform().SetEulerAngles({0, 180, 0});
    ball.transform().SetPosition({1, 1, 1});

    // Without a second argument SetParent keeps the world place, so the local values are
    // recomputed for the new parent.
    ball.transform().SetParent(&a.transform());
    ExpectNear(ball.transform().position(), {1, 1, 1});
    ball.transform().SetParent(&b.transform());
    ExpectNear(ball.transform().position(), {1, 1, 1});
    // Under B the ball's offset (1, 1, -4) is undone by the half turn to (-1, 1, 4). Passing false
    // keeps those numbers, and A's (5, 0, 0) is added to them.
    ball.transform().SetParent(&a.transform(), false);
    ExpectNear(ball.transform().position(), {4, 1, 4});  // local (-1, 1, 4) under B, kept under A
    // A cycle is refused.
    a.transform().SetParent(&ball.transform());
    // The ball is already a child of A, so accepting the call would make the parent chain endless.
    // A stays a root.
    EXPECT_EQ(a.transform().parent(), nullptr);
}

// World values are kept between reads: each way of moving something above a part that
// was already read must show in the part's world values on the next read.
struct ChainChange {
    const char* name;
    // A plain function pointer is enough because the lambdas in the table capture nothing; all
    // they may touch comes in as arguments.
    void (*change)(engine::Transform& root, engine::Transform& arm, engine::Transform& other);
};

const ChainChange kChainChanges[] = {
    {"RootLocalPosition",
     [](auto& root, auto&, auto&) {
         root.SetLocalPosition({3, 0, 0});
     }},
    {"RootWorldRotation",
     [](auto& root, auto&, auto&) {
         root.SetEulerAngles({0, 90, 0});
     }},
    {"MiddleLocalScale", [](auto&, auto& arm, auto&) { arm.SetLocalScale(Vec3(2)); }},
    {"MiddleRotated",
     [](auto&, auto& arm, auto&) {
         // The roll turns the hand's offset from +x to +y, so the hand moves from (1, 1, 0) to (0,
         // 2, 0) although its own local values stay the same.
         arm.Rotate({0, 0, 90});
     }},
    {"MiddleTranslated",
     [](auto&, auto& arm, auto&) {
         arm.Translate({0, 0, 1}, true);
     }},
    {"MiddleReparentedKeepingLocal", [](auto&, auto& arm, auto& other) { arm.SetParent(&other, false); }},
    {"ParentOfOtherChainMoved",
     [](auto& root, auto& arm, auto& other) {
         // The order matters: the move comes after the reparenting, so it has to reach the hand
         // through the new link. The hand ends at (1, 8, 0).
         arm.SetParent(&other, false);
         other.SetLocalPosition({0, 7, 0});
         (void)root;
     }},
};

class TransformChain : public ::testing::TestWithParam<ChainChange> {};

TEST_P(TransformChain, ReadPartSeesEveryChangeAboveIt) {
    TestWorld t;
    auto& root = t.Object("Root");
    auto& arm = t.Object("Arm", &root);
    auto& hand = t.Object("Hand", &arm);
    auto& other = t.Object("Other");
    other.transform().SetPosition({-4, 0, 0});
    arm.transform().SetLocalPosition({0, 1, 0});
    hand.transform().SetLocalPosition({1, 0, 0});
    ExpectNear(hand.transform().position(), {1, 1, 0});  // read once, so it is kept

    GetParam().change(root.transform(), arm.transform(), other.transform());

    // The same chain worked out from the local values alone.
    Vec3 expected = hand.transform().localPosition();
    engine::Quat rotation = hand.transform().localRotation();
    for (const engine::Transform* up = hand.transform().parent(); up; up = up->parent()) {
        // Walks from the hand up to the root, taking the point from each parent's space into the
        // next one out. Scaling has to come before rotating, as the scale acts along the parent's
        // own axes.
        expected = up->localPosition() + up->localRotation() * (up->localScale() * expected);
        // The outer rotation goes on the left because it is applied last. Scale is left out, since
        // it must not affect the direction compared below.
        rotation = up->localRotation() * rotation;
    }
    ExpectNear(hand.transform().position(), expected);
    ExpectNear(hand.transform().forward(), rotation * engine::axis::Forward);
}

INSTANTIATE_TEST_SUITE_P(Transform, TransformChain, ::testing::ValuesIn(kChainChanges),
                         [](const ::testing::TestParamInfo<ChainChange>& info) {
                             // This becomes part of the test's name, so each entry in the table
                             // needs a unique name of letters, digits or underscores.
                             return std::string(info.param.name);
                         });

TEST(Transform, ReparentingUnderInactiveParentDeactivates) {
    TestWorld t;
    auto& hidden = t.Object("Hidden");
    hidden.SetActive(false);
    auto& obj = t.Object("Obj");
    obj.transform().SetParent(&hidden.transform());
    EXPECT_FALSE(obj.activeInHierarchy());
    // The object's own active flag was never cleared, so leaving the inactive parent is enough to
    // make it active again.
    obj.transform().SetParent(nullptr);
    EXPECT_TRUE(obj.activeInHierarchy());
}

}  // namespace
