/*
 * Renders Devanagari text with SDL_ttf into white textures and keeps them by text, size, weight,
 * wrap width and alignment. Get returns a kept texture or makes one with a font from FontFor, and
 * Width measures with the same fonts. EndFrame, called once per frame, ages the entries and drops
 * those long unused. Nothing is rendered unless the constructor found the font and started
 * SDL_ttf.
 */
#include "engine/ui/draw/DevanagariTextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/MemoryLedger.h"

namespace engine {
namespace {

constexpr const char* kFont = "/usr/share/fonts/truetype/lohit-devanagari/Lohit-Devanagari.ttf";
// About 5 seconds at 60 frames per second.
constexpr int64_t kKeepFrames = 300;

}  // namespace

DevanagariTextCache::DevanagariTextCache() {
    if (!std::filesystem::exists(kFont)) {
        log::Warning(std::string("Hindi text cannot be shown: font not found: ") + kFont);
        return;
    }
    if (TTF_Init() != 0) {
        log::Warning(std::string("Hindi text cannot be shown: ") + TTF_GetError());
        return;
    }
    available_ = true;
}

DevanagariTextCache::~DevanagariTextCache() {
    entries_.Clear();
    MemoryLedger::Set("Hindi label textures", 0, 0);
    // The fonts have to be closed before TTF_Quit, which is called only if TTF_Init succeeded.
    for (auto& [key, font] : fonts_) TTF_CloseFont(static_cast<TTF_Font*>(font));
    if (available_) TTF_Quit();
}

void* DevanagariTextCache::FontFor(int pixelSize, bool bold) {
    const auto key = std::make_pair(pixelSize, bold);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    TTF_Font* font = TTF_OpenFont(kFont, pixelSize);
    if (font) {
        // Shaping needs the script to join conjuncts and put vowel signs in their places.
        TTF_SetFontScriptName(font, "Deva");
        TTF_SetFontDirection(font, TTF_DIRECTION_LTR);
        if (bold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);  // Lohit has one weight: emboldened
    }
    // A failed open is stored as null too, so it is not tried again for every text.
    fonts_[key] = font;
    return font;
}

// The returned texture belongs to the cache and may go in a later EndFrame, so callers should ask
// again each frame. Null means there is nothing to draw.
const GlTexture* DevanagariTextCache::Get(const std::string& utf8, int pixelSize, bool bold, int wrapWidth, int align) {
    if (!available_ || utf8.empty() || pixelSize <= 0) return nullptr;
    Key key{utf8, pixelSize, bold, wrapWidth, align};
    if (const GlTexture* kept = entries_.Find(key)) return kept;
    auto* font = static_cast<TTF_Font*>(FontFor(pixelSize, bold));
    if (!font) return nullptr;
    // Alignment is a setting of the shared font, so it is set before every rendering.
    TTF_SetFontWrappedAlign(font, align < 0   ? TTF_WRAPPED_ALIGN_LEFT
                                  : align > 0 ? TTF_WRAPPED_ALIGN_RIGHT
                                              : TTF_WRAPPED_ALIGN_CENTER);
    const SDL_Color white{255, 255, 255, 255};
    // A wrap width of 0 breaks only at newlines.
    SDL_Surface* rendered =
        TTF_RenderUTF8_Blended_Wrapped(font, utf8.c_str(), white, static_cast<Uint32>(std::max(0, wrapWidth)));
    if (!rendered) return nullptr;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ABGR8888, 0);  // bytes R,G,B,A
    SDL_FreeSurface(rendered);
    if (!rgba) return nullptr;
    std::vector<uint8_t> pixels(static_cast<size_t>(rgba->w) * rgba->h * 4);
    // Copied row by row because the surface's pitch may exceed its width times 4, while the
    // texture data is tightly packed.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(pixels.data() + static_cast<size_t>(y) * rgba->w * 4,
                    static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch,
                    static_cast<size_t>(rgba->w) * 4);
    GlTexture texture(pixels.data(), rgba->w, rgba->h);
    SDL_FreeSurface(rgba);
    // The key is moved away here, after its last use. The size counted is width times height times
    // 4: 16000 bytes for 100 by 40.
    const GlTexture& kept = entries_.Insert(std::move(key), std::move(texture), pixels.size());
    MemoryLedger::Set("Hindi label textures", entries_.bytes(), entries_.size());
    return &kept;
}

// Width as a single line, without wrapping; 0 when it cannot be measured.
int DevanagariTextCache::Width(const std::string& utf8, int pixelSize, bool bold) {
    if (!available_ || utf8.empty()) return 0;
    auto* font = static_cast<TTF_Font*>(FontFor(pixelSize, bold));
    int w = 0, h = 0;
    if (!font || TTF_SizeUTF8(font, utf8.c_str(), &w, &h) != 0) return 0;
    return w;
}

void DevanagariTextCache::EndFrame() {
    entries_.NextRound();
    const size_t before = entries_.size();
    entries_.DropUnusedFor(kKeepFrames);
    if (entries_.size() != before) MemoryLedger::Set("Hindi label textures", entries_.bytes(), entries_.size());
}

}  // namespace engine
