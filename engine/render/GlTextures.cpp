/*
 * Draws the frame's textured items, striped or pictured, and keeps the GL textures they need. For
 * each item, Draw asks the texture cache for a GL name and MeshOf for geometry; both create what
 * is new on first use and look it up afterwards. Init must have succeeded before Draw, since it
 * links the two programs that Draw picks between. Both classes own their GL objects until their
 * destructors run, so they must be created, used and destroyed with the context current.
 */
#include "engine/render/GlTextures.h"

#include <GL/glew.h>

#include <glm/gtc/type_ptr.hpp>
#include <string>

#include "engine/core/MemoryLedger.h"
#include "engine/render/GlProgram.h"

namespace engine {
namespace {

// Two programs from one source, KIND 0 stripes, 1 a picture: a software renderer runs both
// sides of a branch, so each pays only for its own.
const char* const kVertexHead = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
)";

// kGlLightingGlsl has to come before this text, which calls LightOf and Finish and uses
// uViewProjection without declaring them. With uTextureMetres at 4, a point at world x = 1 gets 1
// / 4 + 0.5 = 0.75, so the picture is laid out in the world and does not travel with the item. At
// 0 the item's own x and z are used, and -0.5..0.5 spans the picture once.
const char* const kVertexBody = R"(
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform vec4 uColor;
uniform int uLit;
uniform float uTextureMetres;
uniform float uAround;
uniform float uBandColumns;
out vec3 vColor;
out vec2 vUv;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vec3 light = uLit == 1 ? LightOf(normalize(uNormalMatrix * aNormal), world.xyz) : vec3(1.0);
    vColor = Finish(uColor.rgb * light, world.xyz);
    if (uAround != 0.0) {
        // Round a Band: its vertices go round in order, two to a column, the last column on
        // the first, so the picture closes without a seam.
        vUv = vec2(float(gl_VertexID / 2) / uBandColumns * uAround, 0.5 - aPosition.y * 0.5);
    } else {
        // Projected from above: across the picture along x, down it along z.
        vUv = uTextureMetres > 0.0 ? world.xz / uTextureMetres + 0.5 : aPosition.xz + 0.5;
    }
    gl_Position = uViewProjection * world;
}
)";

// For stripes, the first half of each unit of vUv.x keeps the colour and the second half is
// multiplied by uStripeShade: 3.2 is plain, 3.7 is shaded. For pictures, the texel's alpha is not
// opacity but how strongly wear shows there: a white texel with alpha 1 and uWear 0.5 becomes
// (0.89, 0.85, 0.79).
const char* const kFragment = R"(
in vec3 vColor;
in vec2 vUv;
uniform sampler2D uTexture;
uniform float uWear;
uniform float uStripeShade;
out vec4 fragColor;
void main() {
#if KIND == 0
    fragColor = vec4(vColor * (fract(vUv.x) < 0.5 ? 1.0 : uStripeShade), 1.0);
#else
    vec4 texel = texture(uTexture, vUv);
    vec3 worn = texel.rgb * vec3(0.78, 0.7, 0.58);
    fragColor = vec4(vColor * mix(texel.rgb, worn, texel.a * uWear), 1.0);
#endif
}
)";

// The result must match both the KIND a program was built with and its place in programs_.
int KindOf(const MeshDraw& item) { return item.texture ? 1 : 0; }

// Running totals reported to the MemoryLedger. They are shared at file level, and the cache's
// destructor sets them straight to zero.
size_t gTextureBytes = 0;
size_t gTextureCount = 0;

}  // namespace

GlTextureCache::~GlTextureCache() {
    for (auto& [key, e] : entries_) glDeleteTextures(1, &e.texture);
    gTextureBytes = gTextureCount = 0;
    MemoryLedger::Set("textures", 0, 0);
}

unsigned GlTextureCache::Get(const std::shared_ptr<const TextureSource>& source) {
    auto it = entries_.find(source.get());
    // The key is a bare address, which a new source can reuse after the old one is freed. The weak
    // pointer tells these apart: if it has expired, the entry belongs to a dead source, even when
    // the versions happen to agree.
    if (it != entries_.end() && !it->second.source.expired() && it->second.version == source->version())
        return it->second.texture;
    if (it != entries_.end() && !it->second.source.expired()) {
        // Repainted (a scoreboard): the new picture goes into the same texture when it is the
        // same size, so changing words do not churn the driver's memory.
        Entry& e = it->second;
        const TextureImage& image = source->Image();
        if (image.width == e.width && image.height == e.height) {
            glBindTexture(GL_TEXTURE_2D, e.texture);
            glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE,
                            image.rgba.data());
            // Only the full-size level was replaced, so the smaller ones would still show the old
            // picture. Filters and wrapping stay as set at creation.
            if (source->mipmaps()) glGenerateMipmap(GL_TEXTURE_2D);
            glBindTexture(GL_TEXTURE_2D, 0);
            e.version = source->version();
            source->Forget();
            return e.texture;
        }
    }
    // Reached when the address now belongs to another source or the picture changed size. The
    // ledger is not told here because the upload below reports the new totals.
    if (it != entries_.end()) {
        glDeleteTextures(1, &it->second.texture);
        gTextureBytes -= it->second.bytes;
        --gTextureCount;
        entries_.erase(it);
    }
    const TextureImage& image = source->Image();
    Entry e;
    // Held weakly, so the cache does not keep a source alive.
    e.source = source;
    e.version = source->version();
    // Set only for a newly made texture; repainting in place returns earlier and leaves it alone.
    uploaded_ = true;
    e.width = image.width;
    e.height = image.height;
    glGenTextures(1, &e.texture);
    glBindTexture(GL_TEXTURE_2D, e.texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.rgba.data());
    if (source->mipmaps()) glGenerateMipmap(GL_TEXTURE_2D);
    // GL's default minifying filter expects mipmaps, and a texture without them would be
    // incomplete, so plain linear must be set in that case.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, source->mipmaps() ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    const GLint wrap = source->repeat() ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glBindTexture(GL_TEXTURE_2D, 0);
    // Each level has a quarter of the bytes of the one above, which adds up to about a third more:
    // 262144 bytes count as 349525.
    e.bytes = source->mipmaps() ? image.rgba.size() * 4 / 3 : image.rgba.size();  // with its smaller copies
    gTextureBytes += e.bytes;
    ++gTextureCount;
    MemoryLedger::Set("textures", gTextureBytes, gTextureCount);
    source->Forget();  // the driver has its own copy now
    return entries_.emplace(source.get(), e).first->second.texture;
}

GlTexturedDrawer::~GlTexturedDrawer() {
    for (auto& [key, m] : meshes_) {
        glDeleteVertexArrays(1, &m.vao);
        glDeleteBuffers(1, &m.vbo);
        glDeleteBuffers(1, &m.ebo);
    }
    // After a failed Init some entries are still 0, which GL ignores.
    for (unsigned program : programs_) glDeleteProgram(program);
}

bool GlTexturedDrawer::Init(std::string* error) {
    for (int kind = 0; kind < kKinds; ++kind) {
        // The version directive must come first in the source, so the KIND define follows it.
        const std::string head = "#version 330 core\n#define KIND " + std::to_string(kind) + "\n";
        const std::string vertex = head + kVertexHead + kGlLightingGlsl + kVertexBody;
        const std::string fragment = head + kFragment;
        programs_[kind] = LinkGlProgram(vertex.c_str(), fragment.c_str(), error);
        if (!programs_[kind]) return false;
    }
    return true;
}

const GlTexturedDrawer::Mesh& GlTexturedDrawer::MeshOf(const MeshDraw& item) {
    // Only a disc's hole shapes its mesh, so other types ignore the field and share one mesh each.
    const float hole = item.mesh == PrimitiveType::Disc ? item.hole : 0;
    const auto key = std::make_pair(static_cast<int>(item.mesh), hole);
    auto it = meshes_.find(key);
    if (it != meshes_.end()) return it->second;
    const MeshData data = hole > 0 ? BuildRingMesh(hole) : BuildPrimitiveMesh(item.mesh);
    Mesh m;
    glGenVertexArrays(1, &m.vao);
    glGenBuffers(1, &m.vbo);
    glGenBuffers(1, &m.ebo);
    glBindVertexArray(m.vao);
    glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshVertex)),
                 data.vertices.data(), GL_STATIC_DRAW);
    // The vertex array records this binding, so it must be made while the array is bound.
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
    m.indexCount = static_cast<int>(data.indices.size());
    // Map nodes do not move, so the returned reference stays good as more meshes are added.
    return meshes_.emplace(key, m).first->second;
}

int GlTexturedDrawer::Draw(const RenderFrame& f, const DrawOrder& order, const Mat4& viewProjection,
                           GlTextureCache& textures) {
    if (order.textured.empty()) return 0;
    // Matches the 0 given to uTexture below; the cache's own binds also act on the active unit.
    glActiveTexture(GL_TEXTURE0);
    int calls = 0;
    // The list is walked once per kind, so the program changes at most twice. A kind with no items
    // is never bound.
    for (int kind = 0; kind < kKinds; ++kind) {
        const GLuint program = programs_[kind];
        bool prepared = false;
        GLint model = 0, normalMatrix = 0, color = 0, lit = 0, metres = 0, wear = 0, around = 0, stripes = 0;
        for (const DrawEntry& e : order.textured) {
            const MeshDraw& item = f.items[e.item];
            if (KindOf(item) != kind) continue;
            if (!prepared) {
                prepared = true;
                glUseProgram(program);
                SetGlLightUniforms(program, f, viewProjection);
                glUniform1i(glGetUniformLocation(program, "uTexture"), 0);
                model = glGetUniformLocation(program, "uModel");
                normalMatrix = glGetUniformLocation(program, "uNormalMatrix");
                color = glGetUniformLocation(program, "uColor");
                lit = glGetUniformLocation(program, "uLit");
                metres = glGetUniformLocation(program, "uTextureMetres");
                wear = glGetUniformLocation(program, "uWear");
                around = glGetUniformLocation(program, "uAround");
                stripes = glGetUniformLocation(program, "uStripeShade");
                glUniform1f(glGetUniformLocation(program, "uBandColumns"), static_cast<float>(kBandSegments));
            }
            // Get leaves texture 0 bound after an upload, so its result has to be bound
            // afterwards, as here.
            glBindTexture(GL_TEXTURE_2D, item.texture ? textures.Get(item.texture) : 0);
            // A mirroring model matrix, such as a scale of (-1, 1, 1) with determinant -1,
            // reverses the triangles on screen, so the front face is switched to match.
            glFrontFace(glm::determinant(glm::mat3(item.model)) >= 0 ? GL_CW : GL_CCW);
            glUniformMatrix4fv(model, 1, GL_FALSE, glm::value_ptr(item.model));
            // The inverse transpose keeps normals at right angles to surfaces under uneven scale.
            const glm::mat3 n = glm::transpose(glm::inverse(glm::mat3(item.model)));
            glUniformMatrix3fv(normalMatrix, 1, GL_FALSE, glm::value_ptr(n));
            glUniform4f(color, item.color.r, item.color.g, item.color.b, 1);
            glUniform1i(lit, item.lit ? 1 : 0);
            glUniform1f(metres, item.textureMetres);
            glUniform1f(wear, item.wear);
            glUniform1f(around, item.textureAround);
            glUniform1f(stripes, item.stripeShade);
            // Building a mesh ends with vertex array 0 bound, so this must come before the bind.
            const Mesh& m = MeshOf(item);
            glBindVertexArray(m.vao);
            glDrawElements(GL_TRIANGLES, m.indexCount, GL_UNSIGNED_INT, nullptr);
            ++calls;
        }
    }
    glBindVertexArray(0);
    glBindTexture(GL_TEXTURE_2D, 0);
    return calls;
}

}  // namespace engine
