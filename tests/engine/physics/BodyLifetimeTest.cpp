// Bodies leave the simulation with their objects, compound bodies act as one, and the
// transform's scale sizes the shapes.
#include "tests/engine/physics/PhysicsFixture.h"

namespace physics_test {
namespace {
using engine::Vec3;

class BodyLifetimeTest : public PhysicsFixture {};

TEST_F(BodyLifetimeTest, SimulatedObjectsReturnToBaselineWhenBallsAreDestroyed) {
    Ground();
    Box("Boundary", Vec3(0, 0, 30), Vec3(100, 10, 1), true);
    Steps(1);
    // Taken after a step, with only the ground and the boundary present, so each later count shows
    // just what the balls add.
    const int baseline = physics().SimulatedObjectCount();
    for (int round = 0; round < 3; ++round) {
        std::vector<engine::GameObject*> balls;
        for (int i = 0; i < 20; ++i) {
            // A spacing of 0.2 m is more than the ball's diameter of 0.072 m, so the balls do not
            // push each other.
            engine::Rigidbody& b = Ball(Vec3(i * 0.2f, 1, 0));
            tw.Object("Effect", &b.gameObject()).AddComponent<engine::SphereCollider>(0.1f).SetTrigger(true);
            balls.push_back(&b.gameObject());
        }
        Steps(30);
        // Each ball counts twice, once for its body and once for the trigger on its child, so 20
        // balls add 40.
        EXPECT_EQ(physics().SimulatedObjectCount(), baseline + 40);
        for (engine::GameObject* b : balls) tw.world.Destroy(*b);
        Steps(1);
        // Running three rounds against the same baseline shows up anything left behind, as
        // leftovers would add up.
        EXPECT_EQ(physics().SimulatedObjectCount(), baseline);
    }
}

TEST_F(BodyLifetimeTest, ChildCollidersFormOneBodyThatReportsToTheBodysObject) {
    Ground();
    engine::GameObject& root = tw.Object("Tee");
    root.SetTag("Tee");
    root.transform().SetPosition(Vec3(0, 2, 0));
    engine::GameObject& base = tw.Object("Base", &root);
    base.transform().SetLocalPosition(Vec3(0, -0.5f, 0));
    base.AddComponent<engine::BoxCollider>(Vec3(1, 0.2f, 1));
    engine::GameObject& post = tw.Object("Post", &root);
    post.transform().SetLocalPosition(Vec3(0, 0.5f, 0));
    auto& postCollider = post.AddComponent<engine::BoxCollider>(Vec3(0.2f, 1, 0.2f));
    // The root has no collider of its own; its body takes its shape from the two children.
    engine::Rigidbody& rb = root.AddComponent<engine::Rigidbody>();
    root.AddComponent<ReportLog>(journal);
    const int objects = physics().SimulatedObjectCount();
    EXPECT_EQ(objects, 2);  // the ground and one body

    Steps(200);
    // The base's centre is 0.5 below the root and its half height is 0.1, so the root rests at
    // 0.6.
    EXPECT_NEAR(root.transform().position().y, 0.6f, 0.01f);  // standing on its base
    EXPECT_NEAR(post.transform().position().y, 1.1f, 0.01f);
    EXPECT_EQ(journal.front(), "Tee:CollisionEnter:Ground");

    auto hit = physics().Raycast(Vec3(0, 5, 0), Vec3(0, -1, 0));
    ASSERT_TRUE(hit);
    // The hit names the child collider that was struck, but the body and object are those of the
    // root. The post's top is at 1.1 + 0.5 = 1.6.
    EXPECT_EQ(hit->collider.get(), &postCollider);
    EXPECT_EQ(hit->rigidbody.get(), &rb);
    EXPECT_EQ(hit->gameObject.get(), &root);
    EXPECT_NEAR(hit->point.y, 1.6f, 0.01f);
}

TEST_F(BodyLifetimeTest, ScaleOfTheTransformSizesTheShapeAndIsFollowedAtRunTime) {
    Ground();
    engine::GameObject& big = tw.Object("Big");
    big.transform().SetPosition(Vec3(0, 3, 0));
    big.transform().SetLocalScale(Vec3(2));
    big.AddComponent<engine::SphereCollider>(0.5f);
    engine::Rigidbody& rb = big.AddComponent<engine::Rigidbody>();
    Steps(150);
    // Radius 0.5 times scale 2 puts the resting centre at 1.0; at scale 1 it sinks to 0.5.
    EXPECT_NEAR(rb.position().y, 1.0f, 0.01f);
    big.transform().SetLocalScale(Vec3(1));
    // After 3 s the ball may be asleep, and a sleeping body would not fall the remaining half
    // metre.
    rb.WakeUp();
    Steps(100);
    EXPECT_NEAR(rb.position().y, 0.5f, 0.01f);
}

}  // namespace
}  // namespace physics_test
