/*
 * Creates the small UI pieces the menu screens are assembled from, each made on or under an object
 * the caller supplies and returned by reference so the caller can go on adjusting it. Label is the
 * base of the text here: Caption and the text inside TextButton go through it and take on its
 * single-line, shrink-to-fit settings. Nothing is kept between calls.
 */
#include "scenes/menu/MenuWidgets.h"

#include <utility>

#include "engine/ui/UiFactory.h"

namespace scenes::menu {

using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::Sprite;
using engine::Text;
using engine::UiFactory;
using engine::UiRect;
using engine::Vec2;
namespace theme = engine::theme;

// Both anchors are the same point, so the rectangle keeps its size when the parent is resized. The
// zero position given at creation is only a placeholder, replaced once the anchors and pivot are
// set.
UiRect& Anchored(GameObject& parent, const std::string& name, Vec2 anchor, Vec2 pivot, Vec2 position, Vec2 size) {
    UiRect& r = UiFactory::CreateRect(parent, name, Vec2(0), size);
    r.SetAnchors(anchor, anchor);
    r.SetPivot(pivot);
    r.SetAnchoredPosition(position);
    return r;
}

UiRect& FullScreen(GameObject& parent, const std::string& name) {
    UiRect& r = UiFactory::CreateRect(parent, name, Vec2(0), Vec2(0));
    r.Stretch();
    return r;
}

Image& Fill(GameObject& object, Sprite sprite, Color color) {
    Image& i = object.AddComponent<Image>();
    i.sprite = std::move(sprite);
    i.color = color;
    return i;
}

Image& Disc(GameObject& parent, const std::string& name, Vec2 centre, float size, Color color) {
    Image& i = UiFactory::CreateImage(parent, name, centre, Vec2(size));
    i.sprite = Sprite::Circle(name);
    i.color = color;
    // Shapes let clicks through, so a disc laid on a button, such as a language tick, doesn't
    // block it.
    i.raycastTarget = false;
    return i;
}

Image& Ring(GameObject& parent, const std::string& name, Vec2 centre, float size, float thickness, Color color) {
    Image& i = UiFactory::CreateImage(parent, name, centre, Vec2(size));
    i.sprite = Sprite::Ring(name, thickness);
    i.color = color;
    i.raycastTarget = false;
    return i;
}

Text& Label(GameObject& parent, const std::string& name, const std::string& text, Vec2 centre, Vec2 size,
            float fontSize, Color color, bool bold) {
    Text& t = UiFactory::CreateText(parent, name, text, centre, size, fontSize);
    t.color = color;
    t.wrap = false;
    t.bestFit = true;
    if (bold) t.fontStyle = engine::FontStyle::Bold;
    return t;
}

Text& Caption(GameObject& parent, const std::string& name, const std::string& text, Vec2 centre, float width) {
    return Label(parent, name, text, centre, Vec2(width, 20), kCaptionFontSize, theme::kTextMuted, true);
}

engine::Button& TextButton(GameObject& parent, const std::string& name, const std::string& text, Vec2 centre, Vec2 size,
                           Color color) {
    UiRect& r = UiFactory::CreateRect(parent, name, centre, size);
    Image& image = Fill(r.gameObject(), Sprite::RoundedRect("button", theme::kButtonRadius), color);
    engine::Button& button = r.gameObject().AddComponent<engine::Button>();
    button.targetGraphic = &image;
    // The text box is inset by 12 at each side and 8 above and below: a 260 by 72 button leaves
    // 236 by 56 for its text.
    Label(r.gameObject(), "Text", text, Vec2(0), size - Vec2(24, 16), theme::kBodyFontSize, theme::kText, true);
    return button;
}

}  // namespace scenes::menu
