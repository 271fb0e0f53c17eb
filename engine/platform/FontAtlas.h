#pragma once
// The interface's fonts rasterised into one atlas on a thread of its own, started before
// the window opens so the two take place side by side. ImGui uses the atlas; the layer that
// takes it keeps it until after its ImGui context.
#include <memory>
#include <thread>
#include <vector>

struct ImFont;
struct ImFontAtlas;

namespace engine {

struct LoadedFont {
    float size;  // pixels
    bool bold;
    ImFont* font;
    bool symbols = false;  // the one face with the symbol sprites' glyphs (arrows, shapes, dingbats)
};

struct FontAtlasDeleter {
    void operator()(ImFontAtlas* atlas) const;
};
using FontAtlasPtr = std::unique_ptr<ImFontAtlas, FontAtlasDeleter>;

struct FontAtlasResult {
    FontAtlasPtr atlas;
    std::vector<LoadedFont> fonts;  // faces in `atlas`
};

// Whether `font` has a glyph of its own for `codepoint` (not its fallback).
bool HasGlyph(const ImFont* font, unsigned int codepoint);

class FontAtlasLoader {
public:
    // Starts rasterising DejaVu Sans (regular and bold) at each of `sizes`, the first being
    // the default font, and the symbols once in bold; ImGui's own font where DejaVu is missing.
    explicit FontAtlasLoader(std::vector<float> sizes);
    ~FontAtlasLoader();
    FontAtlasLoader(const FontAtlasLoader&) = delete;
    FontAtlasLoader& operator=(const FontAtlasLoader&) = delete;

    // Waits for the atlas and hands it over (once).
    FontAtlasResult Take();

private:
    std::thread thread_;
    FontAtlasResult result_;
};

}  // namespace engine
