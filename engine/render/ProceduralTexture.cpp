/*
 * Fills RGBA pictures pixel by pixel and paints them only when asked for. Repaint just stores the
 * painter and raises the version; Image runs the painter when the painted version differs from it.
 * Forget drops the pixels and keeps the painter.
 */
#include "engine/render/ProceduralTexture.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Clamps before scaling, so 1.2 gives 255, and 0.5 gives 128 because 127.5 rounds up.
uint8_t Byte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

}  // namespace

TextureImage::TextureImage(int w, int h, const Color& fill) : width(w), height(h) {
    rgba.resize(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) Set(x, y, fill);
}

void TextureImage::Set(int x, int y, const Color& c) {
    uint8_t* p = At(x, y);
    p[0] = Byte(c.r);
    p[1] = Byte(c.g);
    p[2] = Byte(c.b);
    p[3] = Byte(c.a);
}

// Mixes colour only and leaves the pixel's own alpha as it was.
void TextureImage::Blend(int x, int y, const Color& c) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    uint8_t* p = At(x, y);
    const float a = std::clamp(c.a, 0.0f, 1.0f);
    p[0] = Byte(p[0] / 255.0f * (1 - a) + c.r * a);
    p[1] = Byte(p[1] / 255.0f * (1 - a) + c.g * a);
    p[2] = Byte(p[2] / 255.0f * (1 - a) + c.b * a);
}

void TextureImage::FillRect(int x0, int y0, int x1, int y1, const Color& c) {
    for (int y = std::max(0, y0); y < std::min(height, y1); ++y)
        for (int x = std::max(0, x0); x < std::min(width, x1); ++x) Blend(x, y, c);
}

void TextureSource::Repaint(std::function<TextureImage()> paint) {
    paint_ = std::move(paint);
    ++version_;
}

void TextureSource::Forget() const {
    image_ = TextureImage();
    // Versions start at 0 and only rise, so -1 never matches and the next Image paints again.
    paintedVersion_ = -1;
}

const TextureImage& TextureSource::Image() const {
    if (paintedVersion_ != version_) {
        image_ = paint_();
        paintedVersion_ = version_;
    }
    return image_;
}

}  // namespace engine
