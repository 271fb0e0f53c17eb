#pragma once
// The interface's icon set: the game's own drawings (assets/ui/icons/*.svg), rasterised by
// tools/icons.sh into one atlas picture at two resolutions. An icon is named by its drawing's
// file name; the names here are in the atlas's cell order (assets/ui/icons/atlas.txt).
#include <span>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

namespace scenes::menu::icons {

inline constexpr int kColumns = 8;     // cells to a row of the atlas
inline constexpr int kSmallCell = 64;  // pixels a cell has in the small picture
inline constexpr const char* kSmallFile = "icons-64.png";
inline constexpr const char* kLargeFile = "icons-128.png";

std::span<const std::string_view> Names();
int RowCount();
bool Has(std::string_view name);
// The icon's cell of the atlas; an unknown name is a mistake in the menus (asserted), and
// draws the first cell in a release build.
engine::Sprite Sprite(std::string_view name);
// An icon `size` canvas units square centred at `centre` of `parent`, white (the drawing's
// own colours) unless tinted; it never takes clicks, so the button under it does.
engine::Image& Place(engine::GameObject& parent, std::string_view name, engine::Vec2 centre, float size,
                     engine::Color tint = engine::Color::Hex(0xffffff));

// Puts the icon on a button made by TextButton: at its left with the label moved beside it,
// or alone in the middle when the label is empty. Returns the button.
engine::Button& Adorn(engine::Button& button, std::string_view name);

}  // namespace scenes::menu::icons
