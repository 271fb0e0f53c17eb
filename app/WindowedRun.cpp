#include "app/WindowedRun.h"

#include <chrono>
#include <optional>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/GameWindow.h"
#include "engine/platform/InputRecorder.h"
#include "engine/platform/InputReplay.h"
#include "engine/render/GlRenderBackend.h"
#include "engine/render/GraphicsQuality.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/Screen.h"

namespace app {

int RunWindowed(engine::World& world, const WindowedOptions& options) {
    if (const auto preset = engine::ParsePreset(options.quality)) engine::GraphicsQuality::Choose(*preset);
    using clock = std::chrono::steady_clock;
    // A run on the real clock takes its first step before the window opens, so the
    // start-up chain's waits run while the window, the renderer and the fonts get ready.
    // Recorded, replayed and screenshot runs step only with a window, as they always did.
    const bool screenshot = !options.screenshotPath.empty();
    const bool firstStepEarly = !options.replay && !options.recorder && !screenshot;
    auto previous = clock::now();
    engine::WindowOptions windowOptions = options.window;
    if (firstStepEarly)
        windowOptions.whileOpening = [&] {
            engine::Screen::SetSize(options.window.width, options.window.height);
            // One step builds the opening scene, the next starts its objects.
            world.Step(0);
            world.Step(0);
            previous = clock::now();
        };
    std::string error;
    auto window = engine::GameWindow::Open(windowOptions, &error);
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

    const int64_t lastFrame = screenshot && options.frames < 1 ? 30 : options.frames;
    if (!firstStepEarly) previous = clock::now();
    bool stepped = firstStepEarly;
    // The frame after the early steps gets the time the window took to open, which may be
    // more than one step may take: it runs as several, so the waits keep to the clock.
    bool catchUp = firstStepEarly;
    int64_t frames = 0;
    int exitCode = 0;
    while (!world.quitRequested()) {
        const auto frameStart = clock::now();
        if (stepped) {
            // The first frame was stepped before the window opened: show it.
            stepped = false;
            ++frames;
            window->Render(world, 0);
            window->Present();
            if (options.afterFrame)
                options.afterFrame(world, std::chrono::duration<double>(clock::now() - frameStart).count());
            if (lastFrame >= 0 && frames >= lastFrame) break;
            continue;
        }
        std::optional<float> replayed;
        bool open = true;
        if (options.replay) {
            const engine::Vec2 size(static_cast<float>(window->window().width()),
                                    static_cast<float>(window->window().height()));
            engine::InputReplay::Frame input = options.replay->Next(world, size);
            replayed = input.dt;
            open = window->PollEvents(world, input.events, input.dt.value_or(1.0f / 60));
        } else {
            open = window->PollEvents(world);
        }
        if (!open) world.RequestQuit();
        const auto now = clock::now();
        const float real = std::chrono::duration<float>(now - previous).count();
        previous = now;
        const float dt = replayed ? *replayed : screenshot ? 1.0f / 60 : real;
        if (recorder) recorder->EndFrame(world.clock().frameCount(), world.clock().time(), dt);
        float left = dt;
        if (catchUp) {
            catchUp = false;
            for (; left > engine::Clock::kMaximumDeltaTime; left -= engine::Clock::kMaximumDeltaTime)
                world.Step(engine::Clock::kMaximumDeltaTime);
        }
        world.Step(left);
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
    if (options.beforeClose) options.beforeClose(world);
    return exitCode;
}

}  // namespace app
