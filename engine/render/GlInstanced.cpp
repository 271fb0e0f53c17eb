/*
 * Draws repeated mesh copies, one call for each batch that has any. Init picks a path by the
 * renderer's name and builds the shader to match: hardware instancing, or one buffer with the
 * copies already written out. Draw walks the frame's instanced list, gets an up-to-date vertex
 * array from BatchOf, sets the look and motion uniforms and issues the call. Batches are cached by
 * the address of their copy list and dropped when that list dies or goes undrawn for long; uploads
 * and drops both update the memory totals.
 */
#include "engine/render/GlInstanced.h"

#include <GL/glew.h>

#include <cstring>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/MemoryLedger.h"
#include "engine/render/GlProgram.h"

namespace engine {
namespace {

// A batch no frame has drawn for this long gives its buffer back.
constexpr int kForgetAfterFrames = 120;

// The copies' attributes: per copy (instanced), or written out with every vertex (BAKED: the
// vertex already in the world, its mesh-local x-z kept for the Figure look).
const char* const kVertexHead = R"(
#ifdef BAKED
layout(location = 0) in vec3 aPosition;  // in the world
layout(location = 1) in vec3 aNormal;    // in the world
layout(location = 2) in vec2 aLocal;     // the mesh's own x-z
layout(location = 3) in vec2 aSide;      // the copy's across, in the world's x-z
#else
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aModel0;
layout(location = 3) in vec4 aModel1;
layout(location = 4) in vec4 aModel2;
layout(location = 5) in vec4 aModel3;
#endif
layout(location = 6) in vec4 aColor;
layout(location = 7) in vec4 aAccent;  // rgb, phase
layout(location = 8) in float aPose;
)";

const char* const kVertexBody = R"(
uniform float uTime;
uniform vec4 uMotion;  // bob, rate, lift, sway
uniform vec2 uArms;    // the share of copies with arms up, with hands on heads
uniform int uLit;
out vec3 vColor;
out vec3 vAccent;
out vec2 vLocal;
flat out float vPose;
void main() {
#ifdef BAKED
    vec4 world = vec4(aPosition, 1.0);
    vec3 normal = aNormal;
    vec3 side = vec3(aSide.x, 0.0, aSide.y);
    vLocal = aLocal;
#else
    mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
    vec4 world = model * vec4(aPosition, 1.0);
    // The built-in meshes' flat faces have normals along their axes, which a scale keeps.
    vec3 normal = normalize(mat3(model) * aNormal);
    vec3 side = vec3(model[0].x, 0.0, model[0].z);
    side /= max(length(side), 1e-4);
    vLocal = aPosition.xz;
#endif
    float phase = aAccent.w;
    float t = (uTime * uMotion.y + phase) * 6.2831853;
    world.y += uMotion.z + uMotion.x * (0.5 + 0.5 * sin(t));
    world.xyz += side * uMotion.w * sin(t * 0.5);
    vec3 light = vec3(1.0);
    if (uLit == 1) light = LightOf(normal, world.xyz);
    float haze = HazeOf(world.xyz);
    vColor = FinishHazed(aColor.rgb * light, haze);
    vAccent = FinishHazed(aAccent.rgb * light, haze);
    // Phases spread the copies evenly, so a share of them raise their arms.
    vPose = phase < uArms.x ? 1.0 : phase > 1.0 - uArms.y ? 2.0 : aPose;
    gl_Position = uViewProjection * world;
}
)";

// A person's outline on the quad, in units of its height from its feet: the quad shows the
// part above the seat in front (0.42 up) and is as wide as 0.6 of the height.
const char* const kFragment = R"(#version 330 core
in vec3 vColor;
in vec3 vAccent;
in vec2 vLocal;
flat in float vPose;
uniform int uFigure;
out vec4 fragColor;
float Segment(vec2 p, vec2 a, vec2 b) {
    vec2 pa = p - a, ba = b - a;
    return length(pa - ba * clamp(dot(pa, ba) / dot(ba, ba), 0.0, 1.0));
}
void main() {
    if (uFigure == 0) {
        fragColor = vec4(vColor, 1.0);
        return;
    }
    vec2 p = vec2(abs(vLocal.x) * 0.6, 0.42 + (vLocal.y + 0.5) * 0.58);
    if (length(p - vec2(0.0, 0.86)) < 0.095) {
        fragColor = vec4(vAccent, 1.0);
        return;
    }
    bool body = Segment(p, vec2(0.0, 0.5), vec2(0.0, 0.66)) < 0.15;
    bool legs = p.y < 0.5 && p.x < 0.12;  // the knees, over the seat in front
    vec2 hand = vPose > 1.5 ? vec2(0.07, 0.92) : vPose > 0.5 ? vec2(0.24, 0.99) : vec2(0.2, 0.42);
    bool arm = Segment(p, vec2(0.14, 0.7), hand) < 0.045;
    if (!(body || arm || legs)) discard;
    fragColor = vec4(legs && !body ? vColor * 0.35 : vColor, 1.0);
}
)";

size_t gInstanceBytes = 0;
size_t gInstanceBatches = 0;

}  // namespace

// Deletes GL objects, so their context must still be current. Ids that are still 0, as after a
// failed Init, are ignored by GL.
GlInstancedDrawer::~GlInstancedDrawer() {
    for (auto& [key, b] : batches_) Release(b);
    for (auto& [key, m] : meshes_) {
        glDeleteBuffers(1, &m.vbo);
        glDeleteBuffers(1, &m.ebo);
    }
    glDeleteProgram(program_);
}

// Must succeed before Draw. It settles writeOut_ and the program together, because the vertex
// layout BatchOf records has to match the BAKED setting the shader was built with.
bool GlInstancedDrawer::Init(std::string* error) {
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    writeOut_ = renderer && (std::strstr(renderer, "llvmpipe") || std::strstr(renderer, "softpipe") ||
                             std::strstr(renderer, "Software"));
    // GLSL wants the #version line first, and BAKED has to be defined before kVertexHead tests it.
    const std::string vertex = std::string("#version 330 core\n") + (writeOut_ ? "#define BAKED\n" : "") + kVertexHead +
                               kGlLightingGlsl + kVertexBody;
    program_ = LinkGlProgram(vertex.c_str(), kFragment, error);
    return program_ != 0;
}

// Builds and uploads a mesh on first use and keeps it until the drawer dies. References stay valid
// as others are added, since std::map does not move its entries.
const GlInstancedDrawer::Mesh& GlInstancedDrawer::MeshOf(PrimitiveType type, bool coarse) {
    const int key = static_cast<int>(type) + (coarse ? kPrimitiveTypeCount : 0);
    auto it = meshes_.find(key);
    if (it != meshes_.end()) return it->second;
    const MeshData data = coarse ? BuildCoarsePrimitiveMesh(type) : BuildPrimitiveMesh(type);
    // The index buffer binding belongs to the bound vertex array: keep it off anyone's.
    glBindVertexArray(0);
    Mesh m;
    glGenBuffers(1, &m.vbo);
    glGenBuffers(1, &m.ebo);
    glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshVertex)),
                 data.vertices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.ebo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(uint32_t)),
                 data.indices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    m.indexCount = static_cast<int>(data.indices.size());
    return meshes_.emplace(key, m).first->second;
}

// Frees only what the batch owns; the buffers in meshes_ are shared and stay. Zeroed ids make
// BatchOf generate new ones if the batch is used again.
void GlInstancedDrawer::Release(Batch& b) {
    glDeleteVertexArrays(1, &b.vao);
    glDeleteBuffers(1, &b.buffer);
    glDeleteBuffers(1, &b.indices);
    b.vao = b.buffer = b.indices = 0;
    b.bytes = 0;
}

// Has to run after a batch's bytes change or a batch is erased, or the ledger keeps the old total.
// Shared meshes are not counted.
void GlInstancedDrawer::Account() {
    gInstanceBytes = 0;
    for (const auto& [key, b] : batches_) gInstanceBytes += b.bytes;
    gInstanceBatches = batches_.size();
    MemoryLedger::Set("instance buffers", gInstanceBytes, gInstanceBatches);
}

// Repacks and uploads a copy list only when it is new, its parent matrix or detail differs, or the
// remembered source has expired. The expiry test matters because the key is a bare address: a new
// list may be allocated where a freed one stood and would otherwise be drawn with the old copies.
// A list changed in place keeps its address and goes unnoticed, so new copies need a new list.
GlInstancedDrawer::Batch& GlInstancedDrawer::BatchOf(const InstancedDraw& draw, int detail) {
    Batch& b = batches_[draw.instances.get()];
    b.unseenFrames = 0;
    if (b.vao && b.detail == detail && b.parent == draw.parent && !b.source.expired()) return b;
    // The shader has no uniform for the parent, so it has to be part of the packed data; that is
    // why a moved parent means a new upload.
    const std::vector<float> data = PackInstances(*draw.instances, draw.parent, detail);
    if (!b.vao) {
        glGenVertexArrays(1, &b.vao);
        glGenBuffers(1, &b.buffer);
    }
    b.source = draw.instances;
    b.parent = draw.parent;
    b.detail = detail;
    b.count = static_cast<int>(data.size() / kInstanceFloats);
    uploaded_ = true;
    glBindVertexArray(b.vao);
    if (writeOut_) {
        const BakedInstances baked =
            BakeInstances(draw.coarse ? BuildCoarsePrimitiveMesh(draw.mesh) : BuildPrimitiveMesh(draw.mesh), data);
        if (!b.indices) glGenBuffers(1, &b.indices);
        glBindBuffer(GL_ARRAY_BUFFER, b.buffer);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(baked.vertices.size() * sizeof(float)),
                     baked.vertices.data(), GL_STATIC_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, b.indices);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(baked.indices.size() * sizeof(uint32_t)),
                     baked.indices.data(), GL_STATIC_DRAW);
        b.indexCount = static_cast<int>(baked.indices.size());
        b.bytes = (baked.vertices.size() + baked.indices.size()) * sizeof(float);
        // The attributes below fill 19 floats, the last being the pose at offset 18.
        const GLsizei stride = kBakedVertexFloats * sizeof(float);
        // Position and normal (3 each), local x-z and across (2 each), colour and accent (4 each), the pose.
        const struct {
            GLuint location;
            GLint size;
            size_t offset;
        } attributes[] = {{0, 3, 0}, {1, 3, 3}, {2, 2, 6}, {3, 2, 8}, {6, 4, 10}, {7, 4, 14}, {8, 1, 18}};
        for (int i = 0; i < 9; ++i) glDisableVertexAttribArray(static_cast<GLuint>(i));
        for (const auto& a : attributes) {
            glEnableVertexAttribArray(a.location);
            glVertexAttribPointer(a.location, a.size, GL_FLOAT, GL_FALSE, stride,
                                  reinterpret_cast<void*>(a.offset * sizeof(float)));
            glVertexAttribDivisor(a.location, 0);
        }
        glBindVertexArray(0);
        Account();
        return b;
    }
    b.bytes = data.size() * sizeof(float);
    const Mesh& mesh = MeshOf(draw.mesh, draw.coarse);
    // MeshOf binds vertex array 0 when it has to upload a mesh, so the batch's own is bound again
    // before anything is recorded into it.
    glBindVertexArray(b.vao);
    // glVertexAttribPointer remembers the array buffer bound at the time of the call: locations 0
    // and 1 read the shared mesh, and those set after the switch to b.buffer read the copies.
    glBindBuffer(GL_ARRAY_BUFFER, mesh.vbo);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                          reinterpret_cast<void*>(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                          reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.ebo);
    glBindBuffer(GL_ARRAY_BUFFER, b.buffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(b.bytes), data.data(), GL_STATIC_DRAW);
    const GLsizei stride = kInstanceFloats * sizeof(float);
    // Locations 2 to 5 are the matrix columns, 6 the colour, 7 the accent with its phase, 8 the
    // pose. Each starts four floats after the last, so the pose (i = 6) is the single float at
    // offset 24. Divisor 1 steps them once per copy.
    for (int i = 0; i < 7; ++i) {
        glEnableVertexAttribArray(2 + i);
        glVertexAttribPointer(2 + i, i == 6 ? 1 : 4, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(static_cast<size_t>(i * 4) * sizeof(float)));
        glVertexAttribDivisor(2 + i, 1);
    }
    glBindVertexArray(0);
    Account();
    return b;
}

// Each batch is aged by one first and BatchOf sets those in this frame back to 0, so unseenFrames
// counts the Draw calls since a batch was last asked for. Culling is expected to be on at entry,
// since it is switched on again after a Figure batch.
int GlInstancedDrawer::Draw(const RenderFrame& f, const Mat4& viewProjection) {
    for (auto& [key, b] : batches_) ++b.unseenFrames;
    int calls = 0;
    if (!f.instanced.empty()) {
        glUseProgram(program_);
        SetGlLightUniforms(program_, f, viewProjection);
        glUniform1f(glGetUniformLocation(program_, "uTime"), f.time);
        const GLint motion = glGetUniformLocation(program_, "uMotion");
        const GLint arms = glGetUniformLocation(program_, "uArms");
        const GLint lit = glGetUniformLocation(program_, "uLit");
        const GLint figure = glGetUniformLocation(program_, "uFigure");
        for (const InstancedDraw& d : f.instanced) {
            Batch& b = BatchOf(d, f.quality.detail);
            if (!b.count) continue;
            const bool flat = d.look == InstanceLook::Figure;
            // Outlines are seen from either side; solid copies keep the mesh's culling.
            if (flat) glDisable(GL_CULL_FACE);
            // A mirrored parent reverses the winding: a scale of (-1, 1, 1) has determinant -1 and
            // selects GL_CCW. It is set for each drawn batch, as the one before may have left the
            // other.
            glFrontFace(glm::determinant(glm::mat3(d.parent)) >= 0 ? GL_CW : GL_CCW);
            glUniform4f(motion, d.motion.bob, d.motion.rate, d.motion.lift, d.motion.sway);
            glUniform2f(arms, d.motion.armsUp, d.motion.handsOnHead);
            glUniform1i(lit, d.lit ? 1 : 0);
            glUniform1i(figure, flat ? 1 : 0);
            glBindVertexArray(b.vao);
            if (writeOut_)
                glDrawElements(GL_TRIANGLES, b.indexCount, GL_UNSIGNED_INT, nullptr);
            else
                glDrawElementsInstanced(GL_TRIANGLES, MeshOf(d.mesh, d.coarse).indexCount, GL_UNSIGNED_INT, nullptr,
                                        b.count);
            if (flat) glEnable(GL_CULL_FACE);
            ++calls;
        }
        glBindVertexArray(0);
    }
    bool forgot = false;
    // A batch goes on the 121st call in a row without it, or at once when its list no longer
    // exists. erase already returns the next entry, so the iterator is stepped only when nothing
    // was removed.
    for (auto it = batches_.begin(); it != batches_.end();) {
        if (it->second.unseenFrames > kForgetAfterFrames || it->second.source.expired()) {
            Release(it->second);
            it = batches_.erase(it);
            forgot = true;
        } else {
            ++it;
        }
    }
    if (forgot) Account();
    return calls;
}

}  // namespace engine
