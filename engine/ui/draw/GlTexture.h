#pragma once
// A GL texture holding an RGBA picture, for ImGui to draw (interface sprites, shaped text).
#include <cstdint>

namespace engine {

class GlTexture {
public:
    GlTexture() = default;
    // Rows from the top down, 4 bytes a pixel.
    GlTexture(const uint8_t* rgba, int width, int height);
    ~GlTexture();
    GlTexture(GlTexture&& other) noexcept;
    GlTexture& operator=(GlTexture&& other) noexcept;
    GlTexture(const GlTexture&) = delete;
    GlTexture& operator=(const GlTexture&) = delete;

    bool valid() const { return id_ != 0; }
    void* imguiId() const { return reinterpret_cast<void*>(static_cast<uintptr_t>(id_)); }
    int width() const { return width_; }
    int height() const { return height_; }

private:
    unsigned int id_ = 0;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace engine
