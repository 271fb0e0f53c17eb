#pragma once
// A picture for an Image, as data: a shape the drawer generates (rounded
// rectangle, circle, ring, a glyph of text) or an image file under assets/ui/.
// A sprite whose file is missing draws as the image's plain colour.
#include <string>

#include "engine/core/Math.h"
#include "engine/ui/Rect.h"

namespace engine {

enum class SpriteShape { None, Rect, RoundedRect, Circle, Ring, Glyph, File };

struct Sprite {
    std::string name;  // empty: no sprite (the image is a plain coloured rectangle)
    SpriteShape shape = SpriteShape::None;
    float cornerRadius = 0;  // RoundedRect, canvas units
    float thickness = 0;     // Ring: width of the band, canvas units
    std::string glyph;       // Glyph: UTF-8 text drawn to fill the rectangle
    std::string file;        // File: path relative to assets/ui/
    Vec2 nativeSize{0};      // natural size in canvas units (0: none)
    // File: the part of the picture drawn, as fractions of it (x right, y down from the top
    // left), so one atlas picture holds many sprites.
    Rect part{0, 0, 1, 1};
    // File: the same picture at twice the resolution, drawn instead wherever the sprite covers
    // more pixels than `file` has (large windows, high DPI). Empty: `file` everywhere.
    std::string largeFile;

    bool empty() const { return name.empty() && shape == SpriteShape::None; }

    static Sprite Box(std::string name);
    static Sprite RoundedRect(std::string name, float cornerRadius);
    static Sprite Circle(std::string name);
    static Sprite Ring(std::string name, float thickness);
    static Sprite Glyph(std::string name, std::string utf8);
    static Sprite File(std::string name, std::string relativePath, Vec2 nativeSize = Vec2(0));
    // A cell of an atlas picture kept at two resolutions.
    static Sprite AtlasCell(std::string name, std::string relativePath, std::string largePath, Rect part);

    // Absolute path of a File sprite's image, or empty when there is no such file.
    std::string ResolvedPath() const;
    std::string ResolvedLargePath() const;
    // Whether the large picture should be drawn: the sprite is drawn `drawnPixels` wide and
    // `file` is `fileWidth` pixels wide, so its part would be stretched.
    bool WantsLarge(float drawnPixels, int fileWidth) const {
        return !largeFile.empty() && drawnPixels > part.width * static_cast<float>(fileWidth) * 1.05f;
    }

    friend bool operator==(const Sprite&, const Sprite&) = default;
};

}  // namespace engine
