/*
 * Uploads model meshes to GL buffers and draws a frame's skinned and static models through one
 * shader program. Init must link that program before Draw does anything, and the GL context has to
 * be current throughout, destruction included. Draw sets the camera and light once, then for each
 * visible entry picks the full or coarse mesh, gets its buffers from a cache keyed by mesh
 * address, and sends bones, part colours and index ranges. The vertex layout, the 32-slot colour
 * table and the shader's attribute and array declarations must change together. Buffer sizes are
 * totalled across instances and reported to the memory ledger.
 */
#include "engine/render/GlSkinnedMeshes.h"

#include <GL/glew.h>

#include <algorithm>
#include <cstddef>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/MemoryLedger.h"
#include "engine/render/GlProgram.h"
#include "engine/render/GlShaders.h"
#include "engine/render/GlSkinnedShaders.h"
#include "engine/render/Model.h"
#include "engine/render/RenderFrame.h"

namespace engine {
namespace {

// Eighteen floats, 72 bytes with no padding, used as the stride in BuffersFor. Joints and part are
// whole numbers stored as floats; the shader adds 0.5 before truncating, so 2.9999 still reads as
// 3.
struct GpuVertex {
    float position[3];
    float normal[3];
    float color[3];
    float joints[4];
    float weights[4];
    float part;  // the primitive, a slot of the colour table
};

// Slots of the colour table; primitives from the last slot on take turns in it.
constexpr uint32_t kPartSlots = 32;

// Shared by all instances, so the ledger shows one total rather than the last renderer's share.
size_t gBytes = 0;
size_t gCount = 0;

// Removal must pass the same byte count that was added: the totals are unsigned and would wrap
// below zero.
void Count(size_t bytes, bool added) {
    gBytes = added ? gBytes + bytes : gBytes - bytes;
    gCount = added ? gCount + 1 : gCount - 1;
    MemoryLedger::Set("model buffers", gBytes, gCount);
}

glm::vec3 Rgb(const Color& c) { return {c.r, c.g, c.b}; }

// The one bone of a static mesh.
const Mat4 kIdentityBone{1};

}  // namespace

// The model is built on the first call and held by the static pointer, so later calls reuse the
// same mesh address and its cached buffers stay valid. The radius of 1.5 encloses the triangle,
// whose far corners lie about 1.41 from the origin.
SkinnedDraw GlSkinnedMeshes::WarmUpDraw(const glm::mat4& world) {
    static const std::shared_ptr<const Model> triangle = [] {
        auto model = std::make_shared<Model>();
        ModelMesh mesh;
        mesh.skinned = true;
        mesh.vertices.resize(3);
        mesh.vertices[0].position = {-1, -1, 0};
        mesh.vertices[1].position = {0, 1, 0};
        mesh.vertices[2].position = {1, -1, 0};
        mesh.indices = {0, 1, 2};
        mesh.primitives.push_back({"", Color(), 0, 3});
        mesh.boundsRadius = 1.5f;
        model->meshes.push_back(std::move(mesh));
        return model;
    }();
    SkinnedDraw d{triangle, 0, world, {Mat4(1)}, {{0, 0, 3, Color::Hex(0x808080)}}};
    d.centre = Vec3(world[3]);
    d.radius = 1.5f;
    return d;
}

// With no program and no buffers this makes no GL call, so an instance that was never initialised
// needs no context here.
GlSkinnedMeshes::~GlSkinnedMeshes() {
    for (auto& [mesh, b] : buffers_) Release(b);
    if (program_) glDeleteProgram(program_);
}

bool GlSkinnedMeshes::Init(std::string* error) {
    program_ = LinkGlProgram(gl_shaders::kSkinnedVertex, gl_shaders::kMeshFragment, error);
    if (!program_) return false;
    auto m = [&](const char* n) { return glGetUniformLocation(program_, n); };
    // Filled by position, so this list must keep the order of the fields in Uniforms. The last
    // entry is the location of slot 31 alone, which lets Draw change that colour without resending
    // the table.
    u_ = {m("uModel"),  m("uViewProjection"), m("uNormalMatrix"), m("uPartColors"), m("uLit"),
          m("uBones"),  m("uCameraPosition"), m("uSunDirection"), m("uSunColor"),   m("uSunIntensity"),
          m("uSkyTop"), m("uSkyHorizon"),     m("uGround"),       m("uAmbient"),    m("uFog"),
          m("uShade"),  m("uPartColors[31]")};
    return true;
}

// Only an entry that holds a vertex array is taken off the totals, and the entry is then cleared.
// A second call is therefore harmless: nothing is counted twice and GL ignores deletes of name 0.
void GlSkinnedMeshes::Release(Buffers& b) {
    if (b.vao) Count(b.bytes, false);
    glDeleteVertexArrays(1, &b.vao);
    glDeleteBuffers(1, &b.vbo);
    glDeleteBuffers(1, &b.ebo);
    b = {};
}

const GlSkinnedMeshes::Buffers& GlSkinnedMeshes::BuffersFor(const std::shared_ptr<const Model>& model,
                                                            const ModelMesh& mesh) {
    auto it = buffers_.find(&mesh);
    // The address alone is not proof of a match, since a new model's mesh may be allocated where a
    // dropped one was. The entry counts only while its weak owner still locks to this very model.
    if (it != buffers_.end() && it->second.owner.lock() == model) return it->second;
    // Clearing a stale entry also empties its owner, so the sweep below sees it as expired and
    // erases it. The sweep runs only on a cache miss, which keeps the usual lookup cheap.
    if (it != buffers_.end()) Release(it->second);
    // Models dropped since are let go with their buffers.
    for (auto i = buffers_.begin(); i != buffers_.end();) {
        if (i->second.owner.expired()) {
            Release(i->second);
            i = buffers_.erase(i);
        } else {
            ++i;
        }
    }
    std::vector<GpuVertex> vertices(mesh.vertices.size());
    std::vector<float> partOf(mesh.vertices.size(), 0.0f);
    // Primitives are index ranges, so each vertex learns its slot through the indices that use it.
    // Primitive 5 gives slot 5, while 31 and 40 both give 31; a vertex shared by two primitives
    // keeps the later one's slot.
    for (uint32_t p = 0; p < mesh.primitives.size(); ++p) {
        const ModelPrimitive& prim = mesh.primitives[p];
        for (uint32_t i = prim.firstIndex; i < prim.firstIndex + prim.indexCount && i < mesh.indices.size(); ++i)
            if (mesh.indices[i] < partOf.size())
                partOf[mesh.indices[i]] = static_cast<float>(std::min(p, kPartSlots - 1));
    }
    for (size_t i = 0; i < vertices.size(); ++i) {
        const SkinVertex& v = mesh.vertices[i];
        vertices[i] = {{v.position.x, v.position.y, v.position.z},
                       {v.normal.x, v.normal.y, v.normal.z},
                       {v.color.x, v.color.y, v.color.z},
                       {float(v.joints.x), float(v.joints.y), float(v.joints.z), float(v.joints.w)},
                       {v.weights.x, v.weights.y, v.weights.z, v.weights.w},
                       partOf[i]};
        // A static mesh follows bone 0 with full weight, whatever joints it was loaded with. Draw
        // puts an identity matrix there when the draw brings no bones.
        if (!mesh.skinned) {
            std::fill(std::begin(vertices[i].joints), std::end(vertices[i].joints), 0.0f);
            vertices[i].weights[0] = 1;
            vertices[i].weights[1] = vertices[i].weights[2] = vertices[i].weights[3] = 0;
        }
    }
    Buffers b;
    b.owner = model;
    glGenVertexArrays(1, &b.vao);
    glGenBuffers(1, &b.vbo);
    glGenBuffers(1, &b.ebo);
    glBindVertexArray(b.vao);
    glBindBuffer(GL_ARRAY_BUFFER, b.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(GpuVertex)), vertices.data(),
                 GL_STATIC_DRAW);
    // The index buffer binding is recorded in the vertex array, so it has to be made while that
    // array is bound; Draw then binds only the array.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, b.ebo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(uint32_t)),
                 mesh.indices.data(), GL_STATIC_DRAW);
    auto attribute = [](GLuint index, GLint size, size_t offset) {
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, sizeof(GpuVertex), reinterpret_cast<void*>(offset));
    };
    attribute(0, 3, offsetof(GpuVertex, position));
    attribute(1, 3, offsetof(GpuVertex, normal));
    attribute(2, 3, offsetof(GpuVertex, color));
    attribute(3, 4, offsetof(GpuVertex, joints));
    attribute(4, 4, offsetof(GpuVertex, weights));
    attribute(5, 1, offsetof(GpuVertex, part));
    glBindVertexArray(0);
    b.bytes = vertices.size() * sizeof(GpuVertex) + mesh.indices.size() * sizeof(uint32_t);
    Count(b.bytes, true);
    // Returns the map's own entry, which stays in place when other meshes are added, but a later
    // miss may erase it once its model is gone.
    return buffers_[&mesh] = b;
}

int GlSkinnedMeshes::Draw(const RenderFrame& f, const glm::mat4& viewProjection, int pixelHeight) {
    if (f.skinned.empty() || !program_) return 0;
    const EnvironmentSettings& e = f.environment;
    glUseProgram(program_);
    glUniformMatrix4fv(u_.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniform3fv(u_.cameraPosition, 1, glm::value_ptr(f.cameraPosition));
    glUniform3fv(u_.sunDirection, 1, glm::value_ptr(glm::normalize(e.sunDirection)));
    glUniform3fv(u_.sunColor, 1, glm::value_ptr(Rgb(e.sunColor)));
    glUniform1f(u_.sunIntensity, e.sunIntensity);
    glUniform3fv(u_.skyTop, 1, glm::value_ptr(Rgb(e.skyTop)));
    glUniform3fv(u_.skyHorizon, 1, glm::value_ptr(Rgb(e.skyHorizon)));
    glUniform3fv(u_.ground, 1, glm::value_ptr(Rgb(e.groundColor)));
    glUniform1f(u_.ambient, e.ambientIntensity);
    glUniform2f(u_.fog, e.fogStart, e.fogEnd);
    glUniform1f(u_.shade, std::clamp(f.shade, 0.0f, 1.0f));
    int calls = 0;
    std::vector<SkinnedDrawPart> coarseParts;
    for (const SkinnedDrawEntry& entry : VisibleSkinnedDraws(f, pixelHeight)) {
        const SkinnedDraw& d = f.skinned[entry.draw];
        // Entries without a model or with a mesh index out of range are skipped, so they add no
        // calls.
        if (!d.model || d.mesh >= d.model->meshes.size()) continue;
        const ModelMesh& full = d.model->meshes[d.mesh];
        // A mesh with no coarse version is drawn in full. A coarse mesh has its own address, and
        // so its own buffers in the cache.
        const ModelMesh* coarse = entry.coarse ? full.Coarse() : nullptr;
        const ModelMesh& mesh = coarse ? *coarse : full;
        const std::vector<SkinnedDrawPart>* parts = &d.parts;
        if (&mesh != &full) {
            // The same parts, over the coarse mesh's ranges.
            coarseParts = d.parts;
            for (SkinnedDrawPart& p : coarseParts) {
                if (p.primitive >= mesh.primitives.size()) continue;
                p.firstIndex = mesh.primitives[p.primitive].firstIndex;
                p.indexCount = mesh.primitives[p.primitive].indexCount;
            }
            parts = &coarseParts;
        }
        const Buffers& b = BuffersFor(d.model, mesh);
        // The view matrix mirrors z, so outward faces wind clockwise on screen, unless the
        // object itself is mirrored by a negative scale.
        glFrontFace(glm::determinant(glm::mat3(d.world)) >= 0 ? GL_CW : GL_CCW);
        glUniformMatrix4fv(u_.model, 1, GL_FALSE, glm::value_ptr(d.world));
        // The inverse transpose keeps normals at right angles to surfaces under uneven scale:
        // stretching x by 2 halves the normal's x. The shader normalises the result.
        const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(d.world)));
        glUniformMatrix3fv(u_.normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
        glUniform1i(u_.lit, d.lit ? 1 : 0);
        // Bones beyond kMaxSkinBones are not sent.
        if (d.bones.empty())
            glUniformMatrix4fv(u_.bones, 1, GL_FALSE, glm::value_ptr(kIdentityBone));
        else
            glUniformMatrix4fv(u_.bones, static_cast<GLsizei>(std::min<size_t>(d.bones.size(), kMaxSkinBones)),
                               GL_FALSE, glm::value_ptr(d.bones[0]));
        glBindVertexArray(b.vao);
        auto drawRange = [&](uint32_t first, uint32_t count) {
            // GL takes the start as a byte offset into the bound index buffer: first index 30
            // becomes byte 120.
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                           reinterpret_cast<void*>(static_cast<size_t>(first) * sizeof(uint32_t)));
            ++calls;
        };
        glm::vec4 table[kPartSlots] = {};
        for (const SkinnedDrawPart& p : *parts)
            if (p.primitive < kPartSlots - 1) table[p.primitive] = {p.color.r, p.color.g, p.color.b, p.color.a};
        // Sends slots 0 to 30 only; slot 31 is set just before each draw that uses it.
        glUniform4fv(u_.color, kPartSlots - 1, glm::value_ptr(table[0]));
        // Shown primitives that lie side by side in the index list go in one call.
        uint32_t runFirst = 0, runEnd = 0;
        // Parts (first 0, count 30), (30, 12) and (60, 6) give two calls: the second extends the
        // run to 42, the third does not start there, so 0 to 42 is drawn and a new run opens at
        // 60. Merging relies on the parts' order, as they are not sorted here.
        for (const SkinnedDrawPart& p : *parts) {
            if (p.indexCount == 0) continue;
            // These primitives share one slot, so each needs its colour set and its own call. The
            // pending run is left open, since it never reads slot 31.
            if (p.primitive >= kPartSlots - 1) {
                glUniform4f(u_.lastPart, p.color.r, p.color.g, p.color.b, p.color.a);
                drawRange(p.firstIndex, p.indexCount);
                continue;
            }
            if (runEnd > runFirst && p.firstIndex != runEnd) {
                drawRange(runFirst, runEnd - runFirst);
                runFirst = runEnd;
            }
            if (runEnd == runFirst) runFirst = p.firstIndex;
            runEnd = p.firstIndex + p.indexCount;
        }
        // The loop draws a run only when a gap follows it, so the last one is still waiting here.
        if (runEnd > runFirst) drawRange(runFirst, runEnd - runFirst);
    }
    glBindVertexArray(0);
    return calls;
}

}  // namespace engine
