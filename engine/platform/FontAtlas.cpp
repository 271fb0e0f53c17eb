#include "engine/platform/FontAtlas.h"

#include <imgui.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr const char* kRegular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// Text: Latin with Latin-1, general punctuation and currency signs.
const ImWchar kTextRanges[] = {0x0020, 0x00FF, 0x2000, 0x206F, 0x20A0, 0x20CF, 0};
// Big sizes are for scores and headings: ASCII and a few signs keep the atlas small.
const ImWchar kLargeRanges[] = {0x0020, 0x007E, 0x00B7, 0x00B7, 0x2010, 0x2027, 0x20B9, 0x20B9, 0};
constexpr float kLargeFont = 50;
// The interface's symbol sprites (arrows, shapes, signs and dingbats) come from one bold face
// at this size, scaled to each sprite: hundreds of glyphs at every size would fill the atlas.
const ImWchar kSymbolRanges[] = {0x2190, 0x21FF, 0x25A0, 0x25FF, 0x2600, 0x26FF, 0x2700, 0x27BF, 0};
constexpr float kSymbolFont = 48;
// Sub-pixel oversampling sharpens small text; big glyphs do not need it.
constexpr float kOversampleBelow = 32;

FontAtlasResult Build(const std::vector<float>& sizes) {
    FontAtlasResult out;
    out.atlas.reset(new ImFontAtlas());
    const bool haveRegular = std::filesystem::exists(kRegular);
    const bool haveBold = std::filesystem::exists(kBold);
    if (!haveRegular) log::Warning(std::string("Font not found, using ImGui's built-in font: ") + kRegular);
    for (float size : sizes.empty() ? std::vector<float>{18} : sizes) {
        ImFontConfig config;
        config.OversampleH = size < kOversampleBelow ? 2 : 1;
        config.OversampleV = 1;
        const bool large = size > kLargeFont;
        if (haveRegular) {
            out.fonts.push_back(
                {size, false,
                 out.atlas->AddFontFromFileTTF(kRegular, size, &config, large ? kLargeRanges : kTextRanges)});
        } else {
            config.SizePixels = size;
            out.fonts.push_back({size, false, out.atlas->AddFontDefault(&config)});
        }
        if (haveBold)
            out.fonts.push_back(
                {size, true, out.atlas->AddFontFromFileTTF(kBold, size, &config, large ? kLargeRanges : kTextRanges)});
    }
    if (haveBold) {
        ImFontConfig config;
        config.OversampleH = 1;
        out.fonts.push_back(
            {kSymbolFont, true, out.atlas->AddFontFromFileTTF(kBold, kSymbolFont, &config, kSymbolRanges), true});
    }
    // What the GL backend uploads: rasterised and converted here, off the window's thread.
    unsigned char* pixels = nullptr;
    int width = 0, height = 0;
    out.atlas->GetTexDataAsRGBA32(&pixels, &width, &height);
    return out;
}

}  // namespace

bool HasGlyph(const ImFont* font, unsigned int codepoint) {
    return font && const_cast<ImFont*>(font)->FindGlyphNoFallback(static_cast<ImWchar>(codepoint)) != nullptr;
}

FontAtlasLoader::FontAtlasLoader(std::vector<float> sizes)
    : thread_([this, sizes = std::move(sizes)] { result_ = Build(sizes); }) {}

FontAtlasLoader::~FontAtlasLoader() {
    if (thread_.joinable()) thread_.join();
}

void FontAtlasDeleter::operator()(ImFontAtlas* atlas) const { delete atlas; }

FontAtlasResult FontAtlasLoader::Take() {
    if (thread_.joinable()) thread_.join();
    return std::move(result_);
}

}  // namespace engine
