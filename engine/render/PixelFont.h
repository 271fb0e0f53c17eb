#pragma once
// Block letters for pictures painted by code (boards, a scoreboard): capitals, digits and a
// little punctuation on a 5 x 7 grid, each cell `scale` pixels square.
#include <string_view>

#include "engine/render/ProceduralTexture.h"

namespace engine {

inline constexpr int kPixelGlyphWidth = 5;
inline constexpr int kPixelGlyphHeight = 7;

// Pixels `text` takes across at `scale` (a cell between letters).
int PixelTextWidth(std::string_view text, int scale);
// Paints `text` with its top-left at (x, y); lower case is drawn as capitals, unknown
// characters as blanks.
void PaintPixelText(TextureImage& image, std::string_view text, int x, int y, int scale, const Color& color);

}  // namespace engine
