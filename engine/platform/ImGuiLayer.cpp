#include "engine/platform/ImGuiLayer.h"

#include <SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include <algorithm>

#include "engine/platform/Window.h"

namespace engine {
ImGuiLayer::ImGuiLayer(Window& window, FontAtlasResult fonts)
    : atlas_(std::move(fonts.atlas)), fonts_(std::move(fonts.fonts)) {
    IMGUI_CHECKVERSION();
    ImGui::CreateContext(atlas_.get());
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // nothing of ImGui's own state is worth saving
    io.LogFilename = nullptr;
    ImGui::StyleColorsDark();

    ImGui_ImplSDL2_InitForOpenGL(static_cast<SDL_Window*>(window.sdlWindow()), window.glContext());
    ImGui_ImplOpenGL3_Init("#version 330");
}

ImGuiLayer::~ImGuiLayer() {
    if (frameOpen_) ImGui::EndFrame();
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
}

void ImGuiLayer::ProcessEvent(const void* sdlEvent) {
    ImGui_ImplSDL2_ProcessEvent(static_cast<const SDL_Event*>(sdlEvent));
}

void ImGuiLayer::BeginFrame() {
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    frameOpen_ = true;
}

void ImGuiLayer::EndFrame() {
    if (!frameOpen_) return;
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
    frameOpen_ = false;
}

ImFont* ImGuiLayer::Font(float pixels, bool bold) const {
    const bool haveBold = std::any_of(fonts_.begin(), fonts_.end(), [](const LoadedFont& f) { return f.bold; });
    const bool wantBold = bold && haveBold;
    // The smallest loaded size at least as big: glyphs shrink cleanly but blur when enlarged.
    const LoadedFont* atLeast = nullptr;
    const LoadedFont* largest = nullptr;
    for (const LoadedFont& f : fonts_) {
        if (f.bold != wantBold || f.symbols) continue;
        if (f.size >= pixels - 0.5f && (!atLeast || f.size < atLeast->size)) atLeast = &f;
        if (!largest || f.size > largest->size) largest = &f;
    }
    const LoadedFont* pick = atLeast ? atLeast : largest;
    return pick ? pick->font : nullptr;
}

}  // namespace engine

namespace engine {

ImFont* ImGuiLayer::GlyphFont(float pixels, unsigned int codepoint) const {
    ImFont* text = Font(pixels, true);
    if (HasGlyph(text, codepoint)) return text;
    for (const LoadedFont& f : fonts_)
        if (f.symbols && HasGlyph(f.font, codepoint)) return f.font;
    return text;
}

}  // namespace engine
