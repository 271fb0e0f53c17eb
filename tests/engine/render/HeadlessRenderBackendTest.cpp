// Game code runs the same without a display: scenes full of renderers gather and
// "draw" through the headless backend with no GL anywhere.
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/HeadlessRenderBackend.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderFrame.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::MeshRenderer;
using engine::PrimitiveType;

class RenderWorld : public ::testing::Test {
protected:
    // Passing a parent nests the new object under it, which is how the head below comes to follow
    // the body.
    MeshRenderer& Mesh(const char* name, PrimitiveType type, engine::GameObject* parent = nullptr) {
        return t.Object(name, parent).AddComponent<MeshRenderer>(type, engine::Color::Hex(0x40a040));
    }
    testing_support::TestWorld t;
};

TEST_F(RenderWorld, GathersOnlyWhatIsVisibleWithTheActiveCameraAndEnvironment) {
    auto& cam = t.Object("Camera").AddComponent<engine::Camera>();
    cam.transform().SetPosition({0, 2, -5});
    auto& env = t.Object("Sky").AddComponent<engine::Environment>();
    env.settings.skyTop = engine::Color::Hex(0x102030);

    auto& body = Mesh("Body", PrimitiveType::Capsule);
    body.transform().SetPosition({1, 1, 0});
    auto& head = Mesh("Head", PrimitiveType::Sphere, &body.gameObject());
    // This is relative to the body at (1, 1, 0), so the model matrix checked below must put the
    // head at (1, 1 + 1.2, 0).
    head.transform().SetLocalPosition({0, 1.2f, 0});
    // The four boxes from here on are left out for four different reasons: the renderer's own
    // flag, the component's enabled state, the object's active state and a fully transparent
    // colour. Losing one of those checks raises the item count below from 2 to 3.
    Mesh("Hidden", PrimitiveType::Box).visible = false;
    Mesh("Disabled", PrimitiveType::Box).SetEnabled(false);
    Mesh("Inactive", PrimitiveType::Box).gameObject().SetActive(false);
    Mesh("Clear", PrimitiveType::Box).color.a = 0;
    t.Frames(2);

    const engine::RenderFrame f = engine::GatherRenderFrame(t.world, 1280, 720);
    ASSERT_TRUE(f.hasCamera);
    EXPECT_EQ(f.cameraPosition, engine::Vec3(0, 2, -5));
    EXPECT_EQ(f.environment.skyTop, engine::Color::Hex(0x102030));
    // This stops the test on a mismatch, because items[1] is read next.
    ASSERT_EQ(f.items.size(), 2u);
    // Children are drawn with their parent's transform applied.
    EXPECT_EQ(engine::Vec3(f.items[1].model[3]), engine::Vec3(1, 2.2f, 0));

    engine::HeadlessRenderBackend backend;
    backend.Draw(f);
    // The second frame tells a running total from a per-frame value: framesDrawn adds up to 2,
    // while lastItemCount stays at 2 instead of growing to 4.
    backend.Draw(engine::GatherRenderFrame(t.world, 1280, 720));
    EXPECT_EQ(backend.framesDrawn(), 2);
    EXPECT_EQ(backend.lastItemCount(), 2u);
    EXPECT_TRUE(backend.lastHadCamera());
}

TEST_F(RenderWorld, ASceneWithNoCameraStillGathersAndUsesDefaultLight) {
    Mesh("Ground", PrimitiveType::Plane);
    const engine::RenderFrame f = engine::GatherRenderFrame(t.world, 640, 480);
    EXPECT_FALSE(f.hasCamera);
    EXPECT_EQ(f.items.size(), 1u);
    // Comparing with a default-constructed settings object keeps this right if the default sky
    // colour changes.
    EXPECT_EQ(f.environment.skyTop, engine::EnvironmentSettings{}.skyTop);
}

TEST_F(RenderWorld, GroundShadowsFadeWithHeightAndVanishHighUp) {
    auto& ball = Mesh("Ball", PrimitiveType::Sphere);
    ball.groundShadow = true;
    ball.transform().SetLocalScale(engine::Vec3(0.072f));
    // Starting at 2 gives the first height a value to be below. From then on a height must give a
    // strictly smaller opacity than the one before it.
    float lastOpacity = 2;
    // The sphere mesh has diameter 1, so at scale 0.072 its radius is 0.036 and the first height
    // has the ball just touching the ground at y = 0.
    for (float h : {0.036f, 1.0f, 3.0f}) {
        ball.transform().SetPosition({2, h, 7});
        const auto f = engine::GatherRenderFrame(t.world, 100, 100);
        ASSERT_EQ(f.shadows.size(), 1u) << h;
        EXPECT_EQ(f.shadows[0].centre, engine::Vec3(2, 0, 7));
        EXPECT_LT(f.shadows[0].opacity, lastOpacity);
        lastOpacity = f.shadows[0].opacity;
    }
    // At this height the shadow is left out of the list, not kept as an entry with zero opacity.
    ball.transform().SetPosition({2, 30, 7});
    EXPECT_TRUE(engine::GatherRenderFrame(t.world, 100, 100).shadows.empty());
}

TEST(Environment, SunAnglesPointTowardsTheSun) {
    const engine::Vec3 overhead = engine::Environment::SunFromAngles(90, 0);
    EXPECT_NEAR(overhead.y, 1, 1e-5);
    // The first angle is the height above the horizon and the second the compass direction, both
    // in degrees. At 10 and 90, x is cos 10 = 0.985 and y is sin 10 = 0.174, while z is only near
    // zero because of rounding.
    const engine::Vec3 lowEast = engine::Environment::SunFromAngles(10, 90);
    EXPECT_GT(lowEast.x, 0.9f);
    EXPECT_GT(lowEast.y, 0.1f);
    EXPECT_NEAR(lowEast.z, 0, 1e-5);
}

}  // namespace
