/*
 * Sends synthetic pointer events to joystick and scroll-view components on a test canvas and
 * checks what reaches them. Rectangles are placed in canvas units from the centre, while presses,
 * moves and releases go through the event system in screen pixels. UiFixture::At links the two and
 * holds only at 1280x720, where one unit is one pixel. Screen size is global state, so the fixture
 * resets it when built and again when destroyed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/JoystickBase.h"
#include "engine/ui/ScrollRect.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;
using testing_support::UiFixture;

namespace {

// The overrides do not call the base class, so the tests see the plain stream of events. Values
// are copied out because each handler gets only a reference to the event.
class RecordingJoystick : public JoystickBase {
public:
    struct Event {
        std::string kind;
        Vec2 position, pressPosition;
        int pointerId;
    };
    void OnPointerDown(PointerEventData& e) override { Note("down", e); }
    void OnDrag(PointerEventData& e) override { Note("drag", e); }
    void OnPointerUp(PointerEventData& e) override { Note("up", e); }
    std::vector<Event> events;

private:
    void Note(const char* kind, const PointerEventData& e) { events.push_back({kind, e.position, e.pressPosition, e.pointerId}); }
};

// The press lands at (240, 160) and the base reaches 100 units from there, so the move of 300
// leaves it. The stick keeps the pointer until release: pressPosition stays at the first point
// while position follows the finger.
TEST(Joystick, ReceivesDownEveryDragAndUpWithScreenPoints) {
    UiFixture ui;
    Image& base = ui.Box("Joystick", nullptr, Vec2(-400, -200), Vec2(200, 200));
    auto& stick = base.gameObject().AddComponent<RecordingJoystick>();
    const Vec2 centre = UiFixture::At(-400, -200);

    ui.events().PointerDown(2, centre);
    ui.events().PointerMove(2, centre + Vec2(3, 1));   // below any drag threshold: still a drag
    ui.events().PointerMove(2, centre + Vec2(300, 0)); // far outside the base: still ours
    ui.events().PointerUp(2, centre + Vec2(300, 0));

    ASSERT_EQ(stick.events.size(), 4u);
    EXPECT_EQ(stick.events[0].kind, "down");
    EXPECT_EQ(stick.events[0].position, centre);
    EXPECT_EQ(stick.events[1].kind, "drag");
    EXPECT_EQ(stick.events[1].position, centre + Vec2(3, 1));
    EXPECT_EQ(stick.events[2].position, centre + Vec2(300, 0));
    EXPECT_EQ(stick.events[2].pressPosition, centre);
    EXPECT_EQ(stick.events[3].kind, "up");
    EXPECT_EQ(stick.events[3].pointerId, 2);

    // Moves after the release go nowhere.
    ui.events().PointerMove(2, centre);
    EXPECT_EQ(stick.events.size(), 4u);
}

TEST(Joystick, ScaledCanvasGivesPixelsTheGameDividesByTheScale) {
    UiFixture ui;
    // Must come after the fixture is built, since its constructor resets the screen. At() assumes
    // 1280x720, so the centre is taken from WorldToScreenPoint below.
    Screen::SetSize(1920, 1080);  // scale 1.5
    Image& base = ui.Box("Joystick", nullptr, Vec2(0), Vec2(200, 200));
    auto& stick = base.gameObject().AddComponent<RecordingJoystick>();
    const Vec2 centre = WorldToScreenPoint(base.rectTransform()->WorldPosition());
    EXPECT_EQ(centre, Vec2(960, 540));
    // Half the base's size times the canvas scale is the rim, in pixels.
    const float rim = base.rectTransform()->size().x / 2 * ui.canvas->scaleFactor();
    // The rim is 200 / 2 * 1.5 = 150 pixels out. A single move step records down, drag, up, so
    // index 1 is the drag.
    ui.events().Drag(centre, centre + Vec2(rim, 0), 1, 0);
    ASSERT_EQ(stick.events.size(), 3u);
    EXPECT_FLOAT_EQ((stick.events[1].position - centre).x / rim, 1.0f);
}

class ScrollView : public testing::Test, public UiFixture {
protected:
    ScrollView() {
        Image& view = Box("Scroll", nullptr, Vec2(0), Vec2(300, 300));
        viewRect = view.rectTransform();
        viewRect->clipChildren = true;
        scroll = &view.gameObject().AddComponent<ScrollRect>();
        scroll->horizontal = false;
        // Without inertia the content stops with the finger, so exact offsets can be checked
        // straight after a drag.
        scroll->inertia = false;
        GameObject& contentObject = Object("Content", &view.gameObject());
        content = &contentObject.AddComponent<UiRect>();
        // With anchors and pivot on the top edge, anchoredPosition().y is the distance scrolled: 0
        // shows the first row, and 900 - 300 = 600 shows the last.
        content->SetAnchors(Vec2(0, 1), Vec2(1, 1));
        content->SetPivot(Vec2(0.5f, 1));
        content->SetSizeDelta(Vec2(0, 900));
        content->SetAnchoredPosition(Vec2(0));
        scroll->content = content;
        // Nine rows of 100; the first three show.
        for (int i = 0; i < 9; ++i) {
            Button& row = Box("Row" + std::to_string(i), &contentObject, Vec2(0), Vec2(0, 100))
                              .gameObject()
                              .AddComponent<Button>();
            UiRect& r = *row.gameObject().GetComponent<UiRect>();
            // Replaces the centred placement from Box, so that row i starts 100 * i below the
            // content's top.
            r.SetAnchors(Vec2(0, 1), Vec2(1, 1));
            r.SetPivot(Vec2(0.5f, 1));
            r.SetSizeDelta(Vec2(0, 100));
            r.SetAnchoredPosition(Vec2(0, -100.0f * i));
            row.onClick.AddListener([this, i] { clicked.push_back(i); });
        }
    }
    UiRect* viewRect;
    UiRect* content;
    ScrollRect* scroll;
    std::vector<int> clicked;
};

TEST_F(ScrollView, DragScrollsAndClampsAtBothEnds) {
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-4f);  // at the top
    events().Drag(At(0, -100), At(0, 100));                        // finger up 200: content up 200
    EXPECT_NEAR(content->anchoredPosition().y, 200, 1e-3f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1 - 200.0f / 600.0f, 1e-4f);

    // Each drag asks for 280, and 200 + 280 + 280 = 760 is held at 600. The three drags back ask
    // for 840 and stop at 0.
    events().Drag(At(0, -140), At(0, 140));
    events().Drag(At(0, -140), At(0, 140));
    EXPECT_NEAR(content->anchoredPosition().y, 600, 1e-3f);  // the last row's bottom on the view's bottom
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0, 1e-4f);

    events().Drag(At(0, 140), At(0, -140), 4);
    events().Drag(At(0, 140), At(0, -140), 4);
    events().Drag(At(0, 140), At(0, -140), 4);
    EXPECT_NEAR(content->anchoredPosition().y, 0, 1e-3f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-4f);
    EXPECT_TRUE(clicked.empty());  // drags over rows are not clicks

    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_NEAR(content->anchoredPosition().y, 300, 1e-3f);
    events().Scroll(At(0, 0), Vec2(0, 1));  // wheel up: back towards the top
    EXPECT_LT(content->anchoredPosition().y, 300);
}

TEST_F(ScrollView, RowsOutsideTheViewAreNeitherHitNorDrawnUnclipped) {
    events().Tap(At(0, 100));  // first row
    EXPECT_EQ(clicked, std::vector<int>{0});
    // Row 4 lies below the view, at y -250 from the centre: clipped away.
    EXPECT_FALSE(events().IsPointerOverUi(At(0, -250)));
    events().Tap(At(0, -250));
    EXPECT_EQ(clicked, std::vector<int>{0});
    for (const DrawItem& d : canvas->CollectDrawList())
        if (d.graphic->name().starts_with("Row")) {
            EXPECT_TRUE(d.clipped);
            // The view's corner in pixels: (640, 360) less half of 300 on each axis.
            EXPECT_EQ(d.clipWindowRect, engine::Rect(490, 210, 300, 300));
        }
}

}  // namespace
