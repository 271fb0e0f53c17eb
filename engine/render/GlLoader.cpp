#include "engine/render/GlLoader.h"

#include <GL/glew.h>

namespace engine {

bool LoadGlFunctions(std::string* error) {
    static bool loaded = false;
    if (loaded) return true;
    glewExperimental = GL_TRUE;
    const GLenum result = glewInit();
    // GLEW is built for GLX: under EGL it reports "no GLX display" after it has
    // loaded every function, which is fine for us.
    if (result != GLEW_OK && result != GLEW_ERROR_NO_GLX_DISPLAY) {
        if (error) *error = reinterpret_cast<const char*>(glewGetErrorString(result));
        return false;
    }
    if (!glCreateShader || !glGenVertexArrays) {
        if (error) *error = "the GL context does not provide OpenGL 3.3";
        return false;
    }
    glGetError();  // glewInit can leave an enum error behind on core profiles
    loaded = true;
    return true;
}

}  // namespace engine
