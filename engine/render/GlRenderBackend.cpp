/*
 * Renders a whole frame with OpenGL, either straight into the window or into a scaled or
 * multisampled target that is then copied to it. Create loads the GL functions and builds programs
 * and meshes; Draw then runs its passes in a fixed order: opaque parts, skinned models, instanced
 * batches, textured parts, sky, shadow blobs, translucent parts. The passes share GL state, so
 * moving one means checking what it expects and leaves set. MeasureSceneCost and WarmUp reuse the
 * same drawing code outside normal frames, to time the renderer and to prepare shaders.
 */
#include "engine/render/GlRenderBackend.h"

#include <GL/glew.h>
#include <malloc.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <glm/gtc/type_ptr.hpp>
#include <map>

#include "engine/core/Log.h"
#include "engine/core/MemoryLedger.h"
#include "engine/render/GlInstanced.h"
#include "engine/render/GlLoader.h"
#include "engine/render/GlProgram.h"
#include "engine/render/GlSceneTarget.h"
#include "engine/render/GlShaders.h"
#include "engine/render/GlSkinnedMeshes.h"
#include "engine/render/GlSky.h"
#include "engine/render/GlTextures.h"
#include "engine/render/RenderFrame.h"

namespace engine {
namespace {

GLuint LinkProgram(const char* vertex, const char* fragment, std::string* error) {
    return LinkGlProgram(vertex, fragment, error);
}

// Plain ids without a destructor: a copy names the same GL objects, so Release must be called on
// just one of them.
struct GpuMesh {
    GLuint vao = 0, vbo = 0, ebo = 0;
    GLsizei indexCount = 0;
    size_t bytes = 0;
};

// Vertex and index buffers alive, for the memory report.
size_t gMeshBytes = 0;
size_t gMeshCount = 0;

void CountMesh(const GpuMesh& m, bool added) {
    gMeshBytes = added ? gMeshBytes + m.bytes : gMeshBytes - m.bytes;
    gMeshCount = added ? gMeshCount + 1 : gMeshCount - 1;
    MemoryLedger::Set("mesh buffers", gMeshBytes, gMeshCount);
}

// The vertex array remembers the attribute pointers and the index buffer, so drawing needs only
// vao and indexCount. It is unbound at the end so that later buffer bindings cannot alter it.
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
    m.bytes = data.vertices.size() * sizeof(MeshVertex) + data.indices.size() * sizeof(uint32_t);
    CountMesh(m, true);
    return m;
}

// An empty mesh has vao 0 and is not counted, and deleting id 0 does nothing. Resetting m makes a
// second call do nothing, which keeps the unsigned totals from wrapping below zero.
void Release(GpuMesh& m) {
    if (m.vao) CountMesh(m, false);
    glDeleteVertexArrays(1, &m.vao);
    glDeleteBuffers(1, &m.vbo);
    glDeleteBuffers(1, &m.ebo);
    m = {};
}

glm::vec3 Rgb(const Color& c) { return {c.r, c.g, c.b}; }

}  // namespace

// Owns everything the backend draws with. Destroying it deletes GL objects, so the context must
// still be current at that point.
struct GlRenderBackend::Impl {
    GLuint meshProgram = 0;
    GLuint blobProgram = 0;
    std::array<GpuMesh, kPrimitiveTypeCount> meshes{};
    std::array<GpuMesh, kPrimitiveTypeCount> coarseMeshes{};
    // Discs with holes, by hole size; built the first time a size is drawn.
    std::map<float, GpuMesh> rings;
    GlSceneTarget target;
    GlSkinnedMeshes models;
    int drawCalls = 0;
    // Crowds and repeated parts, pictures on parts, and the sky with its clouds.
    GlTextureCache textures;
    GlInstancedDrawer instanced;
    GlTexturedDrawer textured;
    GlSky sky;

    struct MeshUniforms {
        GLint model, viewProjection, normalMatrix, color, lit, cameraPosition, sunDirection, sunColor, sunIntensity,
            skyTop, skyHorizon, ground, ambient, fog, shade, exposure;
    } mu{};
    struct BlobUniforms {
        GLint model, viewProjection, opacity;
    } bu{};

    ~Impl() {
        for (GpuMesh& m : meshes) Release(m);
        for (GpuMesh& m : coarseMeshes) Release(m);
        for (auto& [hole, m] : rings) Release(m);
        glDeleteProgram(meshProgram);
        glDeleteProgram(blobProgram);
    }

    // May return false with only some parts built; Create then destroys the Impl, which works
    // because unset ids are 0.
    bool Init(std::string* error) {
        meshProgram = LinkProgram(gl_shaders::kMeshVertex, gl_shaders::kMeshFragment, error);
        blobProgram = LinkProgram(gl_shaders::kBlobVertex, gl_shaders::kBlobFragment, error);
        if (!meshProgram || !blobProgram || !models.Init(error)) return false;
        if (!instanced.Init(error) || !textured.Init(error) || !sky.Init(error)) return false;
        bu = {glGetUniformLocation(blobProgram, "uModel"), glGetUniformLocation(blobProgram, "uViewProjection"),
              glGetUniformLocation(blobProgram, "uOpacity")};
        auto m = [&](const char* n) { return glGetUniformLocation(meshProgram, n); };
        // Filled by position, so the names must stay in the order of the fields in MeshUniforms.
        mu = {m("uModel"),          m("uViewProjection"), m("uNormalMatrix"), m("uColor"),        m("uLit"),
              m("uCameraPosition"), m("uSunDirection"),   m("uSunColor"),     m("uSunIntensity"), m("uSkyTop"),
              m("uSkyHorizon"),     m("uGround"),         m("uAmbient"),      m("uFog"),          m("uShade"),
              m("uExposure")};
        for (int i = 0; i < kPrimitiveTypeCount; ++i) {
            meshes[i] = Upload(BuildPrimitiveMesh(static_cast<PrimitiveType>(i)));
            coarseMeshes[i] = Upload(BuildCoarsePrimitiveMesh(static_cast<PrimitiveType>(i)));
        }

        return true;
    }

    // A disc with a hole gets one mesh per exact hole size, kept until the Impl is destroyed, so
    // each new size adds buffers for good. Such discs have a single level of detail and ignore
    // coarse. The returned reference survives later insertions into the map.
    const GpuMesh& MeshFor(PrimitiveType type, float hole, bool coarse) {
        if (type != PrimitiveType::Disc || hole <= 0)
            return (coarse ? coarseMeshes : meshes)[static_cast<size_t>(type)];
        auto it = rings.find(hole);
        if (it == rings.end()) it = rings.emplace(hole, Upload(BuildRingMesh(hole))).first;
        return it->second;
    }

    // Leaves meshProgram in use with everything set but the per-object uniforms, as DrawMesh
    // expects. GL keeps uniform values with the program, so one call serves both the opaque and
    // the translucent pass.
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
        glUniform1f(mu.shade, std::clamp(f.shade, 0.0f, 1.0f));
        glUniform1f(mu.exposure, e.exposure);
    }

    void DrawMesh(const GpuMesh& m, const glm::mat4& model, const Color& color, bool lit) {
        // The view matrix mirrors z, so outward faces wind clockwise on screen, unless
        // the object itself is mirrored by a negative scale.
        glFrontFace(glm::determinant(glm::mat3(model)) >= 0 ? GL_CW : GL_CCW);
        glUniformMatrix4fv(mu.model, 1, GL_FALSE, glm::value_ptr(model));
        // Normals need the inverse transpose to stay at right angles to the surface under uneven
        // scale: scale (2, 1, 1) multiplies them by (0.5, 1, 1) before any normalizing. The
        // inverse exists only if no axis has scale 0.
        const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(model)));
        glUniformMatrix3fv(mu.normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
        glUniform4f(mu.color, color.r, color.g, color.b, color.a);
        glUniform1i(mu.lit, lit ? 1 : 0);
        glBindVertexArray(m.vao);
        glDrawElements(GL_TRIANGLES, m.indexCount, GL_UNSIGNED_INT, nullptr);
        ++drawCalls;
    }

    void DrawItem(const MeshDraw& item, bool coarse) {
        DrawMesh(MeshFor(item.mesh, item.hole, coarse), item.model, item.color, item.lit);
    }

    // Binds where the 3D view is drawn at `quality` and returns its size; the window itself
    // when the view is full size and single-sampled.
    glm::ivec2 BindSceneTarget(const QualitySettings& quality, int width, int height, bool* offscreen) {
        // At 1280 by 720 with renderScale 0.75 the view is 960 by 540. The floor of one pixel
        // covers tiny windows.
        const float scale = std::clamp(quality.renderScale, 0.1f, 1.0f);
        const glm::ivec2 size(std::max(1, static_cast<int>(std::lround(width * scale))),
                              std::max(1, static_cast<int>(std::lround(height * scale))));
        *offscreen = (size.x != width || size.y != height || quality.msaaSamples > 0) &&
                     target.Bind(size.x, size.y, quality.msaaSamples);
        // Also taken when target.Bind returns false: the view is then drawn at full size into the
        // window.
        if (!*offscreen) {
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            return {width, height};
        }
        return size;
    }

    // Picks and clears the destination, draws the passes, resets the GL state and copies an
    // offscreen view to the window. drawCalls starts from 0 here and counts that copy too.
    void Draw(const RenderFrame& f) {
        drawCalls = 0;
        // The frame after new copies or pictures first went up (and the driver compiled what
        // draws them), the heap that compiling used and freed goes back to the system.
        if (instanced.uploaded() || textures.uploaded()) malloc_trim(0);
        // Returning here also means the instanced batches are not aged, as instanced.Draw is not
        // reached.
        if (!f.hasCamera) {
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            glViewport(0, 0, f.width, f.height);
            glClearColor(0, 0, 0, 1);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            return;
        }
        bool offscreen = false;
        const glm::ivec2 size = BindSceneTarget(f.quality, f.width, f.height, &offscreen);
        glViewport(0, 0, size.x, size.y);
        // glClear leaves depth alone while depth writes are off, so the mask comes before the
        // clears.
        glDepthMask(GL_TRUE);
        if (f.skyBackground) {
            // The sky covers whatever the meshes leave.
            glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        } else {
            glClearColor(f.clearColor.r, f.clearColor.g, f.clearColor.b, 1);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        }
        const glm::mat4 viewProjection = f.projection * f.view;
        const DrawOrder order = OrderForDrawing(f, size.y);

        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LESS);
        glEnable(GL_CULL_FACE);
        glCullFace(GL_BACK);
        glDisable(GL_BLEND);
        SetMeshFrameUniforms(f, viewProjection);
        for (const DrawEntry& e : order.opaque) DrawItem(f.items[e.item], e.coarse);
        drawCalls += models.Draw(f, viewProjection, size.y);
        drawCalls += instanced.Draw(f, viewProjection);
        drawCalls += textured.Draw(f, order, viewProjection, textures);
        if (f.skyBackground) drawCalls += sky.Draw(f, viewProjection, textures);

        // From here on surfaces blend over the finished opaque scene. Depth is still tested but no
        // longer written, so a translucent surface does not hide another drawn after it.
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glDepthMask(GL_FALSE);
        // Blobs sit a hair above the ground and lose to anything standing on it.
        glEnable(GL_POLYGON_OFFSET_FILL);
        glPolygonOffset(-1, -4);
        glUseProgram(blobProgram);
        glUniformMatrix4fv(bu.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
        // An earlier pass may have left the other winding. A blob's matrix never mirrors, since x
        // and z share one scale.
        glFrontFace(GL_CW);
        const GpuMesh& disc = meshes[static_cast<size_t>(PrimitiveType::Disc)];
        for (const ShadowBlob& s : f.shadows) {
            // The disc mesh is taken as one unit across, so a radius of 1.5 scales it by 3.
            const glm::mat4 model = glm::scale(glm::translate(glm::mat4(1), s.centre + glm::vec3(0, 0.01f, 0)),
                                               glm::vec3(s.radius * 2, 1, s.radius * 2));
            glUniformMatrix4fv(bu.model, 1, GL_FALSE, glm::value_ptr(model));
            glUniform1f(bu.opacity, s.opacity);
            glBindVertexArray(disc.vao);
            glDrawElements(GL_TRIANGLES, disc.indexCount, GL_UNSIGNED_INT, nullptr);
            ++drawCalls;
        }
        glDisable(GL_POLYGON_OFFSET_FILL);
        // The blob program replaced it; the frame uniforms set before the opaque pass still hold.
        glUseProgram(meshProgram);
        for (const DrawEntry& e : order.translucent) DrawItem(f.items[e.item], e.coarse);

        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
        glDisable(GL_CULL_FACE);
        glDisable(GL_DEPTH_TEST);
        glBindVertexArray(0);
        glUseProgram(0);
        if (offscreen) {
            target.CopyToWindow(f.width, f.height);
            ++drawCalls;
        }
        glViewport(0, 0, f.width, f.height);
        // A software renderer starts drawing the scene now, while the interface is built.
        glFlush();
    }

    // A quad of lit geometry over the whole viewport, drawn `layers` times with nothing
    // rejected, in the state opaque parts are drawn with (so it prepares that shader too).
    void DrawProbeLayers(int layers) {
        glUseProgram(meshProgram);
        RenderFrame f;
        // An identity view-projection lets the model matrix below place the quad directly in clip
        // space.
        SetMeshFrameUniforms(f, glm::mat4(1));
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LESS);
        glDepthMask(GL_TRUE);
        glDisable(GL_CULL_FACE);
        glDisable(GL_BLEND);
        // The unit plane (x-z) turned to face the screen and stretched over all of clip space.
        glm::mat4 model(0);
        // The columns are where x, y and z end up: a mesh corner at (0.5, 0, 0.5) lands on (1, 1,
        // 0), the top right of the viewport. Swapping the axes also mirrors the quad, but with
        // culling off the winding does not matter.
        model[0] = {2, 0, 0, 0};
        model[1] = {0, 0, 1, 0};
        model[2] = {0, 2, 0, 0};
        model[3] = {0, 0, 0, 1};
        for (int i = 0; i < layers; ++i) {
            // The layers all lie at the same depth and GL_LESS rejects equals, so without this
            // clear only the first would be shaded.
            glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
            DrawMesh(meshes[static_cast<size_t>(PrimitiveType::Plane)], model, Color::Hex(0x4f9a3e), true);
        }
        glDisable(GL_DEPTH_TEST);
    }

    // Returns the milliseconds for two full layers of lit pixels, plus the copy to the window when
    // drawn offscreen; the time is not divided by the layer count. With scaled set it draws at the
    // Low preset's renderScale, falling back to the window if the target cannot be bound. The
    // window is left black.
    double MeasureSceneCost(bool scaled, int width, int height) {
        using Clock = std::chrono::steady_clock;
        constexpr int kLayers = 2;
        const float scale = scaled ? SettingsFor(QualityPreset::Low).renderScale : 1.0f;
        const int drawnWidth = std::max(1, static_cast<int>(std::lround(width * scale)));
        const int drawnHeight = std::max(1, static_cast<int>(std::lround(height * scale)));
        auto draw = [&](int layers, int size) {
            const bool offscreen = scaled && target.Bind(drawnWidth, drawnHeight, 0);
            if (!offscreen) glBindFramebuffer(GL_FRAMEBUFFER, 0);
            glEnable(GL_SCISSOR_TEST);
            glScissor(0, 0, size, size);
            glViewport(0, 0, drawnWidth, drawnHeight);
            DrawProbeLayers(layers);
            if (offscreen) target.CopyToWindow(width, height);
            glDisable(GL_SCISSOR_TEST);
            // Waits until GL has finished; otherwise the clock might only time the queuing of
            // commands.
            glFinish();
        };
        // The first draw prepares the driver's shaders for this state; keep it out of the measure.
        draw(1, 8);
        const auto start = Clock::now();
        draw(kLayers, std::max(width, height));
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, width, height);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glUseProgram(0);
        glBindVertexArray(0);
        return ms;
    }

    // A frame of a few pixels with the kinds of draw of `stage` and those before it, so the
    // driver prepares their shaders before a real frame needs them.
    void WarmUp(const QualitySettings& quality, int width, int height, int stage) {
        // Stages add up: 0 draws a box and a skinned model, 1 adds a shadow blob and 2 a
        // half-transparent sphere.
        RenderFrame f;
        f.width = width;
        f.height = height;
        f.hasCamera = true;
        f.quality = quality;
        f.projection = glm::perspective(1.0f, 1.0f, 0.1f, 100.0f);
        const glm::mat4 ahead = glm::translate(glm::mat4(1), glm::vec3(0, 0, -5));
        f.items.push_back({PrimitiveType::Box, ahead, Color::Hex(0x808080), true});
        f.skinned.push_back(GlSkinnedMeshes::WarmUpDraw(ahead));
        if (stage >= 1) f.shadows.push_back({{0, 0, -5}, 1, 0.5f});
        if (stage >= 2) f.items.push_back({PrimitiveType::Sphere, ahead, Color::Hex(0x808080, 0.5f), true});
        // The scissor keeps both clears and triangles to a 4 by 4 pixel corner, so little time
        // goes on filling pixels.
        glEnable(GL_SCISSOR_TEST);
        glScissor(0, 0, 4, 4);
        Draw(f);
        glDisable(GL_SCISSOR_TEST);
        glFinish();
    }
};

// GL entry points loaded by GLEW cannot be called until LoadGlFunctions has run, so it comes
// before the Impl is set up. Returns null, with the reason passed through error, when loading or
// Init fails.
std::unique_ptr<GlRenderBackend> GlRenderBackend::Create(std::string* error) {
    if (!LoadGlFunctions(error)) return nullptr;
    auto impl = std::make_unique<Impl>();
    if (!impl->Init(error)) return nullptr;
    return std::unique_ptr<GlRenderBackend>(new GlRenderBackend(std::move(impl)));
}

GlRenderBackend::GlRenderBackend(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
// Defaulted here, where Impl is complete, because unique_ptr needs the full type to delete it.
GlRenderBackend::~GlRenderBackend() = default;

void GlRenderBackend::Draw(const RenderFrame& frame) { impl_->Draw(frame); }
double GlRenderBackend::MeasureSceneCost(bool scaled, int width, int height) {
    return impl_->MeasureSceneCost(scaled, width, height);
}
void GlRenderBackend::WarmUp(const QualitySettings& quality, int width, int height, int stage) {
    impl_->WarmUp(quality, width, height, stage);
}
// Gives the last Draw's count. MeasureSceneCost adds its probe layers to the same counter, which
// stays raised until the next Draw starts from 0.
int GlRenderBackend::lastDrawCalls() const { return impl_->drawCalls; }

}  // namespace engine
