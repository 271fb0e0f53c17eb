#include "engine/platform/FontAtlas.h"

#include <imgui.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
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

// A font file read once and shared by every size made from it (ImGui would read it again for
// each size and keep every copy until the atlas goes).
std::vector<char> ReadFile(const char* path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

ImFont* AddFace(ImFontAtlas& atlas, std::vector<char>& data, float size, ImFontConfig config, const ImWchar* ranges) {
    config.FontDataOwnedByAtlas = false;
    return atlas.AddFontFromMemoryTTF(data.data(), static_cast<int>(data.size()), size, &config, ranges);
}

FontAtlasResult Build(const std::vector<float>& sizes) {
    FontAtlasResult out;
    out.atlas.reset(new ImFontAtlas());
    std::vector<char> regular = ReadFile(kRegular);
    std::vector<char> boldFace = ReadFile(kBold);
    const bool haveRegular = !regular.empty();
    const bool haveBold = !boldFace.empty();
    if (!haveRegular) log::Warning(std::string("Font not found, using ImGui's built-in font: ") + kRegular);
    for (float size : sizes.empty() ? std::vector<float>{18} : sizes) {
        ImFontConfig config;
        config.OversampleH = size < kOversampleBelow ? 2 : 1;
        config.OversampleV = 1;
        const bool large = size > kLargeFont;
        if (haveRegular) {
            out.fonts.push_back(
                {size, false, AddFace(*out.atlas, regular, size, config, large ? kLargeRanges : kTextRanges)});
        } else {
            config.SizePixels = size;
            out.fonts.push_back({size, false, out.atlas->AddFontDefault(&config)});
        }
        if (haveBold)
            out.fonts.push_back(
                {size, true, AddFace(*out.atlas, boldFace, size, config, large ? kLargeRanges : kTextRanges)});
    }
    if (haveBold) {
        ImFontConfig config;
        config.OversampleH = 1;
        out.fonts.push_back(
            {kSymbolFont, true, AddFace(*out.atlas, boldFace, kSymbolFont, config, kSymbolRanges), true});
    }
    // Rasterised here, off the window's thread, as one byte a pixel: the layer uploads it as
    // coverage, a quarter of the white-with-alpha picture ImGui would make of it.
    unsigned char* pixels = nullptr;
    int width = 0, height = 0;
    out.atlas->GetTexDataAsAlpha8(&pixels, &width, &height);
    // The glyphs are built: the font files and their settings are no longer needed.
    out.atlas->ClearInputData();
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
