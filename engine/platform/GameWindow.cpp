#include "engine/platform/GameWindow.h"

#include <cstdio>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/EventPump.h"
#include "engine/platform/FrameTimeOverlay.h"
#include "engine/platform/ImGuiLayer.h"
#include "engine/platform/Input.h"
#include "engine/render/GlRenderBackend.h"
#include "engine/render/GraphicsQuality.h"
#include "engine/render/RenderFrame.h"
#include "engine/ui/Screen.h"
#include "engine/ui/draw/CanvasDrawer.h"

namespace engine {
namespace {

// The stored preset, or on a first start the one this machine can afford, measured now.
void SettleQuality(GlRenderBackend& backend, int width, int height) {
    if (const std::optional<QualityPreset> stored = GraphicsQuality::Stored()) {
        GraphicsQuality::Set(*stored);
    } else {
        const RenderCosts costs = backend.MeasureCosts(width, height);
        const QualityPreset preset = ChoosePreset(costs);
        GraphicsQuality::Choose(preset);
        char text[200];
        std::snprintf(
            text, sizeof text,
            "Graphics quality %s chosen for this machine (a test scene takes %.2f ms at full size, %.2f ms scaled)",
            PresetName(preset), costs.fullSize, costs.scaled);
        log::Info(text);
    }
    backend.WarmUp(GraphicsQuality::CurrentSettings(), width, height);
}

}  // namespace

std::unique_ptr<GameWindow> GameWindow::Open(const WindowOptions& options, std::string* error) {
    std::unique_ptr<GameWindow> g(new GameWindow());
    g->window_ = Window::Create(options, error);
    if (!g->window_) return nullptr;
    g->backend_ = GlRenderBackend::Create(error);
    if (!g->backend_) return nullptr;
    SettleQuality(*g->backend_, g->window_->drawableWidth(), g->window_->drawableHeight());
    g->imgui_ = std::make_unique<ImGuiLayer>(*g->window_, CanvasDrawer::FontSizes());
    g->pump_ = std::make_unique<EventPump>(*g->window_, g->imgui_.get());
    g->overlay_ = std::make_unique<FrameTimeOverlay>();
    g->canvases_ = std::make_unique<CanvasDrawer>(*g->imgui_);
    Screen::SetSize(g->window_->width(), g->window_->height());
    Input::Reset();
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

bool GameWindow::PollEvents(World& world, const std::vector<InputEvent>& replayed) {
    pump_->Pump(replayed);
    return AfterPump(world);
}

void GameWindow::SetInputTap(std::function<void(const InputEvent&)> tap) { pump_->SetTap(std::move(tap)); }

bool GameWindow::AfterPump(World& world) {
    if (pump_->resized()) Screen::SetSize(window_->width(), window_->height());
    if (Input::GetKeyDown(Key::F11)) window_->ToggleFullscreen();
    if (Input::GetKeyDown(Key::F3)) overlay_->visible = !overlay_->visible;
    CanvasDrawer::Route(world, pump_->pointerEvents(), pump_->keyPresses());
    return !pump_->quitRequested();
}

void GameWindow::Render(World& world, float frameSeconds) {
    overlay_->AddFrame(frameSeconds);
    backend_->Draw(GatherRenderFrame(world, window_->drawableWidth(), window_->drawableHeight()));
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
