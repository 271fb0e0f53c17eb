#include "engine/platform/GameWindow.h"

#include "engine/core/World.h"
#include "engine/platform/EventPump.h"
#include "engine/platform/FrameTimeOverlay.h"
#include "engine/platform/ImGuiLayer.h"
#include "engine/platform/Input.h"
#include "engine/platform/PointerRouting.h"
#include "engine/render/GlRenderBackend.h"
#include "engine/render/RenderFrame.h"
#include "engine/ui/Screen.h"
#include "engine/ui/draw/CanvasDrawer.h"

namespace engine {

std::unique_ptr<GameWindow> GameWindow::Open(const WindowOptions& options, std::string* error) {
    std::unique_ptr<GameWindow> g(new GameWindow());
    g->window_ = Window::Create(options, error);
    if (!g->window_) return nullptr;
    g->backend_ = GlRenderBackend::Create(error);
    if (!g->backend_) return nullptr;
    g->imgui_ = std::make_unique<ImGuiLayer>(*g->window_, CanvasDrawer::FontSizes());
    g->pump_ = std::make_unique<EventPump>(*g->window_, g->imgui_.get());
    g->overlay_ = std::make_unique<FrameTimeOverlay>();
    ImGuiLayer* imgui = g->imgui_.get();
    g->canvases_ =
        std::make_unique<CanvasDrawer>([imgui](float pixels, bool bold) { return imgui->Font(pixels, bold); });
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
    RoutePointers(world, pump_->pointerEvents(), pump_->keyPresses());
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

PixelBuffer GameWindow::ReadPixels() const { return ReadFramebuffer(window_->drawableWidth(), window_->drawableHeight()); }

void GameWindow::Present() { window_->SwapBuffers(); }

}  // namespace engine
