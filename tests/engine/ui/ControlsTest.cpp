/*
 * Drives sliders, toggles and text fields as a player would, by sending pointer, key and text
 * events through the fixture's event system, then checks both the resulting state and the
 * callbacks. Listeners append to vectors, so a test can tell one notification from two or none and
 * see their order. Several tests clear these lists after setting up, because setup calls may
 * notify too. Pointer positions are offsets from the middle of a 1280x720 canvas, so offset 0 is x
 * 640.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;
using testing_support::UiFixture;

namespace {

// A 400-unit horizontal slider centred on the canvas: background, fill area with
// fill, handle area with handle, the usual build.
struct SliderRig {
    // The listener holds this rig's address, so a rig has to stay where it was built. It is built
    // after the fixture, whose world holds the objects behind the raw pointers.
    explicit SliderRig(UiFixture& ui) {
        Image& background = ui.Box("Slider", nullptr, Vec2(0), Vec2(400, 40));
        slider = &background.gameObject().AddComponent<Slider>();
        UiRect& fillArea = ui.Rect("FillArea", &background.gameObject(), Vec2(0), Vec2(0));
        // Both areas stretch over the full 400 units with no inset for the handle, which is why
        // the expected positions below are simply 440 + 400 * t.
        fillArea.Stretch();
        UiRect& fill = ui.Rect("Fill", &fillArea.gameObject(), Vec2(0), Vec2(0));
        fill.gameObject().AddComponent<Image>();
        UiRect& handleArea = ui.Rect("HandleArea", &background.gameObject(), Vec2(0), Vec2(0));
        handleArea.Stretch();
        UiRect& handle = ui.Rect("Handle", &handleArea.gameObject(), Vec2(0), Vec2(20, 0));
        handle.gameObject().AddComponent<Image>();
        slider->fillRect = &fill;
        slider->handleRect = &handle;
        slider->onValueChanged.AddListener([this](float v) { changes.push_back(v); });
    }
    Slider* slider;
    std::vector<float> changes;
};

struct SliderCase {
    const char* name;
    float min, max;
    bool whole;
    SliderDirection direction;
    float dragToX;  // canvas units from the slider centre
    float expected;
};

class SliderDrag : public testing::TestWithParam<SliderCase> {};

TEST_P(SliderDrag, DragSetsTheValueFromThePointer) {
    UiFixture ui;
    SliderRig rig(ui);
    const SliderCase c = GetParam();
    rig.slider->SetMinValue(c.min);
    rig.slider->SetMaxValue(c.max);
    rig.slider->SetWholeNumbers(c.whole);
    rig.slider->SetDirection(c.direction);
    // Start from the minimum silently, then drop whatever the range changes above reported, so
    // that only the pointer can fill the list.
    rig.slider->SetValueWithoutNotify(c.min);
    rig.changes.clear();

    // Press on the track away from the handle, then drag: no drag threshold for sliders.
    ui.events().PointerDown(0, UiFixture::At(-100, 0));
    // The press has already moved the value to a quarter of the range, or three quarters when
    // reversed. ClampedBeforeTheStart needs that: its drag ends at the minimum it began with, so
    // without the step to 25 there would be no change to report.
    ui.events().PointerMove(0, UiFixture::At(c.dragToX, 0));
    ui.events().PointerUp(0, UiFixture::At(c.dragToX, 0));
    EXPECT_NEAR(rig.slider->value(), c.expected, 1e-3f);
    ASSERT_FALSE(rig.changes.empty());
    EXPECT_NEAR(rig.changes.back(), c.expected, 1e-3f);

    // The handle sits at the value and the fill ends there.
    const float t = rig.slider->normalizedValue();
    // Screen x grows from the left while a reversed slider counts from the right: at value 0.25
    // its handle is at 0.75 of the track, x 740, and the fill runs from there to the right end. So
    // the moving edge is xMin there and xMax otherwise.
    const float edge = c.direction == SliderDirection::RightToLeft ? 1 - t : t;
    EXPECT_NEAR(rig.slider->handleRect->ScreenRect().center().x, 440 + 400 * edge, 1e-2f);
    const Rect fill = rig.slider->fillRect->ScreenRect();
    EXPECT_NEAR(c.direction == SliderDirection::RightToLeft ? fill.xMin() : fill.xMax(), 440 + 400 * edge, 1e-2f);
}

// In Range, 100 is x 740, or 300 / 400 = 0.75 of the track, giving -2.5 + 0.75 * 5 = 1.25. In
// WholeNumbersRound, 85 is 0.7125 of the track, so 7.125, rounded to 7. The clamped cases leave
// even the window, and the slider still follows the pointer that pressed it.
INSTANTIATE_TEST_SUITE_P(
    Cases, SliderDrag,
    testing::Values(SliderCase{"Middle", 0, 1, false, SliderDirection::LeftToRight, 0, 0.5f},
                    SliderCase{"Range", -2.5f, 2.5f, false, SliderDirection::LeftToRight, 100, 1.25f},
                    SliderCase{"WholeNumbersRound", 0, 10, true, SliderDirection::LeftToRight, 85, 7},
                    SliderCase{"ClampedPastTheEnd", 0, 100, false, SliderDirection::LeftToRight, 900, 100},
                    SliderCase{"ClampedBeforeTheStart", 0, 100, false, SliderDirection::LeftToRight, -900, 0},
                    SliderCase{"Reversed", 0, 1, false, SliderDirection::RightToLeft, 100, 0.25f}),
    [](const testing::TestParamInfo<SliderCase>& info) { return std::string(info.param.name); });

TEST(SliderValue, EventFiresOnlyOnChangeAndNotWhenSilent) {
    UiFixture ui;
    SliderRig rig(ui);
    rig.slider->SetValue(0.4f);
    rig.slider->SetValue(0.4f);
    rig.slider->SetValue(7);  // clamped to 1
    // Equality is judged after clamping: this 7 becomes 1 again, which is already the value, so
    // nothing fires.
    rig.slider->SetValue(7);
    rig.slider->SetValueWithoutNotify(0.2f);
    EXPECT_EQ(rig.changes, (std::vector<float>{0.4f, 1.0f}));
    EXPECT_FLOAT_EQ(rig.slider->value(), 0.2f);

    // Narrowing the range pulls the value in, and says so.
    rig.slider->SetMinValue(0.5f);
    EXPECT_FLOAT_EQ(rig.slider->value(), 0.5f);
    EXPECT_FLOAT_EQ(rig.changes.back(), 0.5f);

    // Not interactable: dragging does nothing.
    rig.changes.clear();
    rig.slider->SetInteractable(false);
    // The range is now 0.5 to 1 with the value at its minimum, so this drag would take an active
    // slider close to the maximum.
    ui.events().Drag(UiFixture::At(-190, 0), UiFixture::At(190, 0));
    EXPECT_TRUE(rig.changes.empty());
}

TEST(SliderValue, GrabbingTheHandleOffCentreDoesNotJump) {
    UiFixture ui;
    SliderRig rig(ui);
    rig.slider->SetValue(0.5f);  // handle centred at x 640, 20 wide
    rig.changes.clear();
    ui.events().PointerDown(0, UiFixture::At(8, 0));
    EXPECT_TRUE(rig.changes.empty());
    // The press was 8 units right of the handle's centre, and that offset is kept. The centre
    // therefore goes to 100, x 740, and the value is 300 / 400 = 0.75; without the offset it would
    // be 0.77.
    ui.events().PointerMove(0, UiFixture::At(108, 0));
    EXPECT_NEAR(rig.slider->value(), 0.75f, 1e-4f);
    ui.events().PointerUp(0, UiFixture::At(108, 0));
}

TEST(ToggleControl, ClickFlipsAndGroupKeepsOneOn) {
    UiFixture ui;
    std::vector<Toggle*> toggles;
    std::vector<std::string> log;
    GameObject& groupObject = ui.Object("Group", ui.root);
    ToggleGroup& group = groupObject.AddComponent<ToggleGroup>();
    for (int i = 0; i < 3; ++i) {
        Image& box = ui.Box("T" + std::to_string(i), nullptr, Vec2(-200 + 200 * i, 0), Vec2(60, 60));
        Toggle& t = box.gameObject().AddComponent<Toggle>();
        Image& check = ui.Box("Check", &box.gameObject(), Vec2(0), Vec2(40, 40));
        t.graphic = &check;
        // The index is captured by value because i moves on with the loop, while the log is shared
        // so that the order across toggles shows.
        t.onValueChanged.AddListener([&log, i](bool on) { log.push_back(std::to_string(i) + (on ? "on" : "off")); });
        toggles.push_back(&t);
    }
    ui.Frames(1);

    // Alone, a toggle just flips; its check mark follows.
    ui.events().Tap(UiFixture::At(-200, 0));
    EXPECT_TRUE(toggles[0]->isOn());
    EXPECT_TRUE(toggles[0]->graphic->enabled());
    ui.events().Tap(UiFixture::At(-200, 0));
    EXPECT_FALSE(toggles[0]->isOn());
    EXPECT_FALSE(toggles[0]->graphic->enabled());
    EXPECT_EQ(log, (std::vector<std::string>{"0on", "0off"}));

    // In a group: exclusive, and the last one on stays on.
    log.clear();
    // All three are off here, and joining the group reports nothing: the list below begins with
    // the SetIsOn call.
    for (Toggle* t : toggles) t->SetGroup(&group);
    toggles[1]->SetIsOn(true);
    // Switching toggle 2 on makes the group turn toggle 1 off, and the old one reports before the
    // new.
    ui.events().Tap(UiFixture::At(200, 0));
    EXPECT_EQ(log, (std::vector<std::string>{"1on", "1off", "2on"}));
    ui.events().Tap(UiFixture::At(200, 0));
    EXPECT_TRUE(toggles[2]->isOn());
    EXPECT_EQ(group.ActiveToggles(), std::vector<Toggle*>{toggles[2]});
    group.allowSwitchOff = true;
    ui.events().Tap(UiFixture::At(200, 0));
    EXPECT_FALSE(group.AnyTogglesOn());
}

class InputFieldTest : public testing::Test, public UiFixture {
protected:
    InputFieldTest() {
        Image& box = Box("Name", nullptr, Vec2(0), Vec2(300, 60));
        field = &box.gameObject().AddComponent<InputField>();
        GameObject& label = Object("Text", &box.gameObject());
        label.AddComponent<UiRect>().Stretch();
        field->textComponent = &label.AddComponent<Text>();
        GameObject& hint = Object("Placeholder", &box.gameObject());
        hint.AddComponent<UiRect>().Stretch();
        field->placeholder = &hint.AddComponent<Text>();
        field->onValueChanged.AddListener([this](const std::string& s) { changes.push_back(s); });
        field->onEndEdit.AddListener([this](const std::string& s) { ended.push_back(s); });
        Frames(1);
    }
    // The world outlives these members: let it not report into them as it tears down.
    ~InputFieldTest() override {
        field->onValueChanged.RemoveAllListeners();
        field->onEndEdit.RemoveAllListeners();
    }
    InputField* field;
    std::vector<std::string> changes, ended;
};

TEST_F(InputFieldTest, TypingNeedsFocusAndRespectsTheLimitInCharacters) {
    events().TextInput("ignored");
    EXPECT_EQ(field->text(), "");

    field->SetCharacterLimit(5);
    events().Tap(At(0, 0));
    EXPECT_TRUE(field->isFocused());
    events().TextInput("Vir");
    // Only what fits is taken: three of five characters are used, so "at" gets in and the rest is
    // dropped, with one event for the whole call.
    events().TextInput("at Kohli");
    EXPECT_EQ(field->text(), "Virat");
    EXPECT_EQ(field->textComponent->text, "Virat");
    EXPECT_FALSE(field->placeholder->enabled());
    EXPECT_EQ(changes, (std::vector<std::string>{"Vir", "Virat"}));

    // Hindi letters count one each, however many bytes they take.
    field->SetText("");
    events().TextInput("\xE0\xA4\xB5\xE0\xA4\xBF\xE0\xA4\xB0\xE0\xA4\xBE\xE0\xA4\x9F\xE0\xA4\x95");  // six letters
    // The letters are three bytes each, so a limit counted in bytes would cut the text inside the
    // second one.
    EXPECT_EQ(InputField::CharacterCount(field->text()), 5);
    // Backspace has to remove all three bytes of a letter, or the text would end in a broken UTF-8
    // sequence.
    events().KeyDown(Key::Backspace);
    EXPECT_EQ(InputField::CharacterCount(field->text()), 4);
    EXPECT_EQ(field->text(), "\xE0\xA4\xB5\xE0\xA4\xBF\xE0\xA4\xB0\xE0\xA4\xBE");
}

TEST_F(InputFieldTest, EditingKeysAndEndOfEdit) {
    events().Tap(At(0, 0));
    events().TextInput("Dhoni");
    // Home puts the caret before the D, Delete removes the letter after the caret, and the R goes
    // in at the front: Dhoni, honi, Rhoni.
    events().KeyDown(Key::Home);
    events().KeyDown(Key::Delete);
    events().TextInput("R");
    EXPECT_EQ(field->text(), "Rhoni");
    events().KeyDown(Key::Enter);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, std::vector<std::string>{"Rhoni"});
    events().TextInput("x");
    EXPECT_EQ(field->text(), "Rhoni");

    // Pressing elsewhere ends an edit too.
    events().Tap(At(0, 0));
    events().TextInput("!");
    // This point is outside the 300 by 60 field and over no other graphic, so the press also
    // clears the selection.
    events().Tap(At(500, 300));
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended.back(), "Rhoni!");
    EXPECT_EQ(events().selected(), nullptr);
}

TEST_F(InputFieldTest, ContentTypesFilterTypedCharacters) {
    field->contentType = InputContentType::IntegerNumber;
    field->ActivateInputField();
    events().SetSelected(&field->gameObject());
    // Called on the field directly, past the event system. The minus is kept at the front but
    // dropped later in the text, as is the letter.
    field->OnTextInput("-12a3-4");
    EXPECT_EQ(field->text(), "-1234");
    field->SetText("");
    field->contentType = InputContentType::Name;
    // Letters, the space and the apostrophe stay; the digit and the exclamation mark go.
    field->OnTextInput("R2 D'Souza!");
    EXPECT_EQ(field->text(), "R D'Souza");
}

}  // namespace
