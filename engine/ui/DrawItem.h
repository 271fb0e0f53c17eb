#pragma once
// One graphic to draw this frame, with everything resolved for the drawer.
// Window pixels: origin top-left, y down.
#include <array>

#include "engine/core/Math.h"
#include "engine/render/Color.h"
#include "engine/ui/Rect.h"

namespace engine {

class Graphic;

struct DrawItem {
    const Graphic* graphic = nullptr;  // an Image or a Text: see graphic->kind()
    // Corners in window pixels: top-left, top-right, bottom-right, bottom-left.
    std::array<Vec2, 4> corners{};
    Rect windowRect;               // axis-aligned bounds of the corners, window pixels (y = top edge)
    float rotationDegrees = 0;     // counter-clockwise as seen on screen
    float pixelScale = 1;          // canvas units -> pixels here (font sizes, radii, outlines)
    Color color;                   // the graphic's colour x selection tint x canvas-group alpha
    bool clipped = false;          // draw only inside clipWindowRect
    Rect clipWindowRect;           // window pixels (y = top edge)
    int depth = 0;                 // levels below the root canvas
    int sortingOrder = 0;
};

}  // namespace engine
