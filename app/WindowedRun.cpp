#include "app/WindowedRun.h"

#include <chrono>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/GameWindow.h"
#include "engine/render/GlRenderBackend.h"
#include "engine/render/Screenshot.h"

namespace app {

int RunWindowed(engine::World& world, const WindowedOptions& options) {
    std::string error;
    auto window = engine::GameWindow::Open(options.window, &error);
    if (!window) {
        engine::log::Error("Could not open the game window: " + error +
                           ". Where there is no display, run with --headless.");
        return 1;
    }
    engine::log::Info("Window open (" + window->window().driver() + ", " + std::to_string(window->window().width()) +
                      "x" + std::to_string(window->window().height()) +
                      (window->window().vsync() ? ", vsync" : ", no vsync") + "); F11 fullscreen, F3 frame time");

    const bool screenshot = !options.screenshotPath.empty();
    const int64_t lastFrame = screenshot && options.frames < 1 ? 30 : options.frames;
    using clock = std::chrono::steady_clock;
    auto previous = clock::now();
    int64_t frames = 0;
    int exitCode = 0;
    while (!world.quitRequested()) {
        if (!window->PollEvents(world)) world.RequestQuit();
        const auto now = clock::now();
        const float real = std::chrono::duration<float>(now - previous).count();
        previous = now;
        const float dt = screenshot ? 1.0f / 60 : real;
        world.Step(dt);
        ++frames;
        window->Render(world, real);
        if (screenshot && frames == lastFrame) {
            if (!engine::WritePng(options.screenshotPath, window->ReadPixels())) exitCode = 1;
            break;
        }
        window->Present();
        if (lastFrame >= 0 && frames >= lastFrame) break;
    }
    engine::log::Info("Stopped after " + std::to_string(frames) + " frames");
    return exitCode;
}

}  // namespace app
