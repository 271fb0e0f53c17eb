#include "engine/platform/GameWindow.h"

#include <chrono>
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/EventPump.h"
#include "engine/platform/FontAtlas.h"
#include "engine/platform/FrameTimeOverlay.h"
#include "engine/platform/ImGuiLayer.h"
#include "engine/platform/Input.h"
#include "engine/platform/PointerRouting.h"
#include "engine/render/GlRenderBackend.h"
#include "engine/render/GraphicsQuality.h"
#include "engine/render/QualityProbeCache.h"
#include "engine/render/RenderFrame.h"
#include "engine/ui/Screen.h"
#include "engine/ui/draw/CanvasDrawer.h"

namespace engine {
namespace {

// The stored preset, or on a first start the one this machine can afford: measured now, or
// as measured on an earlier start of this machine at this size. Returns how long that took (ms).
double SettleQuality(GlRenderBackend& backend, int width, int height) {
    const auto start = std::chrono::steady_clock::now();
    if (const std::optional<QualityPreset> stored = GraphicsQuality::Stored()) {
        GraphicsQuality::Set(*stored);
    } else {
        const std::string device = GlDeviceName();
        const QualityProbeCache cache;
        const std::optional<RenderCosts> known = cache.Find(device, width, height);
        RenderCosts costs;
        if (known) {
            costs = *known;
        } else {
            costs.fullSize = backend.MeasureSceneCost(false, width, height);
            if (NeedsScaledCost(costs.fullSize)) costs.scaled = backend.MeasureSceneCost(true, width, height);
            cache.Store(device, width, height, costs);
        }
        const QualityPreset preset = ChoosePreset(costs);
        GraphicsQuality::Choose(preset);
        char scaled[48] = "";
        if (costs.scaled > 0) std::snprintf(scaled, sizeof scaled, ", %.2f ms scaled", costs.scaled);
        char text[200];
        std::snprintf(text, sizeof text,
                      "Graphics quality %s chosen for this machine (a test scene takes %.2f ms at full size%s%s)",
                      PresetName(preset), costs.fullSize, scaled, known ? ", measured on an earlier start" : "");
        log::Info(text);
    }
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

std::unique_ptr<GameWindow> GameWindow::Open(const WindowOptions& options, std::string* error) {
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    auto since = [](Clock::time_point from) {
        return std::chrono::duration<double, std::milli>(Clock::now() - from).count();
    };
    FontAtlasLoader fonts(CanvasDrawer::FontSizes());
    std::unique_ptr<GameWindow> g(new GameWindow());
    g->window_ = Window::Create(options, error);
    if (!g->window_) return nullptr;
    const double windowMs = since(start);
    g->backend_ = GlRenderBackend::Create(error);
    if (!g->backend_) return nullptr;
    const double rendererMs = since(start) - windowMs;
    const auto fontWait = Clock::now();
    FontAtlasResult atlas = fonts.Take();
    const double fontWaitMs = since(fontWait);
    g->imgui_ = std::make_unique<ImGuiLayer>(*g->window_, std::move(atlas));
    g->pump_ = std::make_unique<EventPump>(*g->window_, g->imgui_.get());
    g->overlay_ = std::make_unique<FrameTimeOverlay>();
    ImGuiLayer* imgui = g->imgui_.get();
    g->canvases_ = std::make_unique<CanvasDrawer>(
        [imgui](float pixels, bool bold) { return imgui->Font(pixels, bold); },
        [imgui](float pixels, unsigned int codepoint) { return imgui->GlyphFont(pixels, codepoint); });
    Screen::SetSize(g->window_->width(), g->window_->height());
    Input::Reset();
    char text[200];
    std::snprintf(text, sizeof text,
                  "Window ready after %.1f ms: window and GL context %.1f ms, renderer %.1f ms, then waiting for the "
                  "fonts %.1f ms",
                  since(start), windowMs, rendererMs, fontWaitMs);
    log::Info(text);
    return g;
}

GameWindow::~GameWindow() {
    // GL objects go before the context they belong to.
    canvases_.reset();
    pump_.reset();
    imgui_.reset();
    backend_.reset();
    window_.reset();
}

bool GameWindow::PollEvents(World& world) {
    pump_->Pump();
    return AfterPump(world);
}

bool GameWindow::PollEvents(World& world, const std::vector<InputEvent>& replayed, float frameSeconds) {
    pump_->Pump(replayed, frameSeconds);
    return AfterPump(world);
}

void GameWindow::SetInputTap(std::function<void(const InputEvent&)> tap) { pump_->SetTap(std::move(tap)); }

bool GameWindow::AfterPump(World& world) {
    if (pump_->resized()) Screen::SetSize(window_->width(), window_->height());
    // Losing the focus is the desktop's going to the background; regaining it, coming back.
    // The first focus a new window gets is not a return.
    if (pump_->focusChange() < 0 && !inBackground_) {
        inBackground_ = true;
        world.ApplicationPause(true);
    } else if (pump_->focusChange() > 0 && inBackground_) {
        inBackground_ = false;
        world.ApplicationPause(false);
    }
    if (Input::GetKeyDown(Key::F11)) window_->ToggleFullscreen();
    if (Input::GetKeyDown(Key::F3)) overlay_->visible = !overlay_->visible;
    RoutePointers(world, pump_->pointerEvents(), pump_->keyPresses());
    return !pump_->quitRequested();
}

void GameWindow::Render(World& world, float frameSeconds) {
    // On the first frames rather than while opening, a step at a time, so the game's start-up
    // waits run meanwhile: the quality, then the driver's shaders for it.
    if (!qualitySettled_) {
        qualitySettled_ = true;
        const double ms = SettleQuality(*backend_, window_->drawableWidth(), window_->drawableHeight());
        char text[96];
        std::snprintf(text, sizeof text, "Graphics quality %s set in %.1f ms", PresetName(GraphicsQuality::Current()),
                      ms);
        log::Info(text);
    } else if (warmUpStage_ < GlRenderBackend::kWarmUpStages) {
        backend_->WarmUp(GraphicsQuality::CurrentSettings(), window_->drawableWidth(), window_->drawableHeight(),
                         warmUpStage_++);
    }
    overlay_->AddFrame(frameSeconds);
    const Vec2 windowSize(static_cast<float>(window_->width()), static_cast<float>(window_->height()));
    // Under a screen that covers the whole window the 3D view would never be seen: the
    // window is only cleared for the screen's soft edge. Under a veil it is drawn darker.
    RenderFrame frame;
    frame.width = window_->drawableWidth();
    frame.height = window_->drawableHeight();
    const SceneBehind behind = canvases_->PrepareFrame(world, windowSize);
    if (!behind.hidden) {
        frame = GatherRenderFrame(world, frame.width, frame.height);
        frame.shade = behind.shade;
    }
    backend_->Draw(frame);
    imgui_->BeginFrame();
    canvases_->Draw(world);
    overlay_->Draw();
    imgui_->EndFrame();
}

PixelBuffer GameWindow::ReadPixels() const {
    return ReadFramebuffer(window_->drawableWidth(), window_->drawableHeight());
}

void GameWindow::Present() { window_->SwapBuffers(); }

}  // namespace engine
