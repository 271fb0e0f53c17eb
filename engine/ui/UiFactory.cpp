/*
 * Assembles ready-made widgets from objects and components, styled with the theme's colours and
 * sizes. The public functions build on each other: CreateRect places an object, CreateImage adds a
 * picture to it, and the controls add their behaviour to that background and hang their parts
 * below it as children. Parts are linked to the control after they exist, so any state that
 * depends on them is applied last. The references returned belong to components on the new objects
 * and last only as long as those do.
 */
#include "engine/ui/UiFactory.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Theme.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiRect.h"

namespace engine {

namespace {

UiRect& Child(GameObject& parent, const std::string& name) {
    GameObject& o = parent.world().CreateObject(name, &parent.transform());
    return o.AddComponent<UiRect>();
}

Text& Label(GameObject& parent, const std::string& name, const std::string& text, float size, TextAnchor align) {
    UiRect& r = Child(parent, name);
    // Fills the parent, so the text follows the parent's size and its alignment decides where it
    // sits.
    r.Stretch();
    Text& t = r.gameObject().AddComponent<Text>();
    t.text = text;
    t.fontSize = size;
    t.alignment = align;
    t.color = theme::kText;
    // The label lies over its control, so presses must pass through it to the background.
    t.raycastTarget = false;
    return t;
}

}  // namespace

Canvas& UiFactory::CreateCanvas(World& world, const std::string& name, int sortingOrder) {
    GameObject& o = world.CreateObject(name);
    // Added first so that the rectangle is already on the object when the Canvas arrives.
    o.AddComponent<UiRect>();
    Canvas& c = o.AddComponent<Canvas>();
    c.sortingOrder = sortingOrder;
    return c;
}

UiRect& UiFactory::CreateRect(GameObject& parent, const std::string& name, Vec2 centre, Vec2 size) {
    UiRect& r = Child(parent, name);
    r.SetSizeDelta(size);
    r.SetAnchoredPosition(centre);
    return r;
}

Image& UiFactory::CreateImage(GameObject& parent, const std::string& name, Vec2 centre, Vec2 size) {
    return CreateRect(parent, name, centre, size).gameObject().AddComponent<Image>();
}

Image& UiFactory::CreatePanel(GameObject& parent, const std::string& name, Vec2 centre, Vec2 size) {
    Image& i = CreateImage(parent, name, centre, size);
    i.sprite = Sprite::RoundedRect("panel", theme::kPanelRadius);
    i.color = theme::kPanel;
    return i;
}

Text& UiFactory::CreateText(GameObject& parent, const std::string& name, const std::string& text, Vec2 centre,
                            Vec2 size, float fontSize) {
    Text& t = CreateRect(parent, name, centre, size).gameObject().AddComponent<Text>();
    t.text = text;
    t.fontSize = fontSize;
    t.color = theme::kText;
    t.raycastTarget = false;
    return t;
}

Button& UiFactory::CreateButton(GameObject& parent, const std::string& name, const std::string& label, Vec2 centre,
                                Vec2 size) {
    Image& i = CreateImage(parent, name, centre, size);
    i.sprite = Sprite::RoundedRect("button", theme::kButtonRadius);
    i.color = theme::kButton;
    Button& b = i.gameObject().AddComponent<Button>();
    // The text is a child of the button's image, and only its weight differs from a plain label.
    Label(i.gameObject(), "Text", label, theme::kBodyFontSize, TextAnchor::MiddleCenter).fontStyle = FontStyle::Bold;
    return b;
}

Slider& UiFactory::CreateSlider(GameObject& parent, const std::string& name, Vec2 centre, Vec2 size) {
    Image& background = CreateImage(parent, name, centre, size);
    // A radius of half the height turns the short ends into half circles: a track 28 high gets a
    // radius of 14.
    background.sprite = Sprite::RoundedRect("track", size.y / 2);
    background.color = theme::kSliderTrack;
    Slider& s = background.gameObject().AddComponent<Slider>();

    UiRect& fillArea = Child(background.gameObject(), "Fill Area");
    fillArea.Stretch();
    UiRect& fill = Child(fillArea.gameObject(), "Fill");
    // No size beyond the anchors, so the fill covers exactly the span the slider gives it.
    fill.SetSizeDelta(Vec2(0));
    Image& fillImage = fill.gameObject().AddComponent<Image>();
    fillImage.sprite = Sprite::RoundedRect("track", size.y / 2);
    fillImage.color = theme::kSliderFill;
    // Presses on the filled part go through to the track, which carries the Slider.
    fillImage.raycastTarget = false;

    // Created after the fill area, so the handle is the later sibling and lies on top of the fill.
    UiRect& handleArea = Child(background.gameObject(), "Handle Slide Area");
    handleArea.Stretch();
    UiRect& handle = Child(handleArea.gameObject(), "Handle");
    const float handleSize = std::max(size.y, theme::kHandleSize);
    // The height is only the excess over the track, for anchors that span the track's height. With
    // a track of 28 and a handle of 44 it is 16, and 28 + 16 gives 44, a true circle. A track 60
    // high gives a 60 wide handle with no excess.
    handle.SetSizeDelta(Vec2(handleSize, handleSize - size.y));
    Image& handleImage = handle.gameObject().AddComponent<Image>();
    handleImage.sprite = Sprite::Circle("handle");
    handleImage.color = theme::kHandle;

    s.fillRect = &fill;
    s.handleRect = &handle;
    s.targetGraphic = &handleImage;
    // Has to come after fillRect and handleRect are set, since those are what it moves; the Slider
    // was added before either existed.
    s.UpdateVisuals();
    return s;
}

Toggle& UiFactory::CreateToggle(GameObject& parent, const std::string& name, const std::string& label, Vec2 centre) {
    const float box = theme::kToggleSize;
    Image& background = CreateImage(parent, name, centre, Vec2(box));
    background.sprite = Sprite::RoundedRect("toggle", theme::kSmallRadius);
    background.color = theme::kPanelRaised;
    Toggle& t = background.gameObject().AddComponent<Toggle>();
    Image& check = CreateImage(background.gameObject(), "Checkmark", Vec2(0), Vec2(box * 0.6f));
    check.sprite = Sprite::Glyph("check", "\xE2\x9C\x93");
    check.color = theme::kAccentLight;
    check.raycastTarget = false;
    t.graphic = &check;
    // The label's centre is offset so that its left edge clears the box: 24 + 16 + 150 = 190, and
    // half of the 300 width back from there is 40, which is 16 past the box edge at 24. The text
    // takes no presses, so clicking the label does not flip the toggle.
    Text& text = CreateText(background.gameObject(), "Label", label, Vec2(box / 2 + theme::kSpacing + 150, 0),
                            Vec2(300, box), theme::kBodyFontSize);
    text.alignment = TextAnchor::MiddleLeft;
    // A new toggle is off, but the check mark was linked after the Toggle was added, so it has to
    // be hidden by hand to match.
    check.SetEnabled(false);
    return t;
}

InputField& UiFactory::CreateInputField(GameObject& parent, const std::string& name, const std::string& placeholder,
                                        Vec2 centre, Vec2 size) {
    Image& background = CreateImage(parent, name, centre, size);
    background.sprite = Sprite::RoundedRect("input", theme::kSmallRadius);
    background.color = theme::kInputBackground;
    InputField& f = background.gameObject().AddComponent<InputField>();
    Text& hint = Label(background.gameObject(), "Placeholder", placeholder, theme::kBodyFontSize, TextAnchor::MiddleLeft);
    // Replaces the full stretch set by Label. The typed text below gets the same margins, so it
    // starts where the hint did.
    hint.gameObject().GetComponent<UiRect>()->Stretch(Vec2(theme::kSpacing, 0), Vec2(theme::kSpacing, 0));
    hint.color = theme::kTextMuted;
    hint.fontStyle = FontStyle::Italic;
    Text& text = Label(background.gameObject(), "Text", "", theme::kBodyFontSize, TextAnchor::MiddleLeft);
    text.gameObject().GetComponent<UiRect>()->Stretch(Vec2(theme::kSpacing, 0), Vec2(theme::kSpacing, 0));
    // Typed text stays on one line instead of breaking at the field's width.
    text.wrap = false;
    f.textComponent = &text;
    f.placeholder = &hint;
    return f;
}

ScrollRect& UiFactory::CreateScrollView(GameObject& parent, const std::string& name, Vec2 centre, Vec2 size,
                                        float contentHeight) {
    Image& view = CreateImage(parent, name, centre, size);
    view.color = theme::kPanel.WithAlpha(0.0f);  // invisible, but it takes the drags between rows
    // Content taller than the view is cut off at its edges, and since RaycastAll checks the clip
    // rectangle, the hidden rows take no presses either.
    view.rectTransform()->clipChildren = true;
    ScrollRect& s = view.gameObject().AddComponent<ScrollRect>();
    s.horizontal = false;
    UiRect& content = Child(view.gameObject(), "Content");
    // Anchored along the view's top edge with the pivot at the top, the content is as wide as the
    // view and grows downwards. With a height of 1000 in a view of 400, the first 400 units show
    // and 600 hang below. The height stays as given here when rows are added.
    content.SetAnchors(Vec2(0, 1), Vec2(1, 1));
    content.SetPivot(Vec2(0.5f, 1));
    content.SetSizeDelta(Vec2(0, contentHeight));
    content.SetAnchoredPosition(Vec2(0));
    s.content = &content;
    return s;
}

}  // namespace engine
