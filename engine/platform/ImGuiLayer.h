#pragma once
// Dear ImGui on the game window, used only to draw: the interface widgets and the
// frame-time overlay. Input reaches widgets through the UI event system, never
// through ImGui. One layer per process (ImGui has one global context).
#include <memory>
#include <vector>

struct ImFont;

namespace engine {

class Window;

class ImGuiLayer {
public:
    // Loads DejaVu Sans at each of `fontSizes` (pixels); the first is the default font.
    ImGuiLayer(Window& window, const std::vector<float>& fontSizes);
    ~ImGuiLayer();
    ImGuiLayer(const ImGuiLayer&) = delete;
    ImGuiLayer& operator=(const ImGuiLayer&) = delete;

    // Lets the backend see window events (focus, display size); takes an SDL_Event*.
    void ProcessEvent(const void* sdlEvent);
    void BeginFrame();
    // Draws everything queued since BeginFrame into the current framebuffer.
    void EndFrame();

    // The loaded font closest to `pixels` (bold when asked and available).
    ImFont* Font(float pixels, bool bold = false) const;

private:
    struct LoadedFont {
        float size;
        bool bold;
        ImFont* font;
    };
    std::vector<LoadedFont> fonts_;
    bool frameOpen_ = false;
};

}  // namespace engine
