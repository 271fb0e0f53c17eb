#pragma once
// A model read from a glTF file, in the engine's axes: its meshes (flat-coloured
// primitives by material name), its skeleton and its clips. Models are shared and never
// change once loaded.
//
// glTF is right-handed and the engine left-handed; the loader mirrors X, so a model whose
// front faces +Z still faces +Z and its left side stays on its left.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/SkeletalClip.h"
#include "engine/anim/Skeleton.h"
#include "engine/render/Color.h"

namespace engine {

inline constexpr int kMaxJointInfluences = 4;

struct SkinVertex {
    Vec3 position{0};  // where the skeleton was bound (static meshes: in model space)
    Vec3 normal{0, 1, 0};
    Vec3 color{1};  // the file's vertex colour, white without one
    glm::u16vec4 joints{0};
    glm::vec4 weights{1, 0, 0, 0};  // sum to 1
};

struct ModelPrimitive {
    std::string material;  // the name the game recolours or hides it by
    Color baseColor;
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
};

struct ModelMesh {
    std::string name;
    bool skinned = false;  // false: drawn as it stands, with one bone
    std::vector<SkinVertex> vertices;
    std::vector<uint32_t> indices;  // triangles, cross(b - a, c - a) along the outward normal
    std::vector<ModelPrimitive> primitives;
    // Around the rest pose in model space; for a skinned mesh, also how far any vertex
    // lies from the joint that carries it most (to bound a posed character by its joints).
    Vec3 boundsCentre{0};
    float boundsRadius = 0;
    float jointReach = 0;
    // Fewer triangles for far away (see ModelLod.h), made the first time a draw asks for it,
    // so a run with no window never makes it; null when the mesh is small already.
    const ModelMesh* Coarse() const;
    mutable std::shared_ptr<const ModelMesh> coarse;
    mutable bool coarseTried = false;
};

struct ModelNode {
    std::string name;
    int parent = -1;
    JointTrs local;
};

struct Model {
    std::string path;
    std::vector<ModelMesh> meshes;
    Skeleton skeleton;  // empty for a static model
    std::vector<ModelNode> nodes;
    std::vector<SkeletalClip> clips;

    bool skinned() const { return skeleton.size() > 0; }
    const SkeletalClip* FindClip(std::string_view name) const;
    // Triangles over all meshes.
    size_t triangleCount() const;
};

// Reads a .glb (or .gltf) file; loads are kept per path, so a second call shares the
// first's model. Null, with the reason in `error`, for a missing or broken file or one
// the engine cannot draw (more than four joint weights a vertex, not triangles).
std::shared_ptr<const Model> LoadModel(const std::filesystem::path& path, std::string* error = nullptr);
// The same for a file under the game's assets folder ("models/bat.glb").
std::shared_ptr<const Model> LoadModelAsset(std::string_view relativePath, std::string* error = nullptr);
// Forgets the kept models (the ones in use live on).
void ClearModelCache();

// Where a vertex of a skinned mesh ends up under the skinning matrices (model space).
Vec3 SkinPosition(const SkinVertex& v, const std::vector<Mat4>& skinning);
Vec3 SkinNormal(const SkinVertex& v, const std::vector<Mat4>& skinning);

}  // namespace engine
