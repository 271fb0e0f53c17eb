// Pictures painted by code: painted only when a renderer asks (never headless), again after a
// repaint, and what the engine's own painters put in them.
#include <gtest/gtest.h>

#include "engine/render/CloudPicture.h"
#include "engine/render/PixelFont.h"
#include "engine/render/ProceduralTexture.h"

namespace {

using engine::Color;
using engine::TextureImage;

// Follows the paint count through a source's life. Making it leaves the count at 0, two calls of
// Image() bring it to 1, Repaint only swaps the painter and raises the version, and the next
// Image() makes it 2.
TEST(TextureSource, PaintsOnlyWhenAskedAndOnceAVersion) {
    int paints = 0;
    engine::TextureSource source([&] {
        ++paints;
        return TextureImage(2, 2, Color(1, 0, 0));
    });
    EXPECT_FALSE(source.painted());
    EXPECT_EQ(paints, 0) << "made without painting";
    EXPECT_EQ(source.Image().width, 2);
    source.Image();
    EXPECT_EQ(paints, 1);
    const int version = source.version();
    source.Repaint([&] {
        ++paints;
        return TextureImage(4, 1, Color(0, 1, 0));
    });
    EXPECT_GT(source.version(), version);
    EXPECT_FALSE(source.painted());
    EXPECT_EQ(paints, 1) << "a repaint waits for the next draw";
    EXPECT_EQ(source.Image().width, 4);
    EXPECT_EQ(source.Image().At(3, 0)[1], 255);
    EXPECT_EQ(paints, 2);
    // Forget drops the pixels but keeps the painter, so the next Image() runs the second painter
    // again and is 4 wide, not 2.
    source.Forget();
    EXPECT_FALSE(source.painted());
    EXPECT_EQ(source.Image().width, 4) << "painted again when asked for after it was let go";
    EXPECT_EQ(paints, 3);
}

// The first rectangle starts left of the picture and runs past its far edges, so only the part
// inside may be written; row 1 above it stays black. Half-opaque white over black gives 0.5 * 255,
// rounded to 128.
TEST(TextureImage, BlendedRectanglesAreClippedAndKeepTheAlpha) {
    TextureImage image(4, 4, Color(0, 0, 0, 0.5f));
    image.FillRect(-2, 2, 10, 10, Color(1, 1, 1, 1));
    image.FillRect(0, 0, 1, 1, Color(1, 1, 1, 0.5f));
    EXPECT_EQ(image.At(3, 3)[0], 255);
    EXPECT_EQ(image.At(3, 3)[3], 128) << "the alpha is the picture's own channel";
    EXPECT_EQ(image.At(3, 1)[0], 0);
    EXPECT_EQ(image.At(0, 0)[0], 128);
}

// Clear sky must fill more than 409 of the 4096 pixels.
TEST(PaintClouds, ASquareThatTilesWithClearSkyAndThickCloud) {
    const TextureImage clouds = engine::PaintClouds(64, 7);
    ASSERT_EQ(clouds.width, 64);
    ASSERT_EQ(clouds.height, 64);
    int clear = 0, thick = 0, seamStep = 0, innerStep = 0;
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            const int v = clouds.At(x, y)[0];
            clear += v == 0;
            thick += v > 200;
        }
        // Across the wrap the picture changes no more than between neighbours inside it.
        seamStep = std::max(seamStep, std::abs(clouds.At(63, y)[0] - clouds.At(0, y)[0]));
        innerStep = std::max(innerStep, std::abs(clouds.At(31, y)[0] - clouds.At(32, y)[0]));
    }
    EXPECT_GT(clear, 64 * 64 / 10);
    EXPECT_GT(thick, 0);
    // The step from column 63 back to 0 is held against the step between columns 31 and 32. The
    // floor of 40 keeps a very even middle from making the limit too strict.
    EXPECT_LE(seamStep, std::max(innerStep, 40));
    EXPECT_EQ(engine::PaintClouds(64, 7).rgba, clouds.rgba) << "the same clouds for a seed";
    EXPECT_NE(engine::PaintClouds(64, 8).rgba, clouds.rgba);
}

// A letter is five cells wide with one empty cell between letters and none after the last: "A" at
// scale 3 is 5 * 3 = 15, and "AB" at scale 2 is (5 + 1 + 5) * 2 = 22.
TEST(PixelFont, LettersTakeTheirCellsAndInkOnlyInside) {
    EXPECT_EQ(engine::PixelTextWidth("", 3), 0);
    EXPECT_EQ(engine::PixelTextWidth("A", 3), 15);
    EXPECT_EQ(engine::PixelTextWidth("AB", 2), 22);
    TextureImage image(40, 10, Color(0, 0, 0));
    engine::PaintPixelText(image, "i1", 1, 1, 1, Color(1, 1, 1));
    int ink = 0;
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 40; ++x)
            if (image.At(x, y)[0] == 255) {
                ++ink;
                // Two letters at scale 1 take 11 columns and 7 rows, so from (1, 1) the ink may
                // reach x = 11 and y = 7.
                EXPECT_TRUE(x >= 1 && x < 12 && y >= 1 && y < 8) << x << "," << y;
            }
    EXPECT_GT(ink, 10) << "lower case is drawn as capitals";
}

}  // namespace
