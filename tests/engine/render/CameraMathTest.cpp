// The engine's axes are left-handed (+x right, +y up, +z forward); these check that
// what the camera sees lands where a player expects on screen.
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/CameraMath.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Vec3;

// One view and one point, with the expected side of the screen given only as a sign, so the table
// does not depend on exact projected values.
struct Case {
    const char* name;
    Vec3 cameraEuler;  // degrees
    Vec3 point;        // world, relative to the camera
    int expectX;       // -1 left of centre, 0 centre, +1 right
    int expectY;       // -1 below, 0 centre, +1 above
};

TEST(CameraMath, PointsLandOnTheSideOfTheScreenTheyAreOn) {
    // In the pitched case the point lies atan(2 / 10), about 11 degrees, below the horizon. The
    // view is tipped 30 degrees down, so the point ends up about 19 degrees above its centre,
    // inside the 30 degree half angle.
    const Case cases[] = {
        {"ahead", {0, 0, 0}, {0, 0, 10}, 0, 0},
        {"+x is right", {0, 0, 0}, {2, 0, 10}, +1, 0},
        {"-x is left", {0, 0, 0}, {-2, 0, 10}, -1, 0},
        {"+y is up", {0, 0, 0}, {0, 2, 10}, 0, +1},
        {"yawed 90 looks along +x; -z is its right", {0, 90, 0}, {10, 0, -2}, +1, 0},
        {"yawed 180 looks along -z; -x is its right", {0, 180, 0}, {-2, 0, -10}, +1, 0},
        {"pitched 30 down sees the ground ahead above centre", {30, 0, 0}, {0, -2, 10}, 0, +1},
    };
    // An eye away from the origin makes the view matrix's translation count too. The points are
    // offsets, so they are added to the eye before projecting.
    const Vec3 eye(0, 5, -10);
    for (const Case& c : cases) {
        const engine::Quat rotation = engine::Euler(c.cameraEuler);
        const engine::Mat4 vp = engine::ProjectionMatrix(60, 16.0f / 9, 0.1f, 500) * engine::ViewMatrix(eye, rotation);
        bool behind = true;
        const Vec3 ndc = engine::ProjectToNdc(vp, eye + c.point, &behind);
        EXPECT_FALSE(behind) << c.name;
        // The 0.01 band absorbs rounding in the rotated cases. A real offset is far larger: 2
        // across at 10 ahead gives 0.2 / (tan 30 * 16 / 9), about 0.19.
        auto side = [](float v) { return v > 0.01f ? 1 : v < -0.01f ? -1 : 0; };
        EXPECT_EQ(side(ndc.x), c.expectX) << c.name << " ndc.x=" << ndc.x;
        EXPECT_EQ(side(ndc.y), c.expectY) << c.name << " ndc.y=" << ndc.y;
        // Visible depth lies strictly between -1 and 1, the OpenGL clip range.
        EXPECT_GT(ndc.z, -1) << c.name;
        EXPECT_LT(ndc.z, 1) << c.name;
    }
}

TEST(CameraMath, NearerPointsHaveSmallerDepthAndPointsBehindAreFlagged) {
    const engine::Mat4 vp =
        engine::ProjectionMatrix(60, 1, 0.1f, 500) * engine::ViewMatrix({0, 0, 0}, engine::kIdentity);
    const float nearDepth = engine::ProjectToNdc(vp, {0, 0, 2}).z;
    const float farDepth = engine::ProjectToNdc(vp, {0, 0, 50}).z;
    EXPECT_LT(nearDepth, farDepth);
    bool behind = false;
    // A point behind the eye still divides through to some coordinates, so the flag is what tells
    // it from a visible one. It starts false here to prove that the call sets it.
    engine::ProjectToNdc(vp, {0, 0, -5}, &behind);
    EXPECT_TRUE(behind);
}

TEST(CameraMath, WorldToScreenPointUsesPixelsFromTheTopLeft) {
    testing_support::TestWorld t;
    auto& cam = t.Object("Camera").AddComponent<engine::Camera>();
    cam.transform().SetPosition({0, 5, -10});
    const Vec3 centre = cam.WorldToScreenPoint({0, 5, 10}, 1280, 720);
    EXPECT_NEAR(centre.x, 640, 0.01);
    EXPECT_NEAR(centre.y, 360, 0.01);
    // The z of a screen point is the distance ahead of the camera in world units, not a depth
    // buffer value: 10 - (-10) = 20.
    EXPECT_NEAR(centre.z, 20, 1e-4);
    const Vec3 upRight = cam.WorldToScreenPoint({3, 7, 10}, 1280, 720);
    EXPECT_GT(upRight.x, 640);
    // Pixel y grows downwards, so a point higher in the world has a smaller y.
    EXPECT_LT(upRight.y, 360);
}

TEST(CameraMath, TheActiveCameraIsTheEnabledOneWithTheHighestDepth) {
    testing_support::TestWorld t;
    auto& low = t.Object("Low").AddComponent<engine::Camera>();
    auto& high = t.Object("High").AddComponent<engine::Camera>();
    high.depth = 5;
    EXPECT_EQ(engine::Camera::Active(t.world), &high);
    high.SetEnabled(false);
    EXPECT_EQ(engine::Camera::Active(t.world), &low);
    // The component is enabled again first, so that the inactive object alone is what rules this
    // camera out below.
    high.SetEnabled(true);
    high.gameObject().SetActive(false);
    EXPECT_EQ(engine::Camera::Active(t.world), &low);
    // The other camera is still on an inactive object, so no candidate is left and the result is
    // null rather than a fallback.
    low.SetEnabled(false);
    EXPECT_EQ(engine::Camera::Active(t.world), nullptr);
}

// A tap's ray goes back through what the camera drew at that pixel, however the camera
// is turned.
TEST(CameraMath, TheRayThroughAPixelPassesThroughThePointDrawnThere) {
    testing_support::TestWorld t;
    engine::GameObject& object = t.Object("Camera");
    auto& camera = object.AddComponent<engine::Camera>();
    camera.fieldOfView = 42;
    for (const Vec3 euler : {Vec3(0, 0, 0), Vec3(12, -30, 0), Vec3(-20, 135, 0)}) {
        object.transform().SetPosition({1, 3, -16});
        object.transform().SetEulerAngles(euler);
        for (const Vec3 ahead : {Vec3(0, 0, 20), Vec3(3, -1, 12), Vec3(-4, 2, 30)}) {
            // The offsets are in the camera's own space, so the points stay in front of it
            // whichever way it is turned.
            const Vec3 point = object.transform().TransformPoint(ahead);
            const Vec3 pixel = camera.WorldToScreenPoint(point, 1280, 720);
            const engine::Ray ray = camera.ScreenPointToRay({pixel.x, pixel.y}, 1280, 720);
            EXPECT_NEAR(glm::length(ray.direction), 1, 1e-5f);
            // Walks the ray by the point's distance from the ray's own origin, so the check holds
            // wherever along the line that origin lies. It relies on the direction having unit
            // length, which is checked just before.
            const Vec3 along = ray.origin + ray.direction * glm::length(point - ray.origin);
            EXPECT_NEAR(glm::length(along - point), 0, 1e-3f) << euler.x << "," << euler.y;
        }
    }
}

}  // namespace
