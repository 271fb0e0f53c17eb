// Draws real frames through OpenGL in an offscreen window (EGL, no display needed)
// and reads the pixels back.
#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <array>
#include <cstdlib>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/device/DeviceInfo.h"
#include "engine/platform/GameWindow.h"
#include "engine/render/Camera.h"
#include "engine/render/GraphicsQuality.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiRect.h"
#include "scenes/PreviewScene.h"
#include "tests/engine/save/TempDir.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Color;

struct Rgb {
    int r, g, b;
};

// Takes fractions of the image instead of pixels, with (0, 0) the first pixel of the top row.
// Scaling by size - 1 keeps 1.0 on the last pixel instead of one past it: at 480 wide, 0.75 gives
// 359.25 and so column 359. Alpha is dropped.
Rgb At(const engine::PixelBuffer& image, float fx, float fy) {
    const uint8_t* p = image.At(static_cast<int>(fx * (image.width - 1)), static_cast<int>(fy * (image.height - 1)));
    return {p[0], p[1], p[2]};
}

class GlFrame : public ::testing::Test {
protected:
    // The driver variable has to be set before the window opens, because SDL reads it when its
    // video part starts. When no context can be made, the skip leaves out the test body, but
    // TearDown still runs, with window null.
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        engine::WindowOptions options;
        options.width = 480;
        options.height = 270;
        // The presets are compared on purpose below; the rest draw as a machine with room would.
        engine::GraphicsQuality::Choose(engine::QualityPreset::Medium);
        std::string error;
        window = engine::GameWindow::Open(options, &error);
        if (!window) GTEST_SKIP() << "No OpenGL 3.3 context can be created on this machine: " << error;
    }
    // Screen and DeviceInfo are reset through static calls, so what they hold would outlive the
    // fixture and reach the next test. The window is closed before them, and before the world it
    // drew.
    void TearDown() override {
        window.reset();
        engine::Screen::Reset();
        engine::DeviceInfo::Reset();
    }

    // Runs one whole turn of the game loop with a fixed time step, so frames do not depend on the
    // machine's speed. The pixels are read before Present, since the back buffer's contents are
    // undefined once it has been swapped.
    engine::PixelBuffer Frame() {
        window->PollEvents(t.world);
        t.world.Step(testing_support::kFrame);
        window->Render(t.world, testing_support::kFrame);
        engine::PixelBuffer image = window->ReadPixels();
        window->Present();
        return image;
    }

    testing_support::TestWorld t;
    std::unique_ptr<engine::GameWindow> window;
};

TEST_F(GlFrame, PreviewSceneShowsSkyAboveGrassBelowAndItsPanel) {
    scenes::BuildPreview(t.world);
    const engine::PixelBuffer image = Frame();
    ASSERT_EQ(image.width, 480);
    ASSERT_EQ(image.height, 270);

    // Above the pavilion: the stands' roofs and the big screen fill the top corners.
    const Rgb sky = At(image, 0.55f, 0.02f);
    EXPECT_GT(sky.b, sky.r + 40) << "sky at the top is blue";
    EXPECT_GT(sky.b, sky.g);
    const Rgb grass = At(image, 0.2f, 0.97f);
    EXPECT_GT(grass.g, grass.r + 30) << "grass at the bottom is green";
    EXPECT_GT(grass.g, grass.b + 30);
    // The panel in the top-left corner is the theme's dark navy.
    const Rgb panel = At(image, 0.03f, 0.2f);
    EXPECT_LT(panel.r, 60);
    EXPECT_GT(panel.b, panel.r);
}

// Guards against a mirrored picture. The unturned camera at z = -10 looks along +z, so the box at
// x = 5 must land three quarters of the way across, and the same height one quarter across must
// show plain background.
TEST_F(GlFrame, ObjectsToTheCameraRightAppearOnTheRightOfTheWindow) {
    auto& cam = t.Object("Camera").AddComponent<engine::Camera>();
    cam.background = engine::Camera::Background::SolidColor;
    cam.backgroundColor = Color(0, 0, 1);
    cam.transform().SetPosition({0, 5, -10});
    auto& box = t.Object("Box").AddComponent<engine::MeshRenderer>(engine::PrimitiveType::Box, Color(1, 0, 0));
    // Without lighting the box keeps its pure red, so the thresholds of 200 and 50 do not depend
    // on shading.
    box.lit = false;
    box.transform().SetPosition({5, 5, 0});
    box.transform().SetLocalScale(engine::Vec3(4));
    const engine::PixelBuffer image = Frame();

    const Rgb right = At(image, 0.75f, 0.5f);
    const Rgb left = At(image, 0.25f, 0.5f);
    EXPECT_GT(right.r, 200);
    EXPECT_LT(right.b, 50);
    EXPECT_LT(left.r, 50);
    EXPECT_GT(left.b, 200);
}

// The camera keeps its default background here. The wall is centred at the camera's own height, so
// it covers the middle of the picture and leaves the corners free; a sky drawn over the scene
// would fail the first check, a missing one the second.
TEST_F(GlFrame, TheSkyFillsOnlyWhatNothingCovers) {
    auto& cam = t.Object("Camera").AddComponent<engine::Camera>();
    cam.transform().SetPosition({0, 1, -10});
    auto& wall = t.Object("Wall").AddComponent<engine::MeshRenderer>(engine::PrimitiveType::Box, Color(1, 0, 0));
    wall.lit = false;
    wall.transform().SetPosition({0, 1, 0});
    wall.transform().SetLocalScale({4, 4, 1});
    const engine::PixelBuffer image = Frame();

    const Rgb middle = At(image, 0.5f, 0.5f);
    EXPECT_GT(middle.r, 200) << "the wall is drawn in front of the sky";
    EXPECT_LT(middle.b, 40);
    const Rgb corner = At(image, 0.95f, 0.05f);
    EXPECT_GT(corner.b, corner.r + 40) << "the sky fills around it";
}

// The reference is the Medium preset chosen in SetUp. The others are set while the window is open,
// so the renderer has to take up a change between two frames. The picture must keep its size, and
// each channel may differ by 16 of 255, which leaves room for finer or coarser shading but not for
// a missing object.
TEST_F(GlFrame, EveryPresetShowsTheSameScene) {
    scenes::BuildPreview(t.world);
    const float points[][2] = {{0.85f, 0.02f}, {0.5f, 0.3f}, {0.2f, 0.97f}, {0.8f, 0.8f}, {0.03f, 0.2f}};
    const engine::PixelBuffer reference = Frame();
    for (engine::QualityPreset preset : {engine::QualityPreset::Low, engine::QualityPreset::High}) {
        engine::GraphicsQuality::Set(preset);
        const engine::PixelBuffer image = Frame();
        ASSERT_EQ(image.width, reference.width);
        for (const auto& p : points) {
            const Rgb a = At(reference, p[0], p[1]), b = At(image, p[0], p[1]);
            EXPECT_NEAR(a.r, b.r, 16) << engine::PresetName(preset) << " at " << p[0] << "," << p[1];
            EXPECT_NEAR(a.g, b.g, 16) << engine::PresetName(preset) << " at " << p[0] << "," << p[1];
            EXPECT_NEAR(a.b, b.b, 16) << engine::PresetName(preset) << " at " << p[0] << "," << p[1];
        }
    }
}

// Black at half alpha leaves half of each stored value: 200 must become 100, give or take 3.
// Blending in linear light would give about 146 and fail, so this also fixes the space in which
// the interface is blended.
TEST_F(GlFrame, ABlackVeilDarkensWhatIsUnderItAsIfItWereDrawnOverIt) {
    scenes::BuildPreview(t.world);
    const engine::PixelBuffer bright = Frame();
    auto& root = t.Object("Veil Canvas");
    // The high order puts the veil over the preview's own panel, which is the third point sampled.
    root.AddComponent<engine::Canvas>().sortingOrder = 100;
    root.AddComponent<engine::UiRect>();
    auto& rect = t.Object("Veil", &root).AddComponent<engine::UiRect>();
    // Far larger than the 480 by 270 window, so every sampled point lies under it.
    rect.SetSizeDelta({5000, 5000});
    rect.gameObject().AddComponent<engine::Image>().color = Color(0, 0, 0, 0.5f);
    const engine::PixelBuffer dim = Frame();
    // The sky, the grass and the interface panel, each half as bright.
    for (const auto& p : {std::array{0.85f, 0.02f}, std::array{0.2f, 0.97f}, std::array{0.03f, 0.2f}}) {
        const Rgb a = At(bright, p[0], p[1]), b = At(dim, p[0], p[1]);
        EXPECT_NEAR(b.r, a.r * 0.5, 3) << p[0] << "," << p[1];
        EXPECT_NEAR(b.g, a.g * 0.5, 3) << p[0] << "," << p[1];
        EXPECT_NEAR(b.b, a.b * 0.5, 3) << p[0] << "," << p[1];
    }
}

TEST_F(GlFrame, AScreenshotIsAPngOfExactlyTheFrame) {
    scenes::BuildPreview(t.world);
    const engine::PixelBuffer image = Frame();
    testing_support::TempDir dir;
    const std::string path = (dir.Path() / "shot.png").string();
    ASSERT_TRUE(engine::WritePng(path, image));

    int w = 0, h = 0, channels = 0;
    // Asking for four channels gives the decoded picture the same RGBA layout as image.rgba, 480 *
    // 270 * 4 = 518400 bytes. PNG loses nothing, so the two must agree byte for byte.
    stbi_uc* decoded = stbi_load(path.c_str(), &w, &h, &channels, 4);
    ASSERT_NE(decoded, nullptr);
    EXPECT_EQ(w, image.width);
    EXPECT_EQ(h, image.height);
    // Compared before the free, which releases the pixels this reads.
    const bool same = std::equal(image.rgba.begin(), image.rgba.end(), decoded);
    stbi_image_free(decoded);
    EXPECT_TRUE(same);
}

TEST(Screenshot, AnUnwritablePathIsReportedNotFatal) {
    // Two by two pixels of four bytes make 16, so the picture is well formed and only the path can
    // make the write fail.
    engine::PixelBuffer image{2, 2, std::vector<uint8_t>(16, 255)};
    engine::log::LogCapture capture;
    EXPECT_FALSE(engine::WritePng("/nonexistent-folder/shot.png", image));
    EXPECT_TRUE(capture.ContainsPrefix("Could not write the screenshot"));
}

}  // namespace
