#include "engine/platform/ImGuiLayer.h"

#include <GL/glew.h>
#include <SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include <algorithm>
#include <string>

#include "engine/core/MemoryLedger.h"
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
    UploadAtlas();
}

void ImGuiLayer::UploadAtlas() {
    // The backend would upload the atlas as white with alpha, four bytes a pixel, after
    // converting it in memory: it is given a one-pixel stand-in instead, then the atlas goes up
    // as one byte of coverage a pixel, read as white with that alpha.
    ImFontAtlas& atlas = *atlas_;
    unsigned char* coverage = nullptr;
    int width = 0, height = 0;
    atlas.GetTexDataAsAlpha8(&coverage, &width, &height);
    unsigned int standIn = 0xFFFFFFFFu;
    atlas.TexPixelsRGBA32 = &standIn;
    atlas.TexWidth = atlas.TexHeight = 1;
    ImGui_ImplOpenGL3_CreateDeviceObjects();
    ImGui_ImplOpenGL3_DestroyFontsTexture();
    atlas.TexPixelsRGBA32 = nullptr;
    atlas.TexWidth = width;
    atlas.TexHeight = height;

    GLint previous = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &previous);
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    const GLint swizzle[4] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
    glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE, coverage);
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(previous));
    fontTexture_ = id;
    atlasBytes_ = static_cast<size_t>(width) * height;
    MemoryLedger::Set("glyph atlas texture (" + std::to_string(width) + "x" + std::to_string(height) + ")", atlasBytes_,
                      1);
    atlas.SetTexID(reinterpret_cast<ImTextureID>(static_cast<intptr_t>(id)));
    // The glyphs' places stay in the atlas; its pixels now live only in the texture.
    atlas.ClearTexData();
}

ImGuiLayer::~ImGuiLayer() {
    if (frameOpen_) ImGui::EndFrame();
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
    if (fontTexture_) {
        const GLuint id = fontTexture_;
        glDeleteTextures(1, &id);
    }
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
