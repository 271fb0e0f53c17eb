#pragma once
// Everything the windowed game needs each frame, in one place: the window and its GL
// context, the scene renderer, ImGui for the interface, the event pump and the
// frame-time overlay. The app's main loop and the GL tests drive it the same way:
//   PollEvents(world); world.Step(dt); Render(world, dt); [ReadPixels()]; Present();
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/InputEvent.h"
#include "engine/platform/Window.h"
#include "engine/render/Screenshot.h"

namespace engine {

class World;
class GlRenderBackend;
class ImGuiLayer;
class EventPump;
class FrameTimeOverlay;
class CanvasDrawer;

class GameWindow {
public:
    // Null, with the reason in `error`, when there is no display or no OpenGL 3.3.
    static std::unique_ptr<GameWindow> Open(const WindowOptions& options, std::string* error);
    ~GameWindow();

    // Reads this frame's input into engine::Input and the world's interface; F11
    // toggles fullscreen and F3 the frame-time overlay. False once the player closed
    // the window.
    bool PollEvents(World& world);
    // The same with this frame's player input taken from `replayed` (window pixels of
    // this window) instead of the keyboard, mouse and controllers.
    bool PollEvents(World& world, const std::vector<InputEvent>& replayed, float frameSeconds);
    // Hands every input event the window delivers (not replayed ones) to `tap`.
    void SetInputTap(std::function<void(const InputEvent&)> tap);
    // Draws the world through its active camera, its canvases on top, then the overlay.
    void Render(World& world, float frameSeconds);
    // What Render drew (call before Present).
    PixelBuffer ReadPixels() const;
    void Present();

    Window& window() { return *window_; }
    GlRenderBackend& backend() { return *backend_; }
    FrameTimeOverlay& overlay() { return *overlay_; }

private:
    GameWindow() = default;
    bool AfterPump(World& world);
    std::unique_ptr<Window> window_;
    std::unique_ptr<GlRenderBackend> backend_;
    std::unique_ptr<ImGuiLayer> imgui_;
    std::unique_ptr<EventPump> pump_;
    std::unique_ptr<FrameTimeOverlay> overlay_;
    std::unique_ptr<CanvasDrawer> canvases_;
    bool qualitySettled_ = false;
    bool inBackground_ = false;  // the window lost the focus and has not had it back
    int warmUpStage_ = 0;
};

}  // namespace engine
