#include "app/WindowedRun.h"

#include <chrono>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/GameWindow.h"
#include "engine/platform/InputRecorder.h"
#include "engine/platform/InputReplay.h"
#include "engine/render/GlRenderBackend.h"
#include "engine/render/GraphicsQuality.h"
#include "engine/render/Screenshot.h"

namespace app {

int RunWindowed(engine::World& world, const WindowedOptions& options) {
    if (const auto preset = engine::ParsePreset(options.quality)) engine::GraphicsQuality::Choose(*preset);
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

    engine::InputRecorder* recorder = options.replay ? nullptr : options.recorder;
    if (recorder) {
        recorder->Start({static_cast<float>(window->window().width()), static_cast<float>(window->window().height())});
        window->SetInputTap([recorder](const engine::InputEvent& e) { recorder->Add(e); });
    }

    const bool screenshot = !options.screenshotPath.empty();
    const int64_t lastFrame = screenshot && options.frames < 1 ? 30 : options.frames;
    using clock = std::chrono::steady_clock;
    auto previous = clock::now();
    int64_t frames = 0;
    int exitCode = 0;
    while (!world.quitRequested()) {
        const auto frameStart = clock::now();
        std::optional<float> replayed;
        bool open = true;
        if (options.replay) {
            const engine::Vec2 size(static_cast<float>(window->window().width()),
                                    static_cast<float>(window->window().height()));
            engine::InputReplay::Frame input = options.replay->Next(world, size);
            replayed = input.dt;
            open = window->PollEvents(world, input.events);
        } else {
            open = window->PollEvents(world);
        }
        if (!open) world.RequestQuit();
        const auto now = clock::now();
        const float real = std::chrono::duration<float>(now - previous).count();
        previous = now;
        const float dt = replayed ? *replayed : screenshot ? 1.0f / 60 : real;
        if (recorder) recorder->EndFrame(world.clock().frameCount(), world.clock().time(), dt);
        world.Step(dt);
        ++frames;
        window->Render(world, real);
        if (screenshot && frames == lastFrame) {
            if (!engine::WritePng(options.screenshotPath, window->ReadPixels())) exitCode = 1;
            break;
        }
        window->Present();
        if (options.afterFrame)
            options.afterFrame(world, std::chrono::duration<double>(clock::now() - frameStart).count());
        if (lastFrame >= 0 && frames >= lastFrame) break;
    }
    engine::log::Info("Stopped after " + std::to_string(frames) + " frames");
    return exitCode;
}

}  // namespace app
