/*
 * Compiles and links GL programs and supplies the shading code and uniforms they have in common. A
 * caller pastes kGlLightingGlsl into its vertex shader, links with LinkGlProgram, then makes the
 * program current and calls SetGlLightUniforms before drawing. Uniforms are looked up by string,
 * so a name changed in the GLSL has to change in SetGlLightUniforms too.
 */
#include "engine/render/GlProgram.h"

#include <GL/glew.h>

#include <algorithm>
#include <glm/gtc/type_ptr.hpp>

#include "engine/render/RenderFrame.h"

namespace engine {
namespace {

// Returns 0 on failure with nothing left to delete; the log is cut to fit 1024 bytes, and error
// may be null.
GLuint Compile(GLenum kind, const char* source, std::string* error) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char text[1024] = {};
        glGetShaderInfoLog(shader, sizeof text, nullptr, text);
        if (error) *error = std::string("shader did not compile: ") + text;
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

void Vec3Uniform(GLuint program, const char* name, const glm::vec3& v) {
    glUniform3fv(glGetUniformLocation(program, name), 1, glm::value_ptr(v));
}
glm::vec3 Rgb(const Color& c) { return {c.r, c.g, c.b}; }

}  // namespace

// Fill light goes by n.y: 1 takes all sky, -1 all ground, 0 half of each. After exposure, ToneMap
// keeps values up to 0.7 and bends the rest towards 1, so 1.0 comes out near 0.89. With uFog (50,
// 250) a point 150 away has haze 0.5 * 0.85 = 0.425; the divisor is at least 1, so equal fog
// distances cannot divide by zero.
const char* const kGlLightingGlsl = R"(
uniform mat4 uViewProjection;
uniform vec3 uCameraPosition;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform float uSunIntensity;
uniform vec3 uSkyTop;
uniform vec3 uSkyHorizon;
uniform vec3 uGround;
uniform float uAmbient;
uniform vec2 uFog;
uniform float uShade;
uniform float uExposure;
vec3 LightOf(vec3 n, vec3 world) {
    float diffuse = max(dot(n, uSunDirection), 0.0);
    vec3 sky = mix(uSkyHorizon, uSkyTop, 0.5);
    return uSunColor * uSunIntensity * diffuse + mix(uGround, sky, n.y * 0.5 + 0.5) * uAmbient;
}
// Bright light rolls off softly instead of clipping; darker colours are kept as they are.
vec3 ToneMap(vec3 c) {
    c *= uExposure;
    return min(c, 0.7) + 0.3 * (1.0 - exp(-max(c - 0.7, 0.0) / 0.3));
}
float HazeOf(vec3 world) {
    return clamp((length(world - uCameraPosition) - uFog.x) / max(uFog.y - uFog.x, 1.0), 0.0, 1.0) * 0.85;
}
vec3 FinishHazed(vec3 color, float haze) { return ToneMap(mix(color, uSkyHorizon, haze)) * uShade; }
vec3 Finish(vec3 color, vec3 world) { return FinishHazed(color, HazeOf(world)); }
)";

unsigned LinkGlProgram(const char* vertex, const char* fragment, std::string* error) {
    const GLuint vs = Compile(GL_VERTEX_SHADER, vertex, error);
    if (!vs) return 0;
    const GLuint fs = Compile(GL_FRAGMENT_SHADER, fragment, error);
    if (!fs) {
        glDeleteShader(vs);
        return 0;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // Only marks the shaders for deletion: they live on while attached and go with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char text[1024] = {};
        glGetProgramInfoLog(program, sizeof text, nullptr, text);
        if (error) *error = std::string("shader program did not link: ") + text;
        glDeleteProgram(program);
        return 0;
    }
    return program;
}

void SetGlLightUniforms(unsigned program, const RenderFrame& f, const Mat4& viewProjection) {
    const EnvironmentSettings& e = f.environment;
    glUniformMatrix4fv(glGetUniformLocation(program, "uViewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
    Vec3Uniform(program, "uCameraPosition", f.cameraPosition);
    // LightOf uses the dot product as a cosine, so the direction must have length 1; a zero vector
    // cannot be normalized.
    Vec3Uniform(program, "uSunDirection", glm::normalize(e.sunDirection));
    Vec3Uniform(program, "uSunColor", Rgb(e.sunColor));
    glUniform1f(glGetUniformLocation(program, "uSunIntensity"), e.sunIntensity);
    Vec3Uniform(program, "uSkyTop", Rgb(e.skyTop));
    Vec3Uniform(program, "uSkyHorizon", Rgb(e.skyHorizon));
    Vec3Uniform(program, "uGround", Rgb(e.groundColor));
    glUniform1f(glGetUniformLocation(program, "uAmbient"), e.ambientIntensity);
    glUniform2f(glGetUniformLocation(program, "uFog"), e.fogStart, e.fogEnd);
    glUniform1f(glGetUniformLocation(program, "uShade"), std::clamp(f.shade, 0.0f, 1.0f));
    glUniform1f(glGetUniformLocation(program, "uExposure"), e.exposure);
}

}  // namespace engine
