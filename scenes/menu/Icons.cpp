/*
 * Finds a drawing's position in one fixed table of names and turns it into a rectangle of the
 * atlas, kColumns cells to a row. Sprite makes the picture from that rectangle, Place puts it on
 * the canvas as an image, and Adorn measures a button to decide where Place should draw and where
 * the label goes. The table is constant and nothing else is kept between calls, so the functions
 * may be called in any order.
 */
#include "scenes/menu/Icons.h"

#include <algorithm>
#include <array>
#include <cassert>

#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiRect.h"

namespace scenes::menu::icons {
namespace {

using namespace std::string_view_literals;

// In the atlas's cell order: a new drawing goes at the end, here and in atlas.txt.
constexpr std::array kNames{
    "challenges"sv, "exhibition"sv, "single_wicket"sv, "beat_your_best"sv, "mini_game"sv, "practice"sv,
    "store"sv,      "kit"sv,        "no_ads"sv,        "statistics"sv,     "wheel"sv,     "settings"sv,
    "pause"sv,      "sound"sv,      "music"sv,         "commentary"sv,     "language"sv,  "coins"sv,
    "keys"sv,       "adverts"sv,    "back"sv,          "close"sv,          "trophy"sv,    "plane"sv,
    "car"sv,        "star"sv,       "lock"sv,          "plus"sv,
};

// Gives -1 for an unknown name; Has and Sprite both test for that sign.
int IndexOf(std::string_view name) {
    const auto* it = std::find(kNames.begin(), kNames.end(), name);
    return it == kNames.end() ? -1 : static_cast<int>(it - kNames.begin());
}

}  // namespace

std::span<const std::string_view> Names() { return kNames; }

// Rounds up so a part-filled last row still counts: 28 names give (28 + 7) / 8 = 4 rows.
int RowCount() { return (static_cast<int>(kNames.size()) + kColumns - 1) / kColumns; }

bool Has(std::string_view name) { return IndexOf(name) >= 0; }

engine::Sprite Sprite(std::string_view name) {
    const int index = IndexOf(name);
    assert(index >= 0 && "an icon the atlas does not hold");
    // With asserts compiled out, -1 would otherwise give a cell left of the picture.
    const int cell = std::max(index, 0);
    const float w = 1.0f / kColumns, h = 1.0f / static_cast<float>(RowCount());
    // In fractions of the picture: "pause", index 12, is column 4 of row 1, so it starts at 0.5,
    // 0.25 and measures 0.125 by 0.25.
    const engine::Rect part(static_cast<float>(cell % kColumns) * w, static_cast<float>(cell / kColumns) * h, w, h);
    return engine::Sprite::AtlasCell("icon_" + std::string(name), kSmallFile, kLargeFile, part);
}

engine::Image& Place(engine::GameObject& parent, std::string_view name, engine::Vec2 centre, float size,
                     engine::Color tint) {
    engine::UiRect& r = engine::UiFactory::CreateRect(parent, "Icon", centre, engine::Vec2(size));
    engine::Image& image = r.gameObject().AddComponent<engine::Image>();
    image.sprite = Sprite(name);
    image.color = tint;
    image.raycastTarget = false;
    return image;
}

engine::Button& Adorn(engine::Button& button, std::string_view name) {
    engine::GameObject& face = button.gameObject();
    auto* rect = face.GetComponent<engine::UiRect>();
    if (!rect) return button;
    const engine::Vec2 size = rect->sizeDelta();
    // A button 52 high gets an icon of about 32; the cap of 44 takes over from about 71.
    const float icon = std::min(size.y * 0.62f, 44.0f);
    engine::Text* label = nullptr;
    for (engine::Transform* child : face.transform().children())
        if (child->gameObject().name() == "Text") label = child->gameObject().GetComponent<engine::Text>();
    if (!label || label->text.empty()) {
        Place(face, name, engine::Vec2(0), icon);
        return button;
    }
    // The icon sits a margin in from the left edge; the label takes the rest of the face.
    const float margin = std::max(10.0f, (size.y - icon) / 2);
    Place(face, name, engine::Vec2(-size.x / 2 + margin + icon / 2, 0), icon);
    if (auto* text = label->gameObject().GetComponent<engine::UiRect>()) {
        // On a 200 by 52 button the label's box runs from about -52 to 90: 6 clear of the icon, 10
        // from the right edge.
        const float left = -size.x / 2 + margin + icon + 6, right = size.x / 2 - 10;
        text->SetAnchoredPosition(engine::Vec2((left + right) / 2, 0));
        text->SetSizeDelta(engine::Vec2(right - left, text->sizeDelta().y));
    }
    return button;
}

}  // namespace scenes::menu::icons
