#pragma once
// The ground's pictures, painted by code the first time the renderer shows them: the strip
// with its creases and the wear an innings leaves, the outfield's mowing stripes, the boards'
// panels with the game's own names, and the big screen.
#include <string>
#include <vector>

#include "engine/render/ProceduralTexture.h"

namespace scenes::gameplay {

// The strip from the batsman's end (first rows) to the bowler's, across its width: the
// creases at both ends in white; the alpha is where it wears (footmarks, the length).
inline constexpr int kPitchPictureWidth = 128;
inline constexpr int kPitchPictureHeight = 512;
engine::TextureImage PaintPitch();
// The pitch picture's pixel for a point on the strip (metres from its centre; z towards the bowler).
struct PicturePixel {
    int x, y;
};
PicturePixel PitchPixel(float x, float z);

// The names on the boards round the field: the game's modes and items.
std::vector<std::string> BoardBrands();
// Panels side by side, one a brand, each in its own colours; `panelWidth` pixels apiece.
inline constexpr int kBoardPanelWidth = 256;
inline constexpr int kBoardPictureHeight = 32;
engine::TextureImage PaintBoards(const std::vector<std::string>& brands);

// The big screen: its lines of text, centred, the first one big.
inline constexpr int kScreenPictureWidth = 256;
inline constexpr int kScreenPictureHeight = 128;
engine::TextureImage PaintBigScreen(const std::vector<std::string>& lines);

}  // namespace scenes::gameplay
