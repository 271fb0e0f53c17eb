#pragma once
// The game window with its OpenGL 3.3 core context (SDL2).
#include <functional>
#include <memory>
#include <string>

namespace engine {

struct WindowOptions {
    std::string title = "Cricket";
    int width = 1280;  // logical pixels
    int height = 720;
    bool resizable = true;
    bool fullscreen = false;  // desktop fullscreen
    bool vsync = true;        // falls back to no vsync where the driver refuses
    // Called while the window and its GL context are being made (which takes a while under a
    // software renderer), once a display looks to be there: never when SDL is told to use its
    // dummy driver (no OpenGL) or when neither an X nor a Wayland display is named and SDL is
    // not told to draw offscreen. A display that is named but unreachable fails after it.
    std::function<void()> whileOpening;
};

class Window {
public:
    // Null, with the reason in `error`, when there is no display or no GL 3.3.
    static std::unique_ptr<Window> Create(const WindowOptions& options, std::string* error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    int width() const;  // logical size, in the units pointer events use
    int height() const;
    int drawableWidth() const;  // framebuffer pixels
    int drawableHeight() const;
    bool fullscreen() const;
    void SetFullscreen(bool on);
    void ToggleFullscreen() { SetFullscreen(!fullscreen()); }
    bool vsync() const { return vsync_; }
    // The name of SDL's video driver ("x11", "offscreen"...).
    std::string driver() const;

    void SwapBuffers();

    // For the platform layer only (ImGui backend, event pump): SDL_Window* and SDL_GLContext.
    void* sdlWindow() const { return window_; }
    void* glContext() const { return context_; }

private:
    Window() = default;
    void* window_ = nullptr;
    void* context_ = nullptr;
    bool vsync_ = false;
};

}  // namespace engine
