#include "engine/platform/ImGuiLayer.h"

#include <SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/platform/Window.h"

namespace engine {
namespace {

constexpr const char* kRegular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// Latin with Latin-1, general punctuation, currency signs, arrows, shapes and dingbats.
const ImWchar kGlyphRanges[] = {0x0020, 0x00FF, 0x2000, 0x206F, 0x20A0, 0x20CF, 0x2190, 0x21FF,
                                0x25A0, 0x25FF, 0x2600, 0x26FF, 0x2700, 0x27BF, 0};
// Big sizes are for scores and headings: Latin-1 and a few signs keep the atlas small.
const ImWchar kLargeGlyphRanges[] = {0x0020, 0x00FF, 0x2010, 0x2027, 0x20B9, 0x20B9, 0};
constexpr float kLargeFont = 50;

}  // namespace

ImGuiLayer::ImGuiLayer(Window& window, const std::vector<float>& fontSizes) {
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // nothing of ImGui's own state is worth saving
    io.LogFilename = nullptr;
    ImGui::StyleColorsDark();

    const bool haveRegular = std::filesystem::exists(kRegular);
    const bool haveBold = std::filesystem::exists(kBold);
    if (!haveRegular) log::Warning(std::string("Font not found, using ImGui's built-in font: ") + kRegular);
    for (float size : fontSizes.empty() ? std::vector<float>{18} : fontSizes) {
        ImFontConfig config;
        config.OversampleH = 2;
        config.OversampleV = 1;
        const ImWchar* ranges = size > kLargeFont ? kLargeGlyphRanges : kGlyphRanges;
        if (haveRegular)
            fonts_.push_back({size, false, io.Fonts->AddFontFromFileTTF(kRegular, size, &config, ranges)});
        else {
            config.SizePixels = size;
            fonts_.push_back({size, false, io.Fonts->AddFontDefault(&config)});
        }
        if (haveBold) fonts_.push_back({size, true, io.Fonts->AddFontFromFileTTF(kBold, size, &config, ranges)});
    }

    ImGui_ImplSDL2_InitForOpenGL(static_cast<SDL_Window*>(window.sdlWindow()), window.glContext());
    ImGui_ImplOpenGL3_Init("#version 330");
}

ImGuiLayer::~ImGuiLayer() {
    if (frameOpen_) ImGui::EndFrame();
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
}

void ImGuiLayer::ProcessEvent(const void* sdlEvent) { ImGui_ImplSDL2_ProcessEvent(static_cast<const SDL_Event*>(sdlEvent)); }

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
        if (f.bold != wantBold) continue;
        if (f.size >= pixels - 0.5f && (!atLeast || f.size < atLeast->size)) atLeast = &f;
        if (!largest || f.size > largest->size) largest = &f;
    }
    const LoadedFont* pick = atLeast ? atLeast : largest;
    return pick ? pick->font : nullptr;
}

}  // namespace engine
