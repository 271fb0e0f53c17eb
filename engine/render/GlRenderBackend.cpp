#include "engine/render/GlRenderBackend.h"

#include <GL/glew.h>

#include <algorithm>
#include <array>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/Log.h"
#include "engine/render/GlLoader.h"
#include "engine/render/GlShaders.h"
#include "engine/render/RenderFrame.h"

namespace engine {
namespace {

GLuint CompileShader(GLenum kind, const char* source, std::string* error) {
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

GLuint LinkProgram(const char* vertex, const char* fragment, std::string* error) {
    const GLuint vs = CompileShader(GL_VERTEX_SHADER, vertex, error);
    if (!vs) return 0;
    const GLuint fs = CompileShader(GL_FRAGMENT_SHADER, fragment, error);
    if (!fs) {
        glDeleteShader(vs);
        return 0;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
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

struct GpuMesh {
    GLuint vao = 0, vbo = 0, ebo = 0;
    GLsizei indexCount = 0;
};

GpuMesh Upload(const MeshData& data) {
    GpuMesh m;
    glGenVertexArrays(1, &m.vao);
    glGenBuffers(1, &m.vbo);
    glGenBuffers(1, &m.ebo);
    glBindVertexArray(m.vao);
    glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshVertex)),
                 data.vertices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.ebo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(uint32_t)),
                 data.indices.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                          reinterpret_cast<void*>(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                          reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
    glBindVertexArray(0);
    m.indexCount = static_cast<GLsizei>(data.indices.size());
    return m;
}

void Release(GpuMesh& m) {
    glDeleteVertexArrays(1, &m.vao);
    glDeleteBuffers(1, &m.vbo);
    glDeleteBuffers(1, &m.ebo);
    m = {};
}

glm::vec3 Rgb(const Color& c) { return {c.r, c.g, c.b}; }

}  // namespace

struct GlRenderBackend::Impl {
    GLuint meshProgram = 0;
    GLuint skyProgram = 0;
    std::array<GpuMesh, kPrimitiveTypeCount> meshes{};
    GLuint skyVao = 0, skyVbo = 0;
    int drawCalls = 0;

    struct MeshUniforms {
        GLint model, viewProjection, normalMatrix, color, mode, cameraPosition, sunDirection, sunColor,
            sunIntensity, skyTop, skyHorizon, ground, ambient, fog;
    } mu{};
    struct SkyUniforms {
        GLint inverseViewProjection, cameraPosition, skyTop, skyHorizon, ground, sunDirection, sunColor;
    } su{};

    ~Impl() {
        for (GpuMesh& m : meshes) Release(m);
        glDeleteVertexArrays(1, &skyVao);
        glDeleteBuffers(1, &skyVbo);
        glDeleteProgram(meshProgram);
        glDeleteProgram(skyProgram);
    }

    bool Init(std::string* error) {
        meshProgram = LinkProgram(gl_shaders::kMeshVertex, gl_shaders::kMeshFragment, error);
        skyProgram = LinkProgram(gl_shaders::kSkyVertex, gl_shaders::kSkyFragment, error);
        if (!meshProgram || !skyProgram) return false;
        auto m = [&](const char* n) { return glGetUniformLocation(meshProgram, n); };
        mu = {m("uModel"),     m("uViewProjection"), m("uNormalMatrix"), m("uColor"),  m("uMode"),
              m("uCameraPosition"), m("uSunDirection"), m("uSunColor"), m("uSunIntensity"), m("uSkyTop"),
              m("uSkyHorizon"), m("uGround"),         m("uAmbient"),      m("uFog")};
        auto s = [&](const char* n) { return glGetUniformLocation(skyProgram, n); };
        su = {s("uInverseViewProjection"), s("uCameraPosition"), s("uSkyTop"),  s("uSkyHorizon"),
              s("uGround"),                s("uSunDirection"),   s("uSunColor")};
        for (int i = 0; i < kPrimitiveTypeCount; ++i) meshes[i] = Upload(BuildPrimitiveMesh(static_cast<PrimitiveType>(i)));

        // One triangle that covers the screen.
        const float tri[] = {-1, -1, 3, -1, -1, 3};
        glGenVertexArrays(1, &skyVao);
        glGenBuffers(1, &skyVbo);
        glBindVertexArray(skyVao);
        glBindBuffer(GL_ARRAY_BUFFER, skyVbo);
        glBufferData(GL_ARRAY_BUFFER, sizeof tri, tri, GL_STATIC_DRAW);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), nullptr);
        glBindVertexArray(0);
        return true;
    }

    void DrawSky(const RenderFrame& f, const glm::mat4& viewProjection) {
        const EnvironmentSettings& e = f.environment;
        glDisable(GL_DEPTH_TEST);
        glDepthMask(GL_FALSE);
        glUseProgram(skyProgram);
        glUniformMatrix4fv(su.inverseViewProjection, 1, GL_FALSE, glm::value_ptr(glm::inverse(viewProjection)));
        glUniform3fv(su.cameraPosition, 1, glm::value_ptr(f.cameraPosition));
        glUniform3fv(su.skyTop, 1, glm::value_ptr(Rgb(e.skyTop)));
        glUniform3fv(su.skyHorizon, 1, glm::value_ptr(Rgb(e.skyHorizon)));
        glUniform3fv(su.ground, 1, glm::value_ptr(Rgb(e.groundColor)));
        const glm::vec3 sun = glm::normalize(e.sunDirection);
        glUniform3fv(su.sunDirection, 1, glm::value_ptr(sun));
        glUniform3fv(su.sunColor, 1, glm::value_ptr(Rgb(e.sunColor)));
        glBindVertexArray(skyVao);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        ++drawCalls;
        glDepthMask(GL_TRUE);
    }

    void SetMeshFrameUniforms(const RenderFrame& f, const glm::mat4& viewProjection) {
        const EnvironmentSettings& e = f.environment;
        glUseProgram(meshProgram);
        glUniformMatrix4fv(mu.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
        glUniform3fv(mu.cameraPosition, 1, glm::value_ptr(f.cameraPosition));
        glUniform3fv(mu.sunDirection, 1, glm::value_ptr(glm::normalize(e.sunDirection)));
        glUniform3fv(mu.sunColor, 1, glm::value_ptr(Rgb(e.sunColor)));
        glUniform1f(mu.sunIntensity, e.sunIntensity);
        glUniform3fv(mu.skyTop, 1, glm::value_ptr(Rgb(e.skyTop)));
        glUniform3fv(mu.skyHorizon, 1, glm::value_ptr(Rgb(e.skyHorizon)));
        glUniform3fv(mu.ground, 1, glm::value_ptr(Rgb(e.groundColor)));
        glUniform1f(mu.ambient, e.ambientIntensity);
        glUniform2f(mu.fog, e.fogStart, e.fogEnd);
    }

    void DrawMesh(PrimitiveType type, const glm::mat4& model, const Color& color, int mode) {
        // The view matrix mirrors z, so outward faces wind clockwise on screen, unless
        // the object itself is mirrored by a negative scale.
        glFrontFace(glm::determinant(glm::mat3(model)) >= 0 ? GL_CW : GL_CCW);
        glUniformMatrix4fv(mu.model, 1, GL_FALSE, glm::value_ptr(model));
        const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(model)));
        glUniformMatrix3fv(mu.normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
        glUniform4f(mu.color, color.r, color.g, color.b, color.a);
        glUniform1i(mu.mode, mode);
        const GpuMesh& m = meshes[static_cast<size_t>(type)];
        glBindVertexArray(m.vao);
        glDrawElements(GL_TRIANGLES, m.indexCount, GL_UNSIGNED_INT, nullptr);
        ++drawCalls;
    }

    void Draw(const RenderFrame& f) {
        drawCalls = 0;
        glViewport(0, 0, f.width, f.height);
        const Color clear = f.hasCamera ? f.clearColor : Color(0, 0, 0, 1);
        glClearColor(clear.r, clear.g, clear.b, 1);
        glDepthMask(GL_TRUE);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        if (!f.hasCamera) return;
        const glm::mat4 viewProjection = f.projection * f.view;
        if (f.skyBackground) DrawSky(f, viewProjection);

        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LESS);
        glEnable(GL_CULL_FACE);
        glCullFace(GL_BACK);
        glDisable(GL_BLEND);
        SetMeshFrameUniforms(f, viewProjection);

        std::vector<const MeshDraw*> translucent;
        for (const MeshDraw& item : f.items) {
            if (item.color.a < 1) {
                translucent.push_back(&item);
                continue;
            }
            DrawMesh(item.mesh, item.model, item.color, item.lit ? 0 : 1);
        }

        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glDepthMask(GL_FALSE);
        // Blobs sit a hair above the ground and lose to anything standing on it.
        glEnable(GL_POLYGON_OFFSET_FILL);
        glPolygonOffset(-1, -4);
        for (const ShadowBlob& s : f.shadows) {
            const glm::mat4 model = glm::scale(glm::translate(glm::mat4(1), s.centre + glm::vec3(0, 0.01f, 0)),
                                               glm::vec3(s.radius * 2, 1, s.radius * 2));
            DrawMesh(PrimitiveType::Disc, model, Color(0, 0, 0, s.opacity), 2);
        }
        glDisable(GL_POLYGON_OFFSET_FILL);

        const glm::vec3 eye = f.cameraPosition;
        std::sort(translucent.begin(), translucent.end(), [&](const MeshDraw* a, const MeshDraw* b) {
            return glm::distance(glm::vec3(a->model[3]), eye) > glm::distance(glm::vec3(b->model[3]), eye);
        });
        for (const MeshDraw* item : translucent) DrawMesh(item->mesh, item->model, item->color, item->lit ? 0 : 1);

        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
        glDisable(GL_CULL_FACE);
        glDisable(GL_DEPTH_TEST);
        glBindVertexArray(0);
        glUseProgram(0);
    }
};

std::unique_ptr<GlRenderBackend> GlRenderBackend::Create(std::string* error) {
    if (!LoadGlFunctions(error)) return nullptr;
    auto impl = std::make_unique<Impl>();
    if (!impl->Init(error)) return nullptr;
    return std::unique_ptr<GlRenderBackend>(new GlRenderBackend(std::move(impl)));
}

GlRenderBackend::GlRenderBackend(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
GlRenderBackend::~GlRenderBackend() = default;

void GlRenderBackend::Draw(const RenderFrame& frame) { impl_->Draw(frame); }
int GlRenderBackend::lastDrawCalls() const { return impl_->drawCalls; }

}  // namespace engine
