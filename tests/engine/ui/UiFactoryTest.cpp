/*
 * Builds one of each widget through the factory and operates it only by taps, drags and typed
 * text, which shows that the parts are wired together. Positions are canvas units from the centre,
 * so a widget at (x, y) is touched at (640 + x, 360 + y) on the default screen.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiEventSystem.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace {

TEST(UiFactory, BuiltWidgetsWorkThroughPointerEvents) {
    testing_support::TestWorld tw;
    Canvas& canvas = UiFactory::CreateCanvas(tw.world);
    GameObject& root = canvas.gameObject();
    Button& play = UiFactory::CreateButton(root, "Play", "PLAY", Vec2(0, 200), Vec2(240, 72));
    Slider& slider = UiFactory::CreateSlider(root, "Power", Vec2(0, 0), Vec2(400, 28));
    Toggle& sound = UiFactory::CreateToggle(root, "Sound", "Sound", Vec2(-300, -150));
    InputField& name = UiFactory::CreateInputField(root, "Name", "Your name", Vec2(200, -150), Vec2(300, 64));
    ScrollRect& list = UiFactory::CreateScrollView(root, "List", Vec2(0, -300), Vec2(300, 100), 400);
    tw.Frames(1);
    UiEventSystem& events = tw.world.Service<UiEventSystem>();

    int clicks = 0;
    play.onClick.AddListener([&] { ++clicks; });
    events.Tap(Vec2(640, 560));  // on the label: still the button
    EXPECT_EQ(clicks, 1);

    events.Drag(Vec2(440, 360), Vec2(740, 360));
    // The track runs from 440 to 840, so releasing at 740 gives 300 / 400 = 0.75.
    EXPECT_NEAR(slider.value(), 0.75f, 1e-3f);
    EXPECT_TRUE(slider.handleRect->Contains(Vec2(740, 360)));

    events.Tap(Vec2(340, 210));
    EXPECT_TRUE(sound.isOn());
    EXPECT_TRUE(sound.graphic->enabled());

    // The tap gives the field focus; TextInput carries no target of its own.
    events.Tap(Vec2(840, 210));
    events.TextInput("Smriti");
    EXPECT_EQ(name.text(), "Smriti");
    EXPECT_EQ(name.textComponent->text, "Smriti");
    EXPECT_FALSE(name.placeholder->enabled());

    events.Drag(Vec2(640, 30), Vec2(640, 130), 4);
    // Content of 400 in a view of 100 leaves 300 to scroll, and the drag covers 100 of it.
    EXPECT_NEAR(list.verticalNormalizedPosition(), 1 - 100.0f / 300.0f, 1e-3f);
}

}  // namespace
