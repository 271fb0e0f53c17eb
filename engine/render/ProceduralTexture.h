#pragma once
// Pictures made by code rather than loaded: a scene names what to paint, and the GL renderer
// paints it the first time it draws it, so a headless run never spends the time or memory.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/render/Color.h"

namespace engine {

// RGBA, 8 bits a channel, rows from the top.
struct TextureImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;

    TextureImage() = default;
    TextureImage(int w, int h, const Color& fill);
    uint8_t* At(int x, int y) { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
    const uint8_t* At(int x, int y) const { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
    void Set(int x, int y, const Color& c);
    // Blends `c` over the pixel by its alpha, clipped to the picture.
    void Blend(int x, int y, const Color& c);
    void FillRect(int x0, int y0, int x1, int y1, const Color& c);  // [x0, x1) x [y0, y1), blended
};

class TextureSource {
public:
    explicit TextureSource(std::function<TextureImage()> paint, bool repeat = false, bool mipmaps = true)
        : paint_(std::move(paint)), repeat_(repeat), mipmaps_(mipmaps) {}
    // A new picture from now on (a scoreboard's), painted when it is next drawn.
    void Repaint(std::function<TextureImage()> paint);
    // Paints the picture if it is due.
    const TextureImage& Image() const;
    // Lets the painted picture go once a renderer holds its own copy; asked for again, it is
    // painted again.
    void Forget() const;
    bool painted() const { return paintedVersion_ == version_; }
    int version() const { return version_; }  // rises with every Repaint
    bool repeat() const { return repeat_; }   // tiles beyond 0..1 instead of holding its edge
    // Smaller copies for far away; without them a software renderer reads it faster.
    bool mipmaps() const { return mipmaps_; }

private:
    std::function<TextureImage()> paint_;
    bool repeat_;
    bool mipmaps_;
    int version_ = 0;
    mutable int paintedVersion_ = -1;
    mutable TextureImage image_;
};

}  // namespace engine
