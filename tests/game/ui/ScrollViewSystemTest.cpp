// The press-and-hold scroll buttons move a scroll view while held, and only within it.
#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiFactory.h"
#include "game/ui/ScrollViewSystem.h"
#include "tests/support/TestWorld.h"

namespace {

TEST(ScrollViewSystem, HoldingAButtonScrollsEveryFrameUntilTheEnd) {
    testing_support::TestWorld t;
    engine::GameObject& canvas = engine::UiFactory::CreateCanvas(t.world).gameObject();
    engine::ScrollRect& view =
        engine::UiFactory::CreateScrollView(canvas, "List", engine::Vec2(0), engine::Vec2(300, 200), 2000);
    auto& system = view.gameObject().AddComponent<ScrollViewSystem>();
    system.up = &t.Object("Up").AddComponent<ScrollButton>();
    system.down = &t.Object("Down").AddComponent<ScrollButton>();
    t.Frames(1);
    view.SetVerticalNormalizedPosition(0.5f);
    engine::PointerEventData press;
    system.up->OnPointerDown(press);
    t.Frames(10);
    EXPECT_NEAR(view.verticalNormalizedPosition(), 0.6f, 0.02f);
    // The ten frames after the release must change nothing, which shows that the movement hangs on
    // the held state and not on the press alone.
    system.up->OnPointerUp(press);
    t.Frames(10);
    EXPECT_NEAR(view.verticalNormalizedPosition(), 0.6f, 0.02f) << "let go, it stays";
    system.down->OnPointerDown(press);
    // The 200 frames are far more than the way down needs, so the button is still held at the end.
    // The bounds allow a last step slightly past 0, but no further drift.
    t.Frames(200);
    EXPECT_LE(view.verticalNormalizedPosition(), 0.0f);
    EXPECT_GE(view.verticalNormalizedPosition(), -0.02f) << "stops at the bottom";
}

}  // namespace
