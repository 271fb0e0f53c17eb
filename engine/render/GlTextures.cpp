#include "engine/render/GlTextures.h"

#include <GL/glew.h>

#include <glm/gtc/type_ptr.hpp>

#include "engine/core/MemoryLedger.h"
#include "engine/render/GlProgram.h"

namespace engine {
namespace {

const char* const kVertexHead = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
)";

const char* const kVertexBody = R"(
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform vec4 uColor;
uniform int uLit;
uniform float uTextureMetres;
out vec3 vColor;
out vec2 vUv;
out vec3 vLocal;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vec3 light = uLit == 1 ? LightOf(normalize(uNormalMatrix * aNormal), world.xyz) : vec3(1.0);
    vColor = Finish(uColor.rgb * light, world.xyz);
    // Projected from above: across the picture along x, down it along z.
    vUv = uTextureMetres > 0.0 ? world.xz / uTextureMetres + 0.5 : aPosition.xz + 0.5;
    vLocal = aPosition;
    gl_Position = uViewProjection * world;
}
)";

const char* const kFragment = R"(#version 330 core
in vec3 vColor;
in vec2 vUv;
in vec3 vLocal;
uniform sampler2D uTexture;
uniform float uWear;
uniform float uAround;
out vec4 fragColor;
void main() {
    // Round the axis the angle is worked out here: between two vertices it would jump at the seam.
    vec2 uv = uAround != 0.0 ? vec2((atan(vLocal.z, vLocal.x) / 6.2831853 + 0.5) * uAround, 0.5 - vLocal.y * 0.5) : vUv;
    vec4 texel = texture(uTexture, uv);
    vec3 worn = texel.rgb * vec3(0.78, 0.7, 0.58);
    fragColor = vec4(vColor * mix(texel.rgb, worn, texel.a * uWear), 1.0);
}
)";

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
    if (it != entries_.end() && !it->second.source.expired() && it->second.version == source->version())
        return it->second.texture;
    if (it != entries_.end()) {
        glDeleteTextures(1, &it->second.texture);
        gTextureBytes -= it->second.bytes;
        --gTextureCount;
        entries_.erase(it);
    }
    const TextureImage& image = source->Image();
    Entry e;
    e.source = source;
    e.version = source->version();
    glGenTextures(1, &e.texture);
    glBindTexture(GL_TEXTURE_2D, e.texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.rgba.data());
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    const GLint wrap = source->repeat() ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glBindTexture(GL_TEXTURE_2D, 0);
    e.bytes = image.rgba.size() * 4 / 3;  // with its smaller copies
    gTextureBytes += e.bytes;
    ++gTextureCount;
    MemoryLedger::Set("textures", gTextureBytes, gTextureCount);
    return entries_.emplace(source.get(), e).first->second.texture;
}

GlTexturedDrawer::~GlTexturedDrawer() {
    for (auto& [key, m] : meshes_) {
        glDeleteVertexArrays(1, &m.vao);
        glDeleteBuffers(1, &m.vbo);
        glDeleteBuffers(1, &m.ebo);
    }
    glDeleteProgram(program_);
}

bool GlTexturedDrawer::Init(std::string* error) {
    const std::string vertex = std::string(kVertexHead) + kGlLightingGlsl + kVertexBody;
    program_ = LinkGlProgram(vertex.c_str(), kFragment, error);
    return program_ != 0;
}

const GlTexturedDrawer::Mesh& GlTexturedDrawer::MeshOf(const MeshDraw& item) {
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
    return meshes_.emplace(key, m).first->second;
}

int GlTexturedDrawer::Draw(const RenderFrame& f, const DrawOrder& order, const Mat4& viewProjection,
                           GlTextureCache& textures) {
    if (order.textured.empty()) return 0;
    glUseProgram(program_);
    SetGlLightUniforms(program_, f, viewProjection);
    glUniform1i(glGetUniformLocation(program_, "uTexture"), 0);
    const GLint model = glGetUniformLocation(program_, "uModel");
    const GLint normalMatrix = glGetUniformLocation(program_, "uNormalMatrix");
    const GLint color = glGetUniformLocation(program_, "uColor");
    const GLint lit = glGetUniformLocation(program_, "uLit");
    const GLint metres = glGetUniformLocation(program_, "uTextureMetres");
    const GLint wear = glGetUniformLocation(program_, "uWear");
    const GLint around = glGetUniformLocation(program_, "uAround");
    glActiveTexture(GL_TEXTURE0);
    int calls = 0;
    for (const DrawEntry& e : order.textured) {
        const MeshDraw& item = f.items[e.item];
        glBindTexture(GL_TEXTURE_2D, textures.Get(item.texture));
        glFrontFace(glm::determinant(glm::mat3(item.model)) >= 0 ? GL_CW : GL_CCW);
        glUniformMatrix4fv(model, 1, GL_FALSE, glm::value_ptr(item.model));
        const glm::mat3 n = glm::transpose(glm::inverse(glm::mat3(item.model)));
        glUniformMatrix3fv(normalMatrix, 1, GL_FALSE, glm::value_ptr(n));
        glUniform4f(color, item.color.r, item.color.g, item.color.b, 1);
        glUniform1i(lit, item.lit ? 1 : 0);
        glUniform1f(metres, item.textureMetres);
        glUniform1f(wear, item.wear);
        glUniform1f(around, item.textureAround);
        const Mesh& m = MeshOf(item);
        glBindVertexArray(m.vao);
        glDrawElements(GL_TRIANGLES, m.indexCount, GL_UNSIGNED_INT, nullptr);
        ++calls;
    }
    glBindVertexArray(0);
    glBindTexture(GL_TEXTURE_2D, 0);
    return calls;
}

}  // namespace engine
