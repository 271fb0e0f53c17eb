#pragma once
// Dear ImGui on the game window, used only to draw: the interface widgets and the
// frame-time overlay. Input reaches widgets through the UI event system, never
// through ImGui. One layer per process (ImGui has one global context).
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/platform/FontAtlas.h"

struct ImFont;

namespace engine {

class Window;

class ImGuiLayer {
public:
    // Draws with `fonts` (see FontAtlasLoader), whose atlas it takes over.
    ImGuiLayer(Window& window, FontAtlasResult fonts);
    ~ImGuiLayer();  // out of line: ImFontAtlas is only declared here
    ImGuiLayer(const ImGuiLayer&) = delete;
    ImGuiLayer& operator=(const ImGuiLayer&) = delete;

    // Lets the backend see window events (focus, display size); takes an SDL_Event*.
    void ProcessEvent(const void* sdlEvent);
    void BeginFrame();
    // Draws everything queued since BeginFrame into the current framebuffer.
    void EndFrame();

    // The loaded font closest to `pixels` (bold when asked and available).
    ImFont* Font(float pixels, bool bold = false) const;
    // The face to draw the glyph `codepoint` with at `pixels`: the text font when it has the
    // glyph, else the symbol face (scaled by the caller); null when no face has it.
    ImFont* GlyphFont(float pixels, unsigned int codepoint) const;

    // Bytes of the glyph atlas's GL texture.
    size_t atlasBytes() const { return atlasBytes_; }

private:
    void UploadAtlas();

    FontAtlasPtr atlas_;
    unsigned int fontTexture_ = 0;
    size_t atlasBytes_ = 0;
    std::vector<LoadedFont> fonts_;
    bool frameOpen_ = false;
};

}  // namespace engine
