/*
 * Builds the touch controls for batting under one screen object: two joysticks, a stance slider
 * and a loft meter. The local builders make the pictures first, then add the gameplay component
 * and point its fields at those pictures. Slider moves and loft taps reach their components
 * through a Ref that is checked at the moment of the call. The tutorial's joystick, the slider's
 * hint and the loft button are left inactive, to be switched on from elsewhere through the
 * pointers handed back or the components' own fields.
 */
#include "scenes/menu/BattingControls.h"

#include <algorithm>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Theme.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiRect.h"
#include "game/gameplay/BattingSliderManager.h"
#include "game/gameplay/Joystick.h"
#include "game/gameplay/LoftListner.h"
#include "game/gameplay/TouchJoystickRotation.h"
#include "scenes/menu/MenuWidgets.h"
#include "scenes/menu/ScreenTransitions.h"

namespace scenes {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::Sprite;
using engine::Text;
using engine::UiFactory;
using engine::UiRect;
using engine::Vec2;
namespace theme = engine::theme;
using menu::Anchored;
using menu::kCaptionFontSize;

// --- layout, canvas units of the 1280x720 reference ---
constexpr float kEdge = 24;
constexpr float kJoystickSize = 230;
constexpr float kJoystickKnobSize = 96;
constexpr Vec2 kArrowSize{56, 110};  // at full deflection; it grows from the knob's centre
constexpr Vec2 kSliderSize{380, theme::kSliderHeight};
constexpr float kHintFontSize = 16;
// The loft holder: the icon takes the left 52 units, and the bar and the button share what remains
// after one spacing.
constexpr Vec2 kLoftSize{300, 72};
constexpr float kLoftIconSize = 52;

// The stick's feel: a small dead zone so a tap reads as centred, and the knob stops at the rim.
constexpr float kHandleRange = 1;
constexpr float kDeadZone = 0.05f;

// Adds one tinted picture that ignores touches, so decoration lying over a control doesn't take
// the drag or tap meant for it.
Image& Shape(GameObject& parent, const std::string& name, Sprite sprite, Vec2 centre, Vec2 size, Color color) {
    Image& i = UiFactory::CreateImage(parent, name, centre, size);
    i.sprite = std::move(sprite);
    i.color = color;
    i.raycastTarget = false;
    return i;
}

// Adds a bold label on a single line: wrapping is off and bestFit is on, so a long text is fitted
// to its box by size and not broken into two lines. Like the shapes, it lets touches through.
Text& Label(GameObject& parent, const std::string& name, const std::string& text, Vec2 centre, Vec2 size,
            float fontSize, Color color) {
    Text& t = UiFactory::CreateText(parent, name, text, centre, size, fontSize);
    t.color = color;
    t.wrap = false;
    t.bestFit = true;
    t.fontStyle = engine::FontStyle::Bold;
    t.raycastTarget = false;
    return t;
}

// Builds a whole stick under the bottom right corner and returns its base, which carries both the
// Joystick and the rotation component. The name is the one thing that differs between the gameplay
// stick and the tutorial's.
GameObject& BuildJoystick(GameObject& screen, const std::string& name) {
    // 24 + 115 + 20 = 159 units from the corner to the stick's centre, along both axes, which
    // leaves 44 between the rim and the window's edges.
    const float centre = kEdge + kJoystickSize / 2 + 20;
    UiRect& base = Anchored(screen, name, Vec2(1, 0), Vec2(0.5f), Vec2(-centre, centre), Vec2(kJoystickSize));
    // The one picture in the stick whose raycastTarget isn't cleared; the rim, arrow, knob and
    // labels are all made to ignore touches.
    Image& disc = base.gameObject().AddComponent<Image>();
    disc.sprite = Sprite::Circle("joystick_base");
    disc.color = theme::kPanel.WithAlpha(0.45f);
    Shape(base.gameObject(), "Rim", Sprite::Ring("Rim", 4), Vec2(0), Vec2(kJoystickSize),
          theme::kText.WithAlpha(0.55f));

    // Under the knob: the arrow grows out from it towards the aim, red for a soft shot, green for a hard one.
    Image& arrow = Shape(base.gameObject(), "DirectionArrow", Sprite::Glyph("aim_arrow", "\xE2\x96\xB2"), Vec2(0),
                         kArrowSize, Color(1, 0, 0, 1));
    // With the pivot at the middle of its bottom edge, the arrow stretches outwards when scaled
    // and its foot stays on the stick's centre. The position is set again after the pivot for that
    // reason, and the zero scale keeps the arrow unseen while the stick is at rest.
    arrow.rectTransform()->SetPivot(Vec2(0.5f, 0));
    arrow.rectTransform()->SetAnchoredPosition(Vec2(0));
    arrow.transform().SetLocalScale(engine::Vec3(0));

    Image& knob = Shape(base.gameObject(), "Knob", Sprite::Circle("Knob"), Vec2(0), Vec2(kJoystickKnobSize),
                        theme::kText.WithAlpha(0.85f));
    Shape(knob.gameObject(), "KnobRim", Sprite::Ring("KnobRim", 4), Vec2(0), Vec2(kJoystickKnobSize), theme::kAccent);

    // A first-time player learns the controls from the screen.
    // The hint is wider than the stick: it is drawn off to the left so it ends kEdge short of
    // the window's right edge.
    const float hintY = kJoystickSize / 2 + 44;
    constexpr float kHintWidth = 340;
    // With the numbers above this is 159 - 24 - 170 = -35: the hint's right end lies 135 right of
    // the stick's centre, 24 short of the window's edge. The min with 0 keeps a hint narrow enough
    // to fit centred over the stick.
    const float hintX = std::min(0.0f, centre - kEdge - kHintWidth / 2);
    Label(base.gameObject(), "Hint", "DRAG TO AIM, LET GO TO SWING", Vec2(hintX, hintY + 11), Vec2(kHintWidth, 22),
          kHintFontSize, theme::kText);
    Label(base.gameObject(), "KeysHint", "OR ARROWS / WASD, THEN SPACE", Vec2(hintX, hintY - 11), Vec2(kHintWidth, 20),
          kCaptionFontSize, theme::kTextMuted);

    // The two components refer to each other, so both must exist before the last link is made; the
    // rotation is therefore added midway and handed to the stick at the end.
    Joystick& stick = base.gameObject().AddComponent<Joystick>();
    stick.handleRange = kHandleRange;
    stick.deadZone = kDeadZone;
    stick.background = base;
    stick.handle = knob.rectTransform();
    TouchJoystickRotation& rotation = base.gameObject().AddComponent<TouchJoystickRotation>();
    rotation.joystick = stick;
    rotation.directionArrow = arrow.rectTransform();
    stick.rotation = rotation;
    return base.gameObject();
}

GameObject& BuildBattingSlider(GameObject& screen) {
    UiRect& holder = Anchored(screen, "BattingSlider", Vec2(0, 0), Vec2(0, 0), Vec2(kEdge + 36, kEdge + 40),
                              Vec2(kSliderSize.x, 80));
    // The inner slider comes first: the match code reaches it as the holder's first child.
    engine::Slider& slider = UiFactory::CreateSlider(holder.gameObject(), "Slider", Vec2(0, -12), kSliderSize);
    // The range is 74 to 76 and the start 74.55, so the range goes in before the value. The value
    // is set without raising a change, and the visuals are then refreshed by hand.
    slider.SetMinValue(kBattingSliderMin);
    slider.SetMaxValue(kBattingSliderMax);
    slider.SetValueWithoutNotify(kBattingSliderStart);
    slider.UpdateVisuals();
    Label(holder.gameObject(), "Caption", "STANCE", Vec2(0, 26), Vec2(kSliderSize.x, 20), kCaptionFontSize,
          theme::kTextMuted);
    Text& tutorial = Label(holder.gameObject(), "TutorialText", "SLIDE RIGHT TO MOVE YOUR BATSMAN", Vec2(0, 56),
                           Vec2(kSliderSize.x, 26), theme::kSmallFontSize, theme::kGold);
    tutorial.gameObject().SetActive(false);

    BattingSliderManager& manager = slider.gameObject().AddComponent<BattingSliderManager>();
    manager.battingSlider = slider;
    manager.tutorialText = tutorial.gameObject();
    engine::Ref<BattingSliderManager> ref(manager);
    // The new value isn't passed on, because the manager already holds the slider. The Ref turns a
    // late call into nothing once the manager is gone.
    slider.onValueChanged.AddListener([ref](float) {
        if (ref) ref->Slider();
    });
    return holder.gameObject();
}

LoftListner& BuildLoftMeter(GameObject& screen) {
    UiRect& holder = Anchored(screen, "LoftMeter", Vec2(0, 0), Vec2(0, 0), Vec2(kEdge + 36, kEdge + 132), kLoftSize);
    // Flush with the holder's left end: -150 + 26 = -124.
    const Vec2 iconAt{-kLoftSize.x / 2 + kLoftIconSize / 2, 0};
    Image& icon = Shape(holder.gameObject(), "LoftIcon", Sprite::Ring("loft_disabled", 4), iconAt, Vec2(kLoftIconSize),
                        theme::kGold);
    Label(icon.gameObject(), "Text", "LOFT", Vec2(0), Vec2(kLoftIconSize - 12, 18), 13, theme::kText);

    // The bar gets 300 - 52 = 248 less the spacing, and its centre is placed so that its right end
    // meets the holder's.
    const float barWidth = kLoftSize.x - kLoftIconSize - theme::kSpacing;
    const float barX = kLoftSize.x / 2 - barWidth / 2;
    engine::Slider& meter =
        UiFactory::CreateSlider(holder.gameObject(), "LoftSlider", Vec2(barX, 0), Vec2(barWidth, theme::kSliderHeight));
    meter.SetMinValue(0);
    meter.SetMaxValue(1);
    meter.SetInteractable(false);  // scoring fills it, not the player
    if (meter.fillRect)
        if (auto* fill = meter.fillRect->gameObject().GetComponent<Image>()) fill->color = theme::kGold;
    // Without a handle the slider reads as a gauge and not as something to drag.
    if (meter.handleRect) meter.handleRect->gameObject().SetActive(false);

    // Lies over the bar, with the same centre and width, so showing the button covers the meter.
    engine::Button& button = UiFactory::CreateButton(holder.gameObject(), "LoftButton", "LOFT SHOT", Vec2(barX, 0),
                                                     Vec2(barWidth, kLoftSize.y - 8));
    if (auto* face = button.gameObject().GetComponent<Image>()) face->color = theme::kGold;
    if (engine::Transform* text = button.transform().Find("Text"))
        if (auto* label = text->gameObject().GetComponent<Text>()) label->color = theme::kTextOnGold;

    LoftListner& loft = holder.gameObject().AddComponent<LoftListner>();
    loft.loftSlider = meter;
    loft.loftButton = button.gameObject();
    loft.loftIcon = icon;
    // Same look as the icon was built with, so going back to the disabled sprite restores the
    // starting picture.
    loft.loftDisabled = Sprite::Ring("loft_disabled", 4);
    loft.loftEnabled = Sprite::Circle("loft_enabled");
    engine::Ref<LoftListner> ref(loft);
    button.onClick.AddListener([ref] {
        if (ref) ref->PlayLoftShot();
    });
    button.gameObject().SetActive(false);
    return loft;
}

}  // namespace

BattingControls BuildBattingControls(GameObject& inMatchScreen) {
    BattingControls controls;
    // Both sticks come out at the same place and size, so the tutorial's copy has to start
    // inactive or it would lie over the one used in play.
    controls.joystick = &BuildJoystick(inMatchScreen, "FixedJoystickForGameplay");
    controls.tutorialJoystick = &BuildJoystick(inMatchScreen, "FixedJoystickTutorial");
    // The tutorial's copy of the stick beckons to be tapped.
    if (engine::Transform* knob = controls.tutorialJoystick->transform().Find("Knob")) menu::Pulse(knob->gameObject());
    controls.tutorialJoystick->SetActive(false);
    controls.battingSlider = &BuildBattingSlider(inMatchScreen);
    controls.loft = &BuildLoftMeter(inMatchScreen);
    return controls;
}

}  // namespace scenes
