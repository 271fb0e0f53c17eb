// The windowed main loop, in an offscreen window (EGL) so no display is needed.
#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <cstdlib>

#include "app/WindowedRun.h"
#include "engine/core/Log.h"
#include "engine/ui/Screen.h"
#include "scenes/PreviewScene.h"
#include "tests/engine/save/TempDir.h"
#include "tests/support/TestWorld.h"

namespace {

// Runs the preview scene through the real windowed loop for a set number of frames, then reads the
// screenshot back to check its size and colours; a second case checks the failure when no OpenGL
// window can be had. SDL takes its video driver from the environment, so each test sets it before
// RunWindowed.
TEST(WindowedRun, ScreenshotRunWritesTheWindowAfterTheFramesAndExitsCleanly) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    testing_support::TestWorld t;
    scenes::BuildPreview(t.world);
    testing_support::TempDir dir;
    app::WindowedOptions options;
    options.window.width = 640;
    options.window.height = 360;
    options.frames = 4;
    options.screenshotPath = (dir.Path() / "preview.png").string();
    engine::log::LogCapture capture;
    const int code = app::RunWindowed(t.world, options);
    // The screen state is global, so it is reset before the skip and the assertions can leave the
    // test early.
    engine::Screen::Reset();
    if (capture.ContainsPrefix("Could not open the game window")) GTEST_SKIP() << "no OpenGL context here";
    ASSERT_EQ(code, 0);
    EXPECT_EQ(t.world.clock().frameCount(), 4);
    EXPECT_TRUE(capture.Contains("Stopped after 4 frames"));

    int w = 0, h = 0, channels = 0;
    // Asking for 3 channels gives three bytes a pixel whatever the file holds.
    stbi_uc* png = stbi_load(options.screenshotPath.c_str(), &w, &h, &channels, 3);
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(w, 640);
    EXPECT_EQ(h, 360);
    // The offset is (row * width + column) * 3: row 2, column 576 gives (1280 + 576) * 3 = 5568.
    const stbi_uc* top = png + (static_cast<size_t>(2) * w + w * 9 / 10) * 3;          // top right: sky
    const stbi_uc* bottom = png + (static_cast<size_t>(h - 3) * w + w / 5) * 3;      // bottom left: grass
    // Comparing channels by a margin, blue over red here and green over red below, leaves room for
    // small rendering differences.
    EXPECT_GT(top[2], top[0] + 40);
    EXPECT_GT(bottom[1], bottom[0] + 30);
    stbi_image_free(png);
}

TEST(WindowedRun, WithNoDisplayItSaysToUseHeadlessAndFails) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);  // SDL's dummy driver has no OpenGL
    testing_support::TestWorld t;
    engine::log::LogCapture capture;
    EXPECT_EQ(app::RunWindowed(t.world, {}), 1);
    bool advised = false;
    for (const auto& line : capture.Lines())
        if (line.level == engine::log::Level::Error && line.text.find("--headless") != std::string::npos) advised = true;
    EXPECT_TRUE(advised);
    // The run gives up before the world's first frame.
    EXPECT_EQ(t.world.clock().frameCount(), 0);
}

}  // namespace
