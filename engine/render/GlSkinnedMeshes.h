#pragma once
// Draws a frame's model meshes with OpenGL: linear-blend skinning on the GPU (a palette of
// up to kMaxSkinBones bones a draw, four weights a vertex), lit like the built-in meshes.
// Each mesh's buffers are uploaded the first time it is drawn and kept while its model lives.
#include <map>
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/SkinnedDraw.h"

namespace engine {

struct Model;
struct ModelMesh;
struct RenderFrame;

class GlSkinnedMeshes {
public:
    GlSkinnedMeshes() = default;
    GlSkinnedMeshes(const GlSkinnedMeshes&) = delete;
    GlSkinnedMeshes& operator=(const GlSkinnedMeshes&) = delete;
    ~GlSkinnedMeshes();

    // False, with the reason, when the shader does not build. Needs a current GL context.
    bool Init(std::string* error);
    // Draws the frame's skinned draws the camera can see (far ones coarse, in a view
    // `pixelHeight` tall), in the depth and blend state the caller set for opaque parts;
    // returns the number of draw calls.
    int Draw(const RenderFrame& frame, const glm::mat4& viewProjection, int pixelHeight);
    // A one-triangle skinned draw at `world`, for preparing the driver's shader before the
    // first character shows.
    static SkinnedDraw WarmUpDraw(const glm::mat4& world);

private:
    struct Buffers {
        std::weak_ptr<const Model> owner;
        unsigned vao = 0, vbo = 0, ebo = 0;
        size_t bytes = 0;
    };
    const Buffers& BuffersFor(const std::shared_ptr<const Model>& model, const ModelMesh& mesh);
    void Release(Buffers& b);

    unsigned program_ = 0;
    struct Uniforms {
        int model, viewProjection, normalMatrix, color, lit, bones, cameraPosition, sunDirection, sunColor,
            sunIntensity, skyTop, skyHorizon, ground, ambient, fog, shade, lastPart;
    } u_{};
    std::map<const ModelMesh*, Buffers> buffers_;
};

}  // namespace engine
