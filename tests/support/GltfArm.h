#pragma once
// Small glTF files written in the test with tinygltf's writer: a two-bone arm (upper,
// lower, end) along glTF's +X at 1 m high, skinned with four vertices, two materials and
// clips of each interpolation.
//
// In glTF's axes: Upper at (0, 1, 0), Lower 0.3 m along +X, End 0.3 m further.
//   v0 (0.15, 1, 0)    Upper
//   v1 (0.45, 1, 0)    Lower
//   v2 (0.45, 1.1, 0)  half Upper, half Lower
//   v3 (0.6, 1, 0.1)   End
// Triangle v0 v1 v2 ("Skin") and v1 v3 v2 ("Shirt") face glTF's +Z; v0 is tinted orange
// by its vertex colour, the others white.
// Clips: "Bend" turns Lower 90 degrees about +Z over 1 s (linear); "Steps" moves Upper up
// 1 m at 1 s and again at 2 s (stepped); "Smooth" moves Upper up 1 m over 1 s (cubic,
// flat tangents).
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/GltfInclude.h"

namespace testing_support {

class GltfBuilder {
public:
    GltfBuilder() {
        model.asset.version = "2.0";
        model.buffers.emplace_back();
    }

    // Raw bytes as an accessor of `count` elements.
    int Accessor(const void* bytes, size_t size, size_t count, int type, int componentType, bool normalized = false) {
        auto& data = model.buffers[0].data;
        while (data.size() % 4) data.push_back(0);
        tinygltf::BufferView view;
        view.buffer = 0;
        view.byteOffset = data.size();
        view.byteLength = size;
        const auto* p = static_cast<const unsigned char*>(bytes);
        data.insert(data.end(), p, p + size);
        model.bufferViews.push_back(view);
        tinygltf::Accessor a;
        a.bufferView = static_cast<int>(model.bufferViews.size()) - 1;
        a.count = count;
        a.type = type;
        a.componentType = componentType;
        a.normalized = normalized;
        model.accessors.push_back(a);
        return static_cast<int>(model.accessors.size()) - 1;
    }
    int Floats(const std::vector<float>& v, int type) {
        const int n = tinygltf::GetNumComponentsInType(static_cast<uint32_t>(type));
        return Accessor(v.data(), v.size() * 4, v.size() / static_cast<size_t>(n), type, TINYGLTF_COMPONENT_TYPE_FLOAT);
    }
    int Bytes4(const std::vector<uint8_t>& v) {
        return Accessor(v.data(), v.size(), v.size() / 4, TINYGLTF_TYPE_VEC4, TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE);
    }
    int Indices(const std::vector<uint16_t>& v) {
        return Accessor(v.data(), v.size() * 2, v.size(), TINYGLTF_TYPE_SCALAR, TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT);
    }
    int Node(const std::string& name, std::vector<double> translation = {}, std::vector<int> children = {}) {
        tinygltf::Node n;
        n.name = name;
        n.translation = std::move(translation);
        n.children = std::move(children);
        model.nodes.push_back(n);
        return static_cast<int>(model.nodes.size()) - 1;
    }
    int Material(const std::string& name, std::vector<double> rgba) {
        tinygltf::Material m;
        m.name = name;
        m.pbrMetallicRoughness.baseColorFactor = std::move(rgba);
        model.materials.push_back(m);
        return static_cast<int>(model.materials.size()) - 1;
    }
    void Channel(tinygltf::Animation& anim, int node, const char* path, const char* interpolation,
                 const std::vector<float>& times, const std::vector<float>& values, int type) {
        tinygltf::AnimationSampler s;
        s.input = Floats(times, TINYGLTF_TYPE_SCALAR);
        s.output = Floats(values, type);
        s.interpolation = interpolation;
        anim.samplers.push_back(s);
        tinygltf::AnimationChannel c;
        c.sampler = static_cast<int>(anim.samplers.size()) - 1;
        c.target_node = node;
        c.target_path = path;
        anim.channels.push_back(c);
    }
    bool Write(const std::filesystem::path& path) {
        model.buffers[0].uri.clear();
        tinygltf::TinyGLTF writer;
        return writer.WriteGltfSceneToFile(&model, path.string(), false, true, false, true);
    }

    tinygltf::Model model;
};

// The arm described above; `extraWeights` gives every vertex a second set of weights
// (a fifth influence) the engine refuses.
inline tinygltf::Model ArmModel(bool extraWeights = false) {
    GltfBuilder b;
    const int end = b.Node("End", {0.3, 0, 0});
    const int lower = b.Node("Lower", {0.3, 0, 0}, {end});
    const int upper = b.Node("Upper", {0, 1, 0}, {lower});
    const int meshNode = b.Node("ArmMesh");
    const int root = b.Node("Armature", {}, {upper, meshNode});

    tinygltf::Primitive prim;
    prim.mode = TINYGLTF_MODE_TRIANGLES;
    prim.attributes["POSITION"] =
        b.Floats({0.15f, 1, 0, 0.45f, 1, 0, 0.45f, 1.1f, 0, 0.6f, 1, 0.1f}, TINYGLTF_TYPE_VEC3);
    prim.attributes["NORMAL"] = b.Floats({0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 1}, TINYGLTF_TYPE_VEC3);
    prim.attributes["COLOR_0"] = b.Floats({1, 0.5f, 0.25f, 1, 1, 1, 1, 1, 1, 1, 1, 1}, TINYGLTF_TYPE_VEC3);
    prim.attributes["JOINTS_0"] = b.Bytes4({0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 2, 0, 0, 0});
    prim.attributes["WEIGHTS_0"] = b.Floats({1, 0, 0, 0, 1, 0, 0, 0, 0.5f, 0.5f, 0, 0, 1, 0, 0, 0}, TINYGLTF_TYPE_VEC4);
    if (extraWeights) {
        prim.attributes["JOINTS_1"] = b.Bytes4(std::vector<uint8_t>(16, 0));
        prim.attributes["WEIGHTS_1"] =
            b.Floats({0.1f, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, TINYGLTF_TYPE_VEC4);
    }
    tinygltf::Mesh mesh;
    mesh.name = "Arm";
    prim.indices = b.Indices({0, 1, 2});
    prim.material = b.Material("Skin", {0.8, 0.6, 0.5, 1});
    mesh.primitives.push_back(prim);
    prim.indices = b.Indices({1, 3, 2});
    prim.material = b.Material("Shirt", {0.1, 0.2, 0.9, 1});
    mesh.primitives.push_back(prim);
    b.model.meshes.push_back(mesh);
    b.model.nodes[static_cast<size_t>(meshNode)].mesh = 0;
    b.model.nodes[static_cast<size_t>(meshNode)].skin = 0;

    tinygltf::Skin skin;
    skin.joints = {upper, lower, end};
    // Inverse bind matrices: each joint's bind position taken away (column-major).
    std::vector<float> ibm;
    for (float x : {0.0f, 0.3f, 0.6f}) {
        const float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, -x, -1, 0, 1};
        ibm.insert(ibm.end(), m, m + 16);
    }
    skin.inverseBindMatrices = b.Floats(ibm, TINYGLTF_TYPE_MAT4);
    b.model.skins.push_back(skin);

    const float s45 = 0.70710678f;
    tinygltf::Animation bend;
    bend.name = "Bend";
    b.Channel(bend, lower, "rotation", "LINEAR", {0, 1}, {0, 0, 0, 1, 0, 0, s45, s45}, TINYGLTF_TYPE_VEC4);
    b.model.animations.push_back(bend);
    tinygltf::Animation steps;
    steps.name = "Steps";
    b.Channel(steps, upper, "translation", "STEP", {0, 1, 2}, {0, 1, 0, 0, 2, 0, 0, 3, 0}, TINYGLTF_TYPE_VEC3);
    b.model.animations.push_back(steps);
    tinygltf::Animation smooth;
    smooth.name = "Smooth";
    // In-tangent, value, out-tangent a key; flat tangents ease in and out.
    b.Channel(smooth, upper, "translation", "CUBICSPLINE", {0, 1},
              {0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0}, TINYGLTF_TYPE_VEC3);
    b.model.animations.push_back(smooth);

    tinygltf::Scene scene;
    scene.nodes = {root};
    b.model.scenes.push_back(scene);
    b.model.defaultScene = 0;
    return b.model;
}

inline bool WriteGltf(tinygltf::Model model, const std::filesystem::path& path) {
    GltfBuilder b;
    b.model = std::move(model);
    return b.Write(path);
}

}  // namespace testing_support
