/*
 * Paints the sky with one screen-covering triangle whose fragment shader works out gradient,
 * clouds and sun from the view ray of each pixel. Init links the program, uploads the triangle and
 * sets up a cloud picture that is painted later, on demand. Draw belongs after the opaque meshes,
 * because the depth test is what limits it to the pixels they left open. It gets the cloud texture
 * from the caller's cache.
 */
#include "engine/render/GlSky.h"

#include <GL/glew.h>

#include <algorithm>
#include <glm/gtc/type_ptr.hpp>

#include "engine/render/CloudPicture.h"
#include "engine/render/GlProgram.h"
#include "engine/render/GlTextures.h"

namespace engine {
namespace {

constexpr int kCloudPixels = 128;
// At 0.004 the picture takes 250 seconds to drift its own width along one axis; the shader moves
// the other axis at 0.4 of that speed.
constexpr float kCloudDrift = 0.004f;  // picture widths a second

const char* const kVertex = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
uniform mat4 uInverseViewProjection;
uniform vec3 uCameraPosition;
out vec3 vRay;
void main() {
    // The ray through a far-plane point is linear across the screen, so it interpolates exactly.
    vec4 far = uInverseViewProjection * vec4(aPosition, 1.0, 1.0);
    vRay = far.xyz / far.w - uCameraPosition;
    // Just inside the far plane: drawn after everything else, it fills only what nothing covers.
    gl_Position = vec4(aPosition, 0.99999, 1.0);
}
)";

// Below the horizon the ground colour is reached at up = -1/6. Adding 0.12 to up keeps the cloud
// lookup finite at the horizon, where the clouds also fade out. The sun is two falloffs over 1 -
// cos(angle): the disc halves about 2 degrees from its centre, the glow about 14. Full cloud adds
// 0.02, which wipes out the disc but leaves roughly 0.6 of the glow.
const char* const kFragment = R"(#version 330 core
in vec3 vRay;
uniform vec3 uSkyTop;
uniform vec3 uSkyHorizon;
uniform vec3 uGround;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform float uShade;
uniform float uExposure;
uniform vec3 uCloud;  // cover, brightness, drift
uniform sampler2D uClouds;
out vec4 fragColor;
void main() {
    vec3 dir = normalize(vRay);
    float up = dir.y;
    vec3 color = up >= 0.0 ? mix(uSkyHorizon, uSkyTop, pow(up, 0.55))
                           : mix(uSkyHorizon, uGround, clamp(-up * 6.0, 0.0, 1.0));
    float away = 1.0 - dot(dir, uSunDirection);
    if (uCloud.x > 0.0 && up > 0.0) {
        // A flat layer overhead, seen ever more edge-on towards the horizon.
        vec2 uv = dir.xz / (up + 0.12) * 0.18 + vec2(uCloud.z, uCloud.z * 0.4);
        float thick = texture(uClouds, uv).r * uCloud.x * smoothstep(0.0, 0.25, up);
        color = mix(color, mix(uSkyHorizon, vec3(1.0), 0.55) * uCloud.y, thick);
        away += thick * 0.02;  // thick cloud dims the sun
    }
    color += uSunColor * (exp2(away * -1298.4) * 0.9 + exp2(away * -34.6) * 0.18);
    // The sky is left off the tone curve: it is the brightest thing and a cheap pixel matters here.
    fragColor = vec4(min(color * uExposure, vec3(1.0)) * uShade, 1.0);
}
)";

glm::vec3 Rgb(const Color& c) { return {c.r, c.g, c.b}; }

}  // namespace

GlSky::~GlSky() {
    glDeleteVertexArrays(1, &vao_);
    glDeleteBuffers(1, &vbo_);
    glDeleteProgram(program_);
}

bool GlSky::Init(std::string* error) {
    program_ = LinkGlProgram(kVertex, kFragment, error);
    if (!program_) return false;
    // The long edge runs through (1, 1), so the triangle just covers the square from -1 to 1, with
    // no diagonal seam inside the picture.
    const float tri[] = {-1, -1, 3, -1, -1, 3};  // one triangle over the screen
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, sizeof tri, tri, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), nullptr);
    glBindVertexArray(0);
    clouds_ = std::make_shared<TextureSource>([] { return PaintClouds(kCloudPixels, 7); }, true);
    return true;
}

int GlSky::Draw(const RenderFrame& f, const Mat4& viewProjection, GlTextureCache& textures) {
    const EnvironmentSettings& e = f.environment;
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    // The triangle winds counter-clockwise, and which winding counts as front varies with the
    // models drawn before, so culling could drop it.
    glDisable(GL_CULL_FACE);
    glUseProgram(program_);
    auto u = [&](const char* name) { return glGetUniformLocation(program_, name); };
    glUniformMatrix4fv(u("uInverseViewProjection"), 1, GL_FALSE, glm::value_ptr(glm::inverse(viewProjection)));
    glUniform3fv(u("uCameraPosition"), 1, glm::value_ptr(f.cameraPosition));
    glUniform3fv(u("uSkyTop"), 1, glm::value_ptr(Rgb(e.skyTop)));
    glUniform3fv(u("uSkyHorizon"), 1, glm::value_ptr(Rgb(e.skyHorizon)));
    glUniform3fv(u("uGround"), 1, glm::value_ptr(Rgb(e.groundColor)));
    glUniform3fv(u("uSunDirection"), 1, glm::value_ptr(glm::normalize(e.sunDirection)));
    glUniform3fv(u("uSunColor"), 1, glm::value_ptr(Rgb(e.sunColor)));
    glUniform1f(u("uShade"), std::clamp(f.shade, 0.0f, 1.0f));
    glUniform1f(u("uExposure"), e.exposure);
    glUniform3f(u("uCloud"), e.cloudCover, e.cloudBrightness, f.time * kCloudDrift);
    // Sampler 0 matches the texture unit made active next. With no cloud cover the shader skips
    // the lookup, so no picture is needed.
    glUniform1i(u("uClouds"), 0);
    glActiveTexture(GL_TEXTURE0);
    // The clouds are painted the first time a sky with them is drawn.
    glBindTexture(GL_TEXTURE_2D, e.cloudCover > 0 ? textures.Get(clouds_) : 0);
    glBindVertexArray(vao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindTexture(GL_TEXTURE_2D, 0);
    // Sets fixed values rather than the caller's earlier ones: callers get a less-than depth test
    // and culling on.
    glDepthFunc(GL_LESS);
    glEnable(GL_CULL_FACE);
    return 1;
}

}  // namespace engine
