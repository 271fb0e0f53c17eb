#pragma once
// Hindi labels, shaped by HarfBuzz through SDL2_ttf with the Lohit Devanagari font
// and kept as GL textures, one per distinct (text, size, weight, wrap, alignment).
// ImGui cannot shape Devanagari, so these labels are drawn as pictures. Textures
// unused for a few seconds of frames are let go, and past a byte budget the least
// recently drawn go first.
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "engine/core/BoundedCache.h"
#include "engine/ui/draw/GlTexture.h"

namespace engine {

class DevanagariTextCache {
public:
    DevanagariTextCache();
    ~DevanagariTextCache();
    DevanagariTextCache(const DevanagariTextCache&) = delete;
    DevanagariTextCache& operator=(const DevanagariTextCache&) = delete;

    bool available() const { return available_; }

    // The label rendered white (tint it when drawing); null when it cannot be
    // shaped. `align` is -1 left, 0 centre, +1 right for wrapped lines.
    const GlTexture* Get(const std::string& utf8, int pixelSize, bool bold, int wrapWidth, int align);
    // Pixel width of a prefix of a label on one line (for the text caret).
    int Width(const std::string& utf8, int pixelSize, bool bold);

    // Call once a frame: drops textures that have not been used for a while.
    void EndFrame();
    size_t size() const { return entries_.size(); }
    size_t bytes() const { return entries_.bytes(); }

    static constexpr size_t kBudgetBytes = 8u << 20;

private:
    void* FontFor(int pixelSize, bool bold);  // TTF_Font*
    bool Start();                             // loads SDL2_ttf and starts it, the first time

    using Key = std::tuple<std::string, int, bool, int, int>;
    BoundedCache<Key, GlTexture> entries_{kBudgetBytes};  // a round is a frame
    std::map<std::pair<int, bool>, void*> fonts_;
    bool available_ = false;
    bool started_ = false;
};

}  // namespace engine
