#pragma once
// A picture for an Image, as data: a shape the drawer generates (rounded
// rectangle, circle, ring, a glyph of text) or an image file under assets/ui/.
// A sprite whose file is missing draws as the image's plain colour.
#include <string>

#include "engine/core/Math.h"

namespace engine {

enum class SpriteShape { None, Rect, RoundedRect, Circle, Ring, Glyph, File };

struct Sprite {
    std::string name;           // empty: no sprite (the image is a plain coloured rectangle)
    SpriteShape shape = SpriteShape::None;
    float cornerRadius = 0;     // RoundedRect, canvas units
    float thickness = 0;        // Ring: width of the band, canvas units
    std::string glyph;          // Glyph: UTF-8 text drawn to fill the rectangle
    std::string file;           // File: path relative to assets/ui/
    Vec2 nativeSize{0};         // natural size in canvas units (0: none)

    bool empty() const { return name.empty() && shape == SpriteShape::None; }

    static Sprite Box(std::string name);
    static Sprite RoundedRect(std::string name, float cornerRadius);
    static Sprite Circle(std::string name);
    static Sprite Ring(std::string name, float thickness);
    static Sprite Glyph(std::string name, std::string utf8);
    static Sprite File(std::string name, std::string relativePath, Vec2 nativeSize = Vec2(0));

    // Absolute path of a File sprite's image, or empty when there is no such file.
    std::string ResolvedPath() const;

    friend bool operator==(const Sprite&, const Sprite&) = default;
};

}  // namespace engine
