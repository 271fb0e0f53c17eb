/*
 * Paints the pitch strip, the boundary boards and the big screen into images, pixel by pixel. For
 * the pitch, positions are given in metres and go through PitchPixel; the colour channels hold the
 * look of the strip and the alpha channel holds how readily each spot shows wear. PaintPitch
 * therefore lays the ground colour with zero alpha first, and chalk and wear go on top. The boards
 * and the screen both shrink their text until it fits the width.
 */
#include "scenes/gameplay/GroundPictures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/render/PixelFont.h"
#include "scenes/gameplay/GameplayTuning.h"

namespace scenes::gameplay {
namespace {

using engine::Color;
using engine::TextureImage;

const Color kStrip = Color::Hex(0xcdb98a);
const Color kStripGrass = Color::Hex(0x9aa26a);
const Color kChalk = Color::Hex(0xf6f4ec);
// Metres from the middle line, inside the strip's half-width of 1.525 m.
constexpr float kReturnCreaseX = 1.32f;
constexpr float kLine = 0.05f;

// The painter's own numbers, so painting never draws from the match's random sequence.
struct Dice {
    uint32_t state;
    float Next() {
        // The multiplication wraps at 32 bits, which is part of the generator.
        state = state * 1664525u + 1013904223u;
        // Drops the low 8 bits, the least random ones in this kind of generator. The 24 left fit a
        // float exactly, so the result is at least 0 and below 1.
        return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
    }
};

// Leaves alpha alone and does not clamp, so k should not exceed 1 for bright colours.
Color Scaled(const Color& c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }
Color Mixed(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1};
}

// Paints a chalk line between two points of the strip (metres), `kLine` thick.
void Chalk(TextureImage& image, float x0, float z0, float x1, float z1) {
    // The ends may come in either order. Half a thickness is added on all sides, so a line with no
    // extent in one direction still has its full width.
    const PicturePixel a = PitchPixel(std::min(x0, x1) - kLine / 2, std::min(z0, z1) - kLine / 2);
    const PicturePixel b = PitchPixel(std::max(x0, x1) + kLine / 2, std::max(z0, z1) + kLine / 2);
    // Two pixels at least, so the line holds together seen from the far end.
    image.FillRect(a.x, a.y, std::max(b.x, a.x + 2), std::max(b.y, a.y + 2), kChalk);
}

// Raises the wear of a soft oval (metres), as far as `amount` (0..1).
void Wear(TextureImage& image, float cx, float cz, float rx, float rz, float amount) {
    // Only the oval's bounding box is visited, cut to the image so that ovals may hang over the
    // edge. Both radii must be above zero, as they are divided by below.
    const PicturePixel lo = PitchPixel(cx - rx, cz - rz), hi = PitchPixel(cx + rx, cz + rz);
    for (int y = std::max(0, lo.y); y <= std::min(image.height - 1, hi.y); ++y)
        for (int x = std::max(0, lo.x); x <= std::min(image.width - 1, hi.x); ++x) {
            // The reverse of PitchPixel, taken at the pixel's centre, hence the half.
            const float mx = (static_cast<float>(x) + 0.5f) / image.width * kPitchWidth - kPitchWidth / 2;
            const float mz = (static_cast<float>(y) + 0.5f) / image.height * kPitchLength - kPitchLength / 2;
            const float d = std::hypot((mx - cx) / rx, (mz - cz) / rz);
            if (d >= 1) continue;
            uint8_t& a = image.At(x, y)[3];
            // Fades from the full amount in the middle to nothing at the rim: 0.8 at half the
            // radius gives 255 x 0.8 x 0.75 = 153. Taking the larger value keeps overlapping ovals
            // from adding up. An amount above 1 would overflow the byte.
            a = static_cast<uint8_t>(std::max<float>(a, 255 * amount * (1 - d * d)));
        }
}

}  // namespace

// x = -1.525 gives column 0 and z = -11, the batsman's end, gives row 0. The opposite edges give
// one past the last pixel. Points off the strip are not clamped, and rounding down keeps them off
// the image: a plain cast would turn -0.3 into 0.
PicturePixel PitchPixel(float x, float z) {
    return {static_cast<int>(std::floor((x / kPitchWidth + 0.5f) * kPitchPictureWidth)),
            static_cast<int>(std::floor((z / kPitchLength + 0.5f) * kPitchPictureHeight))};
}

TextureImage PaintPitch() {
    TextureImage image(kPitchPictureWidth, kPitchPictureHeight, kStrip);
    // A fixed seed, so the strip looks the same each time it is painted.
    Dice dice{11};
    for (int y = 0; y < image.height; ++y) {
        // Rolled bands along the strip, a little grass towards its edges, and grain.
        const float band = 0.97f + 0.03f * std::sin(static_cast<float>(y) * 0.05f);
        for (int x = 0; x < image.width; ++x) {
            // 0 along the middle and 1 at both sides. Grass begins at 0.7 and reaches a 0.6 mix at
            // the very edge; at 0.85 it is 0.3.
            const float edge = std::abs(static_cast<float>(x) / (image.width - 1) * 2 - 1);
            const float grass = std::clamp((edge - 0.7f) / 0.3f, 0.0f, 1.0f) * 0.6f;
            Color c = Mixed(kStrip, kStripGrass, grass);
            // Both factors stay at or below 1, so the strip is only darkened and no channel runs
            // over.
            c = Scaled(c, band * (0.93f + 0.07f * dice.Next()));
            image.Set(x, y, c.WithAlpha(0));
        }
    }
    // Adding a multiple of end moves away from the pitch's centre and subtracting one moves
    // towards it, so the same offsets serve both ends.
    for (float end : {-1.0f, 1.0f}) {
        const float stumps = end * kHalfPitch;
        const float popping = end * (kHalfPitch - kPoppingCrease);
        Chalk(image, -kReturnCreaseX, stumps, kReturnCreaseX, stumps);
        Chalk(image, -kPitchWidth, popping, kPitchWidth, popping);
        // From 1 m behind the stumps to the popping crease. The back end, at 11.06 m, is just past
        // the strip's 11 m, so the line reaches the picture's edge.
        for (float side : {-1.0f, 1.0f})
            Chalk(image, side * kReturnCreaseX, stumps + end * 1.0f, side * kReturnCreaseX, popping);
        // Where the bowler's front foot lands, the batsman takes guard and the follow-through runs.
        Wear(image, 0.25f, popping - end * 0.35f, 0.35f, 0.6f, 1.0f);
        Wear(image, -0.05f, popping + end * 0.15f, 0.3f, 0.35f, 0.8f);
        // Two long ovals either side of the middle, from 1 m to 5 m in front of the crease.
        for (float side : {-1.0f, 1.0f}) Wear(image, side * 0.95f, popping - end * 3.0f, 0.3f, 2.0f, 0.7f);
        // Small scuffs of uneven strength, 0.2 to 2 m in front of the crease, break up the smooth
        // ovals.
        for (int i = 0; i < 14; ++i)
            Wear(image, (dice.Next() - 0.5f) * 1.4f, popping - end * (0.2f + dice.Next() * 1.8f), 0.12f, 0.18f,
                 0.5f + 0.5f * dice.Next());
    }
    // The length the bowlers hit, short of the batsman.
    Wear(image, 0.1f, -kHalfPitch + 6.0f, 0.7f, 2.2f, 0.55f);
    // Ball marks between z = -6.56 and -1.56. Their 0.6 is just above the 0.55 of the oval under
    // them, so they stand out mostly towards its rim.
    for (int i = 0; i < 30; ++i)
        Wear(image, (dice.Next() - 0.5f) * 1.0f, -kHalfPitch + 3.5f + dice.Next() * 5.0f, 0.1f, 0.1f, 0.6f);
    return image;
}

std::vector<std::string> BoardBrands() {
    return {"FIVE OVERS", "BEAT YOUR BEST", "SINGLE WICKET", "CHALLENGES",
            "MINI GAME",  "PRACTICE",       "SPIN WHEEL",    "FREE BAT"};
}

// Lays the panels side by side in list order, each painted wholly within its own slice of the
// image.
TextureImage PaintBoards(const std::vector<std::string>& brands) {
    const Color grounds[] = {Color::Hex(0x1b3f8f), Color::Hex(0xf3c623), Color::Hex(0xc2262e),
                             Color::Hex(0x1f8a4c), Color::Hex(0x14213d), Color::Hex(0xe86a1c)};
    // Paired with the grounds by index, so the two arrays must stay the same length.
    const Color inks[] = {Color::Hex(0xffffff), Color::Hex(0x14213d), Color::Hex(0xffffff),
                          Color::Hex(0xffffff), Color::Hex(0xf3c623), Color::Hex(0xffffff)};
    // An empty list still gives one black panel, not an image of no width.
    const int count = std::max<int>(1, static_cast<int>(brands.size()));
    TextureImage image(kBoardPanelWidth * count, kBoardPictureHeight, Color(0, 0, 0, 1));
    for (int i = 0; i < static_cast<int>(brands.size()); ++i) {
        const int x0 = i * kBoardPanelWidth;
        // The colours start again after six, so the seventh board looks like the first.
        const size_t look = static_cast<size_t>(i) % std::size(grounds);
        image.FillRect(x0, 0, x0 + kBoardPanelWidth, kBoardPictureHeight, grounds[look]);
        image.FillRect(x0, 0, x0 + 2, kBoardPictureHeight, Color(0, 0, 0, 0.6f));  // the seam between boards
        // Tries sizes 3, 2 and 1, leaving 6 pixels free on each side. It stops at 1 even if the
        // text is still too wide.
        int scale = 3;
        while (scale > 1 && engine::PixelTextWidth(brands[static_cast<size_t>(i)], scale) > kBoardPanelWidth - 12)
            --scale;
        const int w = engine::PixelTextWidth(brands[static_cast<size_t>(i)], scale);
        const int h = engine::kPixelGlyphHeight * scale;
        engine::PaintPixelText(image, brands[static_cast<size_t>(i)], x0 + (kBoardPanelWidth - w) / 2,
                               (kBoardPictureHeight - h) / 2, scale, inks[look]);
    }
    return image;
}

TextureImage PaintBigScreen(const std::vector<std::string>& lines) {
    TextureImage image(kScreenPictureWidth, kScreenPictureHeight, Color::Hex(0x0c1424));
    image.FillRect(0, 0, kScreenPictureWidth, 3, Color::Hex(0xf3c623));
    int y = 10;
    for (size_t i = 0; i < lines.size(); ++i) {
        // The first line is the headline, larger and white.
        int scale = i == 0 ? 5 : 3;
        while (scale > 1 && engine::PixelTextWidth(lines[i], scale) > kScreenPictureWidth - 8) --scale;
        const int w = engine::PixelTextWidth(lines[i], scale);
        engine::PaintPixelText(image, lines[i], (kScreenPictureWidth - w) / 2, y, scale,
                               i == 0 ? Color::Hex(0xffffff) : Color::Hex(0xf3c623));
        // Uses the size after shrinking, so the 8 pixel gap holds under a headline that had to be
        // made smaller.
        y += engine::kPixelGlyphHeight * scale + 8;
    }
    return image;
}

}  // namespace scenes::gameplay
