// The interface's fonts: every text face can write the game's texts, and the symbol
// sprites' glyphs come from the one symbol face.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/platform/FontAtlas.h"
#include "engine/ui/draw/CanvasDrawer.h"

namespace {

// Loads the atlas at the sizes the canvas drawer asks for, then checks each face by its role. The
// symbol face needs only the sprites' glyphs and must be bold; a text face needs the letters,
// digits and rupee sign and must lack the triangle.
TEST(FontAtlas, TextFacesHaveTheirLettersAndTheSymbolFaceHasTheSprites) {
    // The test depends on a system font, so a machine without it skips instead of failing.
    if (!std::filesystem::exists("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"))
        GTEST_SKIP() << "DejaVu is not installed";
    engine::FontAtlasLoader loader(engine::CanvasDrawer::FontSizes());
    engine::FontAtlasResult fonts = loader.Take();
    ASSERT_NE(fonts.atlas, nullptr);
    int symbolFaces = 0;
    for (const engine::LoadedFont& f : fonts.fonts) {
        ASSERT_NE(f.font, nullptr);
        const std::string which = std::to_string(f.size) + (f.bold ? " bold" : "") + (f.symbols ? " symbols" : "");
        if (f.symbols) {
            ++symbolFaces;
            EXPECT_TRUE(f.bold) << which;
            for (unsigned int c : {0x25B2 /* ▲ */, 0x2713 /* ✓ */}) EXPECT_TRUE(engine::HasGlyph(f.font, c)) << which;
            continue;
        }
        for (unsigned int c : {'A', 'z', '0', '9', '/', ':', ' '})
            EXPECT_TRUE(engine::HasGlyph(f.font, c)) << which << " '" << static_cast<char>(c) << "'";
        EXPECT_TRUE(engine::HasGlyph(f.font, 0x20B9 /* ₹ */)) << which;
        EXPECT_FALSE(engine::HasGlyph(f.font, 0x25B2)) << which << " leaves the symbols to the symbol face";
        // Only faces up to size 48 have to carry accented letters; larger ones are not checked for
        // them.
        if (f.size <= 48) EXPECT_TRUE(engine::HasGlyph(f.font, 0x00E9 /* é */)) << which;
    }
    EXPECT_EQ(symbolFaces, 1);
}

}  // namespace
