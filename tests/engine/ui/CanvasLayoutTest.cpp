#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Canvas.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiRect.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;

namespace {

void ExpectNear(Vec2 actual, Vec2 expected, float eps = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, eps);
    EXPECT_NEAR(actual.y, expected.y, eps);
}

struct ScreenCase {
    int width, height;
    float match;
    float scale;
};

class CanvasScaleTest : public testing::TestWithParam<ScreenCase> {};

TEST_P(CanvasScaleTest, ScaleFactorConversionsAndCornerAnchoredWidget) {
    testing_support::UiFixture ui;
    const ScreenCase c = GetParam();
    ui.canvas->matchWidthOrHeight = c.match;
    // Built at the default size, then the window changes: the layout must follow.
    UiRect& badge = ui.Rect("Badge", nullptr, Vec2(-10, -20), Vec2(100, 50));
    badge.SetAnchors(Vec2(1), Vec2(1));
    badge.SetPivot(Vec2(1));
    (void)badge.ScreenRect();
    Screen::SetSize(c.width, c.height);

    const float s = ui.canvas->scaleFactor();
    EXPECT_NEAR(s, c.scale, 1e-4f);
    ExpectNear(ui.canvas->size(), Vec2(c.width, c.height) / s);
    ExpectNear(ui.canvas->CanvasToScreen(ui.canvas->ScreenToCanvas(Vec2(123, 456))), Vec2(123, 456));
    ExpectNear(ui.canvas->ScreenToCanvas(Vec2(c.width, c.height)), ui.canvas->size());

    const Rect r = badge.ScreenRect();
    EXPECT_NEAR(r.xMax(), c.width - 10 * s, 1e-2f);
    EXPECT_NEAR(r.yMax(), c.height - 20 * s, 1e-2f);
    EXPECT_NEAR(r.width, 100 * s, 1e-2f);
    EXPECT_NEAR(r.height, 50 * s, 1e-2f);
    EXPECT_NEAR(badge.pixelScale(), s, 1e-4f);

    // The root rectangle covers the screen, centred on it.
    const Rect root = ui.rootRect->ScreenRect();
    ExpectNear(root.min(), Vec2(0), 1e-2f);
    ExpectNear(root.max(), Vec2(c.width, c.height), 1e-2f);
    ExpectNear(ui.rootRect->anchoredPosition(), Vec2(c.width, c.height) * 0.5f);
}

INSTANTIATE_TEST_SUITE_P(Screens, CanvasScaleTest,
                         testing::Values(ScreenCase{1280, 720, 0.5f, 1.0f}, ScreenCase{1920, 1080, 0.5f, 1.5f},
                                         ScreenCase{800, 600, 0.5f, 0.72168784f}, ScreenCase{800, 600, 0.0f, 0.625f},
                                         ScreenCase{800, 600, 1.0f, 0.8333333f},
                                         ScreenCase{2560, 720, 0.5f, 1.4142135f}),
                         [](const testing::TestParamInfo<ScreenCase>& info) {
                             const ScreenCase& c = info.param;
                             return std::to_string(c.width) + "x" + std::to_string(c.height) + "_match" +
                                    std::to_string(static_cast<int>(c.match * 10));
                         });

TEST(CanvasLayout, AnchorsPivotStretchAndNesting) {
    testing_support::UiFixture ui;
    UiRect& panel = ui.Rect("Panel", nullptr, Vec2(100, 50), Vec2(400, 300));
    EXPECT_EQ(panel.ScreenRect(), Rect(640 + 100 - 200, 360 + 50 - 150, 400, 300));

    // A child stretched inside the panel with 10/20 insets.
    GameObject& inner = ui.Object("Inner", &panel.gameObject());
    UiRect& innerRect = inner.AddComponent<UiRect>();
    innerRect.Stretch(Vec2(10, 20), Vec2(30, 40));
    EXPECT_EQ(innerRect.ScreenRect(), Rect(540 + 10, 260 + 20, 400 - 40, 300 - 60));

    // A child pinned to the panel's lower-left corner by its own lower-left.
    UiRect& pin = ui.Rect("Pin", &panel.gameObject(), Vec2(5, 5), Vec2(20, 20));
    pin.SetAnchors(Vec2(0), Vec2(0));
    pin.SetPivot(Vec2(0));
    EXPECT_EQ(pin.ScreenRect(), Rect(545, 265, 20, 20));

    // Resizing the parent moves and resizes what hangs from it.
    panel.SetSizeDelta(Vec2(200, 100));
    EXPECT_EQ(innerRect.ScreenRect(), Rect(640 + 10, 360 + 20, 200 - 40, 100 - 60));
    EXPECT_EQ(pin.ScreenRect(), Rect(645, 365, 20, 20));

    // World positions are screen points of the pivot.
    EXPECT_EQ(pin.WorldPosition(), Vec3(645, 365, 0));
    EXPECT_EQ(panel.gameObject().transform().position(), Vec3(740, 410, 0));
}

// A rectangle lays out against whatever is its parent now: after a move to another
// panel, after its parent gains or loses its own rectangle, after a new canvas above.
TEST(CanvasLayout, LayoutFollowsChangesOfParentAndOfTheirComponents) {
    testing_support::UiFixture ui;
    UiRect& left = ui.Rect("Left", nullptr, Vec2(-300, 0), Vec2(200, 100));
    UiRect& right = ui.Rect("Right", nullptr, Vec2(300, 0), Vec2(400, 300));
    GameObject& fill = ui.Object("Fill", &left.gameObject());
    UiRect& fillRect = fill.AddComponent<UiRect>();
    fillRect.Stretch();
    EXPECT_EQ(fillRect.ScreenRect(), Rect(240, 310, 200, 100));

    fill.transform().SetParent(&right.gameObject().transform(), false);
    EXPECT_EQ(fillRect.ScreenRect(), Rect(740, 210, 400, 300));

    // A bare holder between: the fill stretches over the screen until the holder has a rectangle.
    GameObject& holder = ui.Object("Holder", &right.gameObject());
    fill.transform().SetParent(&holder.transform(), false);
    EXPECT_EQ(fillRect.ScreenRect().size(), Vec2(1280, 720));
    UiRect& holderRect = holder.AddComponent<UiRect>();
    holderRect.SetSizeDelta(Vec2(50, 60));
    EXPECT_EQ(fillRect.ScreenRect(), Rect(940 - 25, 360 - 30, 50, 60));
    ui.world.Destroy(holderRect);
    ui.Frames(1);
    EXPECT_EQ(fillRect.ScreenRect().size(), Vec2(1280, 720));
}

TEST(CanvasLayout, MovingTheTransformBecomesTheAnchoredPosition) {
    testing_support::UiFixture ui;
    UiRect& panel = ui.Rect("Panel", nullptr, Vec2(0), Vec2(200, 200));
    UiRect& child = ui.Rect("Child", &panel.gameObject(), Vec2(10, 10), Vec2(20, 20));
    (void)child.ScreenRect();

    // Game code or a tween moves the object in screen points...
    child.gameObject().transform().SetPosition(Vec3(700, 300, 0));
    ExpectNear(child.anchoredPosition(), Vec2(60, -60));
    // ...and it stays there, relative to its anchors, when the parent moves.
    panel.SetAnchoredPosition(Vec2(100, 0));
    ExpectNear(Vec2(child.WorldPosition()), Vec2(800, 300));

    child.SetWorldPosition(Vec3(640, 360, 0));
    ExpectNear(child.anchoredPosition(), Vec2(-100, 0));
}

TEST(CanvasLayout, RotatedAndScaledRectanglesHitAndMapExactly) {
    testing_support::UiFixture ui;
    UiRect& bar = ui.Rect("Bar", nullptr, Vec2(0), Vec2(200, 20));
    bar.gameObject().transform().SetLocalEulerAngles(Vec3(0, 0, 90));  // now tall and thin
    EXPECT_TRUE(bar.Contains(testing_support::UiFixture::At(0, 90)));
    EXPECT_FALSE(bar.Contains(testing_support::UiFixture::At(90, 0)));
    const Rect bounds = bar.ScreenRect();
    EXPECT_NEAR(bounds.width, 20, 1e-3f);
    EXPECT_NEAR(bounds.height, 200, 1e-3f);

    Vec2 local;
    ASSERT_TRUE(ScreenPointToLocalPointInRectangle(bar, testing_support::UiFixture::At(0, 50), local));
    ExpectNear(local, Vec2(50, 0));

    bar.gameObject().transform().SetLocalScale(Vec3(2, 2, 1));
    EXPECT_TRUE(RectangleContainsScreenPoint(bar, testing_support::UiFixture::At(0, 190)));
    EXPECT_NEAR(bar.pixelScale(), 2, 1e-4f);
    ExpectNear(bar.LocalToScreen(Vec2(50, 0)), testing_support::UiFixture::At(0, 100));

    // Scaled to nothing: no mapping, no hit.
    bar.gameObject().transform().SetLocalScale(Vec3(0));
    EXPECT_FALSE(ScreenPointToLocalPointInRectangle(bar, testing_support::UiFixture::At(0, 0), local));
    EXPECT_FALSE(bar.Contains(testing_support::UiFixture::At(0, 0)));
}

TEST(CanvasLayout, WindowPixelsFlipAgainstScreenPoints) {
    Screen::SetSize(800, 600);
    EXPECT_EQ(Screen::FromWindow(Vec2(10, 0)), Vec2(10, 600));
    EXPECT_EQ(Screen::ToWindow(Screen::FromWindow(Vec2(10, 25))), Vec2(10, 25));
    Screen::SetSize(0, 0);  // a minimised window
    EXPECT_EQ(Screen::size(), Vec2(1, 1));
    Screen::Reset();
}

}  // namespace
