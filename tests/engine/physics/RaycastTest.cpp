// Rays hit the nearest collider where it stands now.
#include "tests/engine/physics/PhysicsFixture.h"

namespace physics_test {
namespace {
using engine::Vec3;

class RaycastTest : public PhysicsFixture {
protected:
    void SetUp() override {
        // With edges of 1 m, the wall's near face is at z = 4.5 and the zone's at 2.5.
        wall = &Box("Wall", Vec3(0, 0, 5), Vec3(1));
        zone = &Box("Zone", Vec3(0, 0, 3), Vec3(1), true);
    }
    engine::GameObject* wall = nullptr;
    engine::GameObject* zone = nullptr;
};

TEST_F(RaycastTest, HitsTheNearestSolidWithPointNormalAndDistance) {
    // The direction has length 2, yet the distance comes back in metres, not in multiples of it.
    // The nearer zone is passed over because triggers are ignored by default.
    auto hit = physics().Raycast(Vec3(0), Vec3(0, 0, 2));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->gameObject.get(), wall);
    EXPECT_FALSE(hit->rigidbody);
    EXPECT_NEAR(hit->distance, 4.5f, 1e-3f);
    EXPECT_NEAR(hit->point.z, 4.5f, 1e-3f);
    EXPECT_NEAR(hit->normal.z, -1, 1e-3f);
}

TEST_F(RaycastTest, TriggersOnlyWhenAskedAndNothingBeyondTheMaximumDistance) {
    auto throughTrigger = physics().Raycast(Vec3(0), Vec3(0, 0, 1), 100, true);
    ASSERT_TRUE(throughTrigger);
    EXPECT_EQ(throughTrigger->gameObject.get(), zone);
    EXPECT_NEAR(throughTrigger->distance, 2.5f, 1e-3f);
    // The limit of 4.4 ends just short of the wall's face at 4.5.
    EXPECT_FALSE(physics().Raycast(Vec3(0), Vec3(0, 0, 1), 4.4f));
    EXPECT_FALSE(physics().Raycast(Vec3(0), Vec3(0, 1, 0)));
}

TEST_F(RaycastTest, SeesSceneryMovedByGameCodeAtOnce) {
    Steps(1);
    wall->transform().SetPosition(Vec3(0, 0, 8));
    // No step runs between the move and the ray, so the query itself has to take in the new place:
    // 8 - 0.5 = 7.5.
    auto hit = physics().Raycast(Vec3(0), Vec3(0, 0, 1));
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 7.5f, 1e-3f);
}

}  // namespace
}  // namespace physics_test
