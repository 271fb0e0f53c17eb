#pragma once
// Small builders for the persistent canvas's screens: anchored rectangles, filled
// shapes and labels in the game's theme.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Theme.h"
#include "engine/ui/UiRect.h"

namespace scenes::menu {

inline constexpr float kCaptionFontSize = 15;

// A rectangle of `size` whose pivot sits `position` away from its single anchor point.
engine::UiRect& Anchored(engine::GameObject& parent, const std::string& name, engine::Vec2 anchor, engine::Vec2 pivot,
                         engine::Vec2 position, engine::Vec2 size);
engine::UiRect& FullScreen(engine::GameObject& parent, const std::string& name);
engine::Image& Fill(engine::GameObject& object, engine::Sprite sprite, engine::Color color);
engine::Image& Disc(engine::GameObject& parent, const std::string& name, engine::Vec2 centre, float size,
                    engine::Color color);
engine::Image& Ring(engine::GameObject& parent, const std::string& name, engine::Vec2 centre, float size,
                    float thickness, engine::Color color);
// One line that shrinks to fit its rectangle.
engine::Text& Label(engine::GameObject& parent, const std::string& name, const std::string& text, engine::Vec2 centre,
                    engine::Vec2 size, float fontSize, engine::Color color = engine::theme::kText, bool bold = false);
// Small muted capitals over a value.
engine::Text& Caption(engine::GameObject& parent, const std::string& name, const std::string& text, engine::Vec2 centre,
                      float width);
// A themed button with one line of text, centred at `centre` of its parent.
engine::Button& TextButton(engine::GameObject& parent, const std::string& name, const std::string& text,
                           engine::Vec2 centre, engine::Vec2 size, engine::Color color = engine::theme::kButton);

}  // namespace scenes::menu
