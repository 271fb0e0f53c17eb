/*
 * Renders Hindi strings to white textures through SDL2_ttf, whose functions are bound at run time,
 * and keeps them for reuse. Get looks for a kept texture first; on a miss it takes a font from
 * FontFor, which starts the library through Start when needed, then renders, converts and stores
 * the result. EndFrame has to run once per frame, since it ages the entries and drops old ones. A
 * failed start clears available_, after which Get and Width return at once.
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
#include "engine/platform/SharedLibrary.h"

namespace engine {
namespace {

constexpr const char* kFont = "/usr/share/fonts/truetype/lohit-devanagari/Lohit-Devanagari.ttf";
constexpr int64_t kKeepFrames = 300;

// SDL2_ttf (with FreeType and HarfBuzz) loads with the first Hindi text, never in a run that
// shows none.
struct TtfFunctions {
    // decltype only reads the function's type from the header, so these members need no link to
    // the library; they are null until bound.
    decltype(&::TTF_CloseFont) CloseFont = nullptr;
    decltype(&::TTF_Init) Init = nullptr;
    decltype(&::TTF_OpenFont) OpenFont = nullptr;
    decltype(&::TTF_Quit) Quit = nullptr;
    decltype(&::TTF_RenderUTF8_Blended_Wrapped) RenderUTF8_Blended_Wrapped = nullptr;
    decltype(&::TTF_SetFontDirection) SetFontDirection = nullptr;
    decltype(&::TTF_SetFontScriptName) SetFontScriptName = nullptr;
    decltype(&::TTF_SetFontStyle) SetFontStyle = nullptr;
    decltype(&::TTF_SetFontWrappedAlign) SetFontWrappedAlign = nullptr;
    decltype(&::TTF_SizeUTF8) SizeUTF8 = nullptr;
};

SharedLibrary& TtfLibrary() {
    static SharedLibrary library("libSDL2_ttf-2.0.so.0");
    return library;
}

const TtfFunctions& Ttf() {
    static const TtfFunctions functions = [] {
        TtfFunctions t;
        SharedLibrary& library = TtfLibrary();
        library.Bind(t.CloseFont, "TTF_CloseFont");
        library.Bind(t.Init, "TTF_Init");
        library.Bind(t.OpenFont, "TTF_OpenFont");
        library.Bind(t.Quit, "TTF_Quit");
        library.Bind(t.RenderUTF8_Blended_Wrapped, "TTF_RenderUTF8_Blended_Wrapped");
        library.Bind(t.SetFontDirection, "TTF_SetFontDirection");
        library.Bind(t.SetFontScriptName, "TTF_SetFontScriptName");
        library.Bind(t.SetFontStyle, "TTF_SetFontStyle");
        library.Bind(t.SetFontWrappedAlign, "TTF_SetFontWrappedAlign");
        library.Bind(t.SizeUTF8, "TTF_SizeUTF8");
        return t;
    }();
    return functions;
}

}  // namespace

DevanagariTextCache::DevanagariTextCache() {
    if (!std::filesystem::exists(kFont)) {
        log::Warning(std::string("Hindi text cannot be shown: font not found: ") + kFont);
        return;
    }
    available_ = true;
}

bool DevanagariTextCache::Start() {
    if (started_) return true;
    // Binding runs first, so that ok() is asked after the functions have been looked up.
    Ttf();
    if (!TtfLibrary().ok()) {
        log::Warning("Hindi text cannot be shown: " + TtfLibrary().error());
        // Clearing the flag keeps Get and Width from trying, and logging, again in every frame.
        available_ = false;
        return false;
    }
    if (Ttf().Init() != 0) {
        log::Warning(std::string("Hindi text cannot be shown: ") + TTF_GetError());
        available_ = false;
        return false;
    }
    started_ = true;
    return true;
}

DevanagariTextCache::~DevanagariTextCache() {
    entries_.Clear();
    MemoryLedger::Set("Hindi label textures", 0, 0);
    // Fonts have to close before the library quits. If Start never succeeded, fonts_ is empty and
    // neither line calls into SDL2_ttf.
    for (auto& [key, font] : fonts_) Ttf().CloseFont(static_cast<TTF_Font*>(font));
    if (started_) Ttf().Quit();
}

void* DevanagariTextCache::FontFor(int pixelSize, bool bold) {
    const auto key = std::make_pair(pixelSize, bold);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    if (!Start()) return nullptr;
    TTF_Font* font = Ttf().OpenFont(kFont, pixelSize);
    if (font) {
        // Script and direction tell the shaper how to form Devanagari conjuncts and place vowel
        // signs.
        Ttf().SetFontScriptName(font, "Deva");
        Ttf().SetFontDirection(font, TTF_DIRECTION_LTR);
        if (bold) Ttf().SetFontStyle(font, TTF_STYLE_BOLD);  // Lohit has one weight: emboldened
    }
    // A font that failed to open is stored as null, so the same size and weight is not tried
    // again.
    fonts_[key] = font;
    return font;
}

const GlTexture* DevanagariTextCache::Get(const std::string& utf8, int pixelSize, bool bold, int wrapWidth, int align) {
    if (!available_ || utf8.empty() || pixelSize <= 0) return nullptr;
    // The key holds what changes the pixels. Colour is left out because the text is rendered white
    // and tinted when drawn.
    Key key{utf8, pixelSize, bold, wrapWidth, align};
    if (const GlTexture* kept = entries_.Find(key)) return kept;
    auto* font = static_cast<TTF_Font*>(FontFor(pixelSize, bold));
    if (!font) return nullptr;
    // Alignment is state of the font, which labels with different alignments share, so it is set
    // before each render.
    Ttf().SetFontWrappedAlign(font, align < 0   ? TTF_WRAPPED_ALIGN_LEFT
                                    : align > 0 ? TTF_WRAPPED_ALIGN_RIGHT
                                                : TTF_WRAPPED_ALIGN_CENTER);
    const SDL_Color white{255, 255, 255, 255};
    SDL_Surface* rendered =
        Ttf().RenderUTF8_Blended_Wrapped(font, utf8.c_str(), white, static_cast<Uint32>(std::max(0, wrapWidth)));
    if (!rendered) return nullptr;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ABGR8888, 0);  // bytes R,G,B,A
    SDL_FreeSurface(rendered);
    if (!rgba) return nullptr;
    // Surface rows may be padded, with pitch larger than w * 4, while this buffer is tightly
    // packed; hence the copy row by row.
    std::vector<uint8_t> pixels(static_cast<size_t>(rgba->w) * rgba->h * 4);
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(pixels.data() + static_cast<size_t>(y) * rgba->w * 4,
                    static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch,
                    static_cast<size_t>(rgba->w) * 4);
    GlTexture texture(pixels.data(), rgba->w, rgba->h);
    SDL_FreeSurface(rgba);
    // The returned pointer leads into the cache and holds only until the entry is dropped, so
    // callers should ask again each frame.
    const GlTexture& kept = entries_.Insert(std::move(key), std::move(texture), pixels.size());
    MemoryLedger::Set("Hindi label textures", entries_.bytes(), entries_.size());
    return &kept;
}

// Measures without rendering a texture. Empty text and failures give 0, which puts a caret at the
// start of the text.
int DevanagariTextCache::Width(const std::string& utf8, int pixelSize, bool bold) {
    if (!available_ || utf8.empty()) return 0;
    auto* font = static_cast<TTF_Font*>(FontFor(pixelSize, bold));
    int w = 0, h = 0;
    if (!font || Ttf().SizeUTF8(font, utf8.c_str(), &w, &h) != 0) return 0;
    return w;
}

void DevanagariTextCache::EndFrame() {
    entries_.NextRound();
    const size_t before = entries_.size();
    // Entries unused for 300 frames go, which is five seconds at 60 frames a second. The ledger
    // needs an update only if the count fell, as Get already reports insertions.
    entries_.DropUnusedFor(kKeepFrames);
    if (entries_.size() != before) MemoryLedger::Set("Hindi label textures", entries_.bytes(), entries_.size());
}

}  // namespace engine
