#include "engine/platform/Window.h"

#include <SDL.h>
#include <dlfcn.h>

#include <cstdlib>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/render/GlLoader.h"

// libdbus keeps a read buffer of SDL's session-bus connection for the life of the
// process; it is not ours to free, so leak checks (sanitizer builds) ignore it.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }

namespace engine {
namespace {

SDL_Window* Sdl(void* w) { return static_cast<SDL_Window*>(w); }

// Mesa's driver libraries are loaded and unloaded with each GL display. Pinning them
// for the life of the process keeps their one-time allocations reachable, so leak
// checks report only our own leaks, and reopening a window costs less.
void PinGlDrivers() {
    for (const char* lib : {"libEGL_mesa.so.0", "libGLX_mesa.so.0", "libgallium_dri.so", "swrast_dri.so"})
        dlopen(lib, RTLD_LAZY | RTLD_NODELETE | RTLD_NOLOAD);
}

// What SDL's video set-up would find, judged from the environment alone (it takes tens of
// milliseconds to ask).
bool DisplayLooksPresent() {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (driver && *driver) return std::string_view(driver) != "dummy";
    for (const char* display : {"DISPLAY", "WAYLAND_DISPLAY"})
        if (const char* value = std::getenv(display); value && *value) return true;
    return false;
}

}  // namespace

std::unique_ptr<Window> Window::Create(const WindowOptions& options, std::string* error) {
    auto fail = [&](std::string why) -> std::unique_ptr<Window> {
        if (error) *error = std::move(why);
        return nullptr;
    };
    if (options.whileOpening && DisplayLooksPresent()) options.whileOpening();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return fail(std::string("no display: ") + SDL_GetError());

    std::unique_ptr<Window> w(new Window());
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    w->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                  options.height, flags);
    if (w->window_) w->context_ = SDL_GL_CreateContext(Sdl(w->window_));
    if (!w->window_) return fail(std::string("could not open a window: ") + SDL_GetError());
    if (!w->context_) return fail(std::string("no OpenGL 3.3 core context: ") + SDL_GetError());
    SDL_GL_MakeCurrent(Sdl(w->window_), w->context_);
    PinGlDrivers();
    std::string glError;
    if (!LoadGlFunctions(&glError)) return fail("OpenGL functions did not load: " + glError);

    w->vsync_ = options.vsync && SDL_GL_SetSwapInterval(1) == 0;
    if (!w->vsync_) SDL_GL_SetSwapInterval(0);
    return w;
}

Window::~Window() {
    if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    if (window_) SDL_DestroyWindow(Sdl(window_));
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

int Window::width() const {
    int w = 0;
    SDL_GetWindowSize(Sdl(window_), &w, nullptr);
    return w;
}

int Window::height() const {
    int h = 0;
    SDL_GetWindowSize(Sdl(window_), nullptr, &h);
    return h;
}

int Window::drawableWidth() const {
    int w = 0;
    SDL_GL_GetDrawableSize(Sdl(window_), &w, nullptr);
    return w;
}

int Window::drawableHeight() const {
    int h = 0;
    SDL_GL_GetDrawableSize(Sdl(window_), nullptr, &h);
    return h;
}

bool Window::fullscreen() const {
    return (SDL_GetWindowFlags(Sdl(window_)) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
}

void Window::SetFullscreen(bool on) {
    if (SDL_SetWindowFullscreen(Sdl(window_), on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
        log::Warning(std::string("Could not change fullscreen: ") + SDL_GetError());
}

std::string Window::driver() const {
    const char* name = SDL_GetCurrentVideoDriver();
    return name ? name : "";
}

void Window::SwapBuffers() { SDL_GL_SwapWindow(Sdl(window_)); }

}  // namespace engine
