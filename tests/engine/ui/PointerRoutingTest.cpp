/*
 * Sends presses, moves and releases at known points and checks which object receives them. A
 * raycast picks the topmost graphic under the point, by canvas order and then by place in the
 * tree, and the event climbs from there to the nearest object that handles it. The pressed object
 * is remembered per pointer id: while it stays active it gets the release wherever that happens,
 * and a click only if the release is over it too. Buttons and loggers write into lists, so order
 * can be checked as well as outcome.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;
using testing_support::UiFixture;

namespace {

// Records the pointer events its object receives.
class PointerLog : public Component, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
public:
    // The list belongs to the test and several loggers can share it, which shows the order of
    // events across objects.
    explicit PointerLog(std::vector<std::string>& log) : log_(log) {}
    void OnPointerDown(PointerEventData&) override { log_.push_back(name() + ":down"); }
    void OnPointerUp(PointerEventData&) override { log_.push_back(name() + ":up"); }
    void OnPointerClick(PointerEventData&) override { log_.push_back(name() + ":click"); }

private:
    std::vector<std::string>& log_;
};

class PointerRouting : public testing::Test, public UiFixture {
protected:
    Button& MakeButton(const std::string& name, GameObject* parent, Vec2 centre, Vec2 size = Vec2(200, 80)) {
        Image& image = Box(name, parent, centre, size);
        Button& b = image.gameObject().AddComponent<Button>();
        // The name is captured by value, since the reference parameter may be gone by the time a
        // click comes.
        b.onClick.AddListener([this, name] { clicks.push_back(name); });
        return b;
    }
    std::vector<std::string> clicks;
};

TEST_F(PointerRouting, TopmostHitIsTheLaterSiblingOrDeeperChild) {
    Image& back = Box("Back", nullptr, Vec2(0), Vec2(400, 400));
    Image& front = Box("Front", nullptr, Vec2(50, 0), Vec2(200, 200));
    Image& child = Box("Child", &back.gameObject(), Vec2(-150, 0), Vec2(80, 80));

    // Back spans x -200 to 200, Front -50 to 150 and Child -190 to -110, so the first point is on
    // Front and Back, the second on Child and Back. At(0, 180) is above Front, which ends at y
    // 100.
    EXPECT_EQ(events().Raycast(At(50, 0)), &front);       // front covers back
    EXPECT_EQ(events().Raycast(At(-150, 0)), &child);     // a child is above its parent
    EXPECT_EQ(events().Raycast(At(0, 180)), &back);
    EXPECT_EQ(events().Raycast(At(300, 300)), nullptr);
    EXPECT_EQ(events().RaycastAll(At(50, 0)), (std::vector<Graphic*>{&front, &back}));

    // Reordering siblings changes what is on top.
    front.gameObject().transform().SetAsFirstSibling();
    // Front now comes before Back in the order and so lies under it, though neither rectangle has
    // moved.
    EXPECT_EQ(events().Raycast(At(50, 0)), &back);
}

TEST_F(PointerRouting, InactiveDisabledAndNonTargetGraphicsAreNotHit) {
    Image& back = Box("Back", nullptr, Vec2(0), Vec2(400, 400));
    Image& panel = Box("Panel", nullptr, Vec2(0), Vec2(300, 300));
    Image& label = Box("Label", &panel.gameObject(), Vec2(0), Vec2(100, 100));

    EXPECT_EQ(events().Raycast(At(0, 0)), &label);
    label.raycastTarget = false;
    EXPECT_EQ(events().Raycast(At(0, 0)), &panel);
    panel.SetEnabled(false);  // not drawn, not hit; the child still is
    label.raycastTarget = true;
    EXPECT_EQ(events().Raycast(At(0, 0)), &label);
    panel.gameObject().SetActive(false);  // the whole subtree goes
    EXPECT_EQ(events().Raycast(At(0, 0)), &back);
    EXPECT_TRUE(events().IsPointerOverUi(At(0, 0)));
    // What remains has no graphic, and bare rectangles and canvases do not count as UI under the
    // pointer.
    back.gameObject().SetActive(false);
    EXPECT_FALSE(events().IsPointerOverUi(At(0, 0)));
}

TEST_F(PointerRouting, HigherSortingCanvasIsOnTopWhateverTheCreationOrder) {
    Image& low = Box("Low", nullptr, Vec2(0), Vec2(200, 200));
    GameObject& popupCanvas = Object("PopupCanvas");
    popupCanvas.AddComponent<UiRect>();
    // The popup is made after the fixture's canvas, so creation order alone would put it on top;
    // the order of -1 must outweigh that.
    popupCanvas.AddComponent<Canvas>().sortingOrder = -1;
    Image& high = Box("High", &popupCanvas, Vec2(0), Vec2(200, 200));
    EXPECT_EQ(events().Raycast(At(0, 0)), &low);
    popupCanvas.GetComponent<Canvas>()->sortingOrder = 5;
    EXPECT_EQ(events().Raycast(At(0, 0)), &high);

    // A nested canvas with its own order lifts its subtree above later siblings.
    GameObject& nested = Object("Nested", root);
    nested.AddComponent<UiRect>().Stretch();
    Canvas& nestedCanvas = nested.AddComponent<Canvas>();
    Image& inNested = Box("InNested", &nested, Vec2(0), Vec2(50, 50));
    Box("LaterSibling", nullptr, Vec2(0), Vec2(50, 50));
    nestedCanvas.overrideSorting = true;
    // LaterSibling is not the only rival: High, on its separate canvas, also covers this point
    // with order 5, so the nested order has to be above that.
    nestedCanvas.sortingOrder = 10;
    EXPECT_EQ(events().Raycast(At(0, 0)), &inNested);
}

TEST_F(PointerRouting, ButtonClicksOnlyWhenReleasedOverIt) {
    Button& ok = MakeButton("Ok", nullptr, Vec2(0));
    events().Tap(At(0, 0));
    EXPECT_EQ(clicks, std::vector<std::string>{"Ok"});

    // Pressed, dragged off and released outside: no click.
    events().PointerDown(kMousePointerId, At(0, 0));
    EXPECT_EQ(ok.currentState(), SelectionState::Pressed);
    events().PointerMove(kMousePointerId, At(400, 0));
    events().PointerUp(kMousePointerId, At(400, 0));
    EXPECT_EQ(clicks.size(), 1u);
    // The release reached the button although it happened elsewhere, so the button does not stay
    // held down.
    EXPECT_FALSE(ok.isPointerDown());

    // Pressed outside and released over it: no click either.
    events().PointerDown(kMousePointerId, At(400, 0));
    // The press found nothing at 400, so there is no pressed object for this release to match.
    events().PointerUp(kMousePointerId, At(0, 0));
    EXPECT_EQ(clicks.size(), 1u);

    // Dragged off and back before release: a click.
    events().PointerDown(kMousePointerId, At(0, 0));
    events().PointerMove(kMousePointerId, At(400, 0));
    // What counts is the object under the release, not the path or the exact point: (10, 10) is
    // another spot on the same button.
    events().PointerUp(kMousePointerId, At(10, 10));
    EXPECT_EQ(clicks.size(), 2u);

    // A cancelled touch never clicks.
    events().PointerDown(3, At(0, 0));
    events().PointerCancel(3);
    EXPECT_EQ(clicks.size(), 2u);
}

TEST_F(PointerRouting, PressOnAChildLabelReachesTheButton) {
    Button& ok = MakeButton("Ok", nullptr, Vec2(0));
    GameObject& label = Object("Label", &ok.gameObject());
    label.AddComponent<UiRect>().Stretch();
    label.AddComponent<Text>().text = "OK";
    // The stretched Text covers the whole button and is hit first. It handles no presses, so the
    // event climbs to the button.
    events().Tap(At(0, 0));
    EXPECT_EQ(clicks, std::vector<std::string>{"Ok"});
}

TEST_F(PointerRouting, NonInteractableButtonIgnoresButStillShields) {
    Button& behind = MakeButton("Behind", nullptr, Vec2(0), Vec2(400, 400));
    Button& locked = MakeButton("Locked", nullptr, Vec2(0));
    locked.SetInteractable(false);
    // Locked is on top and still takes the hit, so the tap must not fall through to Behind, whose
    // 400 by 400 area also covers this point.
    events().Tap(At(0, 0));
    EXPECT_TRUE(clicks.empty());
    EXPECT_EQ(locked.currentState(), SelectionState::Disabled);
    // Click respects the same setting as a tap and returns whether the click went through.
    EXPECT_FALSE(locked.Click());

    locked.SetInteractable(true);
    EXPECT_TRUE(locked.Click());
    EXPECT_EQ(clicks, std::vector<std::string>{"Locked"});

    // A canvas group can lock a whole screen, and let presses through it.
    GameObject& screen = Object("Screen", root);
    screen.AddComponent<UiRect>().Stretch();
    CanvasGroup& group = screen.AddComponent<CanvasGroup>();
    Button& inside = MakeButton("Inside", &screen, Vec2(0), Vec2(100, 100));
    // The group sits on the parent, so Inside refuses although its own interactable setting is
    // untouched.
    group.interactable = false;
    EXPECT_FALSE(inside.Click());
    group.interactable = true;
    group.blocksRaycasts = false;
    events().Tap(At(0, 0));
    // Had Inside taken the tap, its name would be last.
    EXPECT_EQ(clicks.back(), "Locked");
    (void)behind;
}

TEST_F(PointerRouting, PopupPanelBlocksTheScreenBehindIt) {
    MakeButton("Play", nullptr, Vec2(0));
    GameObject& popup = Object("Popup", root);
    popup.AddComponent<UiRect>().Stretch();
    popup.AddComponent<Image>().color = Color(0, 0, 0, 0.6f);  // the scrim takes presses, handles none
    Button& close = MakeButton("Close", &popup, Vec2(300, 200), Vec2(80, 80));

    // The press stops at the scrim: nothing above it in the tree handles it, and the event system
    // does not go on to try Play underneath.
    events().Tap(At(0, 0));
    EXPECT_TRUE(clicks.empty());
    // Close is a child of the scrim, so it lies above it and gets the press.
    events().Tap(At(300, 200));
    EXPECT_EQ(clicks, std::vector<std::string>{"Close"});

    popup.SetActive(false);
    events().Tap(At(0, 0));
    EXPECT_EQ(clicks.back(), "Play");
    (void)close;
}

TEST_F(PointerRouting, EventsGoToTheNearestHandlerAndUpFollowsThePress) {
    std::vector<std::string> log;
    Image& outer = Box("Outer", nullptr, Vec2(0), Vec2(400, 400));
    outer.gameObject().AddComponent<PointerLog>(log);
    Image& inner = Box("Inner", &outer.gameObject(), Vec2(0), Vec2(100, 100));
    inner.gameObject().AddComponent<PointerLog>(log);

    events().PointerDown(0, At(0, 0));
    events().PointerUp(0, At(150, 0));  // released over Outer: Inner gets its up, nobody a click
    // Outer logs no down either, because an event stops at the first handler it finds, here Inner
    // itself.
    EXPECT_EQ(log, (std::vector<std::string>{"Inner:down", "Inner:up"}));

    log.clear();
    events().Tap(At(150, 150), 0);
    EXPECT_EQ(log, (std::vector<std::string>{"Outer:down", "Outer:up", "Outer:click"}));

    // The pressed object going away mid-press is safe.
    log.clear();
    events().PointerDown(1, At(0, 0));
    inner.gameObject().SetActive(false);
    // The inactive Inner gets neither up nor click, and Outer, now the topmost at this point, does
    // not receive the up in its place.
    events().PointerUp(1, At(0, 0));
    EXPECT_EQ(log, (std::vector<std::string>{"Inner:down"}));
}

TEST_F(PointerRouting, TwoFingersPressTwoButtonsIndependently) {
    MakeButton("Left", nullptr, Vec2(-300, 0));
    MakeButton("Right", nullptr, Vec2(300, 0));
    events().PointerDown(0, At(-300, 0));
    events().PointerDown(1, At(300, 0));
    EXPECT_TRUE(events().IsPointerPressed(0));
    // The second finger lifts first, hence Right before Left below. Each release is matched with
    // the press of its own id, so ending one leaves the other pressed.
    events().PointerUp(1, At(300, 0));
    events().PointerUp(0, At(-300, 0));
    EXPECT_EQ(clicks, (std::vector<std::string>{"Right", "Left"}));
    EXPECT_FALSE(events().IsPointerPressed(0));
}

}  // namespace
