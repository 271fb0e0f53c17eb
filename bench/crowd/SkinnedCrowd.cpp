// Frame times of a crowd of skinned characters drawn through the GL backend, each playing a
// looping clip: a stand-in humanoid (23 joints, about 5000 triangles) is written as a .glb
// with tinygltf, loaded back like any model and placed in rows on a pitch-coloured plane.
//   skinned_crowd [--count N] [--frames N] [--quality low|medium|high] [--back METRES]
//                 [--screenshot F.png]
// Prints the mean and 95th-percentile milliseconds a frame (Step + Render + Present).
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/anim/SkeletalAnimator.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/GameWindow.h"
#include "engine/render/Camera.h"
#include "engine/render/GltfInclude.h"
#include "engine/render/GraphicsQuality.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace {

// Builds a skinned figure and a bat in code, saves each as a temporary .glb, loads both back
// through the engine and times frames of a crowd made from them. The joint table drives the
// figure: WriteFigure turns its rows into limb tubes, skeleton nodes and bind matrices, and adds
// one looping clip. Both writers pack their bytes through Builder. main then loads the files,
// deletes them, opens the window, places the figures in rows, each holding the bat, and runs a
// fixed number of frames, keeping the wall time of all but the first ten.
struct Joint {
    const char* name;
    // A row number in kJoints, or -1 for the root. Row numbers double as glTF node and skin joint
    // numbers, so inserting a row in the middle means renumbering the parents after it and the
    // joints passed to channel() in WriteFigure.
    int parent;
    float x, y, z;     // glTF axes, world position at rest
    float tx, ty, tz;  // where its limb ends (the tube is drawn from the joint to here)
    float radius;      // 0: no tube
    int material;      // 0 skin, 1 shirt, 2 trousers, 3 shoes
};

// glTF axes: +Y up, the figure faces +Z, its left is +X.
const Joint kJoints[] = {
    {"Root", -1, 0, 0, 0, 0, 0, 0, 0, 0},
    {"Hips", 0, 0, 0.95f, 0, 0, 1.1f, 0, 0.15f, 2},
    {"Spine", 1, 0, 1.1f, 0, 0, 1.3f, 0, 0.15f, 1},
    {"Chest", 2, 0, 1.3f, 0, 0, 1.48f, 0, 0.17f, 1},
    {"Neck", 3, 0, 1.48f, 0, 0, 1.58f, 0, 0.05f, 0},
    {"Head", 4, 0, 1.58f, 0, 0, 1.8f, 0.02f, 0.1f, 0},
    {"Shoulder.L", 3, 0.05f, 1.44f, 0, 0.18f, 1.44f, 0, 0.06f, 1},
    {"UpperArm.L", 6, 0.18f, 1.44f, 0, 0.22f, 1.16f, 0.02f, 0.05f, 1},
    {"LowerArm.L", 7, 0.22f, 1.16f, 0.02f, 0.24f, 0.92f, 0.08f, 0.04f, 0},
    {"Hand.L", 8, 0.24f, 0.92f, 0.08f, 0.24f, 0.84f, 0.1f, 0.04f, 0},
    {"Shoulder.R", 3, -0.05f, 1.44f, 0, -0.18f, 1.44f, 0, 0.06f, 1},
    {"UpperArm.R", 10, -0.18f, 1.44f, 0, -0.22f, 1.16f, 0.02f, 0.05f, 1},
    {"LowerArm.R", 11, -0.22f, 1.16f, 0.02f, -0.24f, 0.92f, 0.08f, 0.04f, 0},
    {"Hand.R", 12, -0.24f, 0.92f, 0.08f, -0.24f, 0.84f, 0.1f, 0.04f, 0},
    {"UpperLeg.L", 1, 0.1f, 0.92f, 0, 0.1f, 0.5f, 0, 0.075f, 2},
    {"LowerLeg.L", 14, 0.1f, 0.5f, 0, 0.1f, 0.08f, 0, 0.06f, 2},
    {"Foot.L", 15, 0.1f, 0.08f, 0, 0.1f, 0.03f, 0.14f, 0.05f, 3},
    {"Toe.L", 16, 0.1f, 0.03f, 0.14f, 0.1f, 0.03f, 0.22f, 0.04f, 3},
    {"UpperLeg.R", 1, -0.1f, 0.92f, 0, -0.1f, 0.5f, 0, 0.075f, 2},
    {"LowerLeg.R", 18, -0.1f, 0.5f, 0, -0.1f, 0.08f, 0, 0.06f, 2},
    {"Foot.R", 19, -0.1f, 0.08f, 0, -0.1f, 0.03f, 0.14f, 0.05f, 3},
    {"Toe.R", 20, -0.1f, 0.03f, 0.14f, -0.1f, 0.03f, 0.22f, 0.04f, 3},
    {"Grip.R", 13, -0.24f, 0.88f, 0.09f, 0, 0, 0, 0, 0},
};
constexpr int kJointCount = static_cast<int>(sizeof kJoints / sizeof kJoints[0]);
// Each tube has 9 rings of 18 vertices, so 162 vertices, and 8 bands of 18 quads, so 288
// triangles. This is the place to change the figure's weight.
constexpr int kSides = 18;
constexpr int kRings = 9;

// Gathers a glTF model whose data all sits in one binary buffer. The caller must add that buffer
// before the first Add, which writes to buffers[0] unchecked.
struct Builder {
    tinygltf::Model m;
    // Appends the bytes with a buffer view and an accessor of their own, and returns the
    // accessor's index for attributes, indices and samplers to refer to. `size` is in bytes,
    // `count` in whole elements: 162 VEC3 floats are 1944 bytes and a count of 162.
    int Add(const void* bytes, size_t size, size_t count, int type, int component) {
        auto& data = m.buffers[0].data;
        while (data.size() % 4) data.push_back(0);
        tinygltf::BufferView view;
        view.buffer = 0;
        // Taken after the padding above, so each view starts on a multiple of 4, as glTF asks of
        // float and 32-bit data. After 10 bytes, two zeros are added and the next view starts at
        // 12.
        view.byteOffset = data.size();
        view.byteLength = size;
        data.insert(data.end(), static_cast<const unsigned char*>(bytes),
                    static_cast<const unsigned char*>(bytes) + size);
        m.bufferViews.push_back(view);
        tinygltf::Accessor a;
        a.bufferView = static_cast<int>(m.bufferViews.size()) - 1;
        a.count = count;
        a.type = type;
        a.componentType = component;
        m.accessors.push_back(a);
        return static_cast<int>(m.accessors.size()) - 1;
    }
    int Floats(const std::vector<float>& v, int type) {
        // The element count follows from the type: 486 floats as VEC3 are 162 elements, 32 floats
        // as MAT4 are 2.
        return Add(v.data(), v.size() * 4, v.size() / tinygltf::GetNumComponentsInType(type), type,
                   TINYGLTF_COMPONENT_TYPE_FLOAT);
    }
};

// A tube per limb, its end ring weighted toward the child joint so the joints bend smoothly.
bool WriteFigure(const std::string& path) {
    Builder b;
    b.m.asset.version = "2.0";
    b.m.buffers.emplace_back();
    std::vector<float> positions, normals, weights;
    std::vector<uint8_t> joints;
    // A primitive a limb (as many as a dressed character has), coloured by its material.
    std::vector<std::vector<uint32_t>> indices;
    std::vector<int> materialOf;
    for (int j = 0; j < kJointCount; ++j) {
        const Joint& jt = kJoints[j];
        // Root and Grip.R have no tube. Skipping them here also keeps Root, whose two ends
        // coincide, from reaching the normalize below, where a zero-length axis would give NaN.
        if (jt.radius <= 0) continue;
        int child = -1;
        // Finds the joint the limb's tip bends with: a child lying within 0.02 of the tip in x and
        // y together, z being left out. The tip of Chest (0, 1.48) matches Neck but not Shoulder.L
        // at (0.05, 1.44), which is 0.09 off. Grip.R is 0.04 from the tip of Hand.R, so that hand
        // keeps child at -1 and follows its own joint alone.
        for (int c = 0; c < kJointCount; ++c)
            if (kJoints[c].parent == j && std::abs(kJoints[c].x - jt.tx) + std::abs(kJoints[c].y - jt.ty) < 0.02f)
                child = c;
        const glm::vec3 a(jt.x, jt.y, jt.z), e(jt.tx, jt.ty, jt.tz);
        const glm::vec3 axis = glm::normalize(e - a);
        // Any direction not parallel to the axis will do for the cross product. An upright limb
        // such as Spine takes X, because its cross with Y would be zero and could not be
        // normalized; a level one such as Shoulder.L takes Y.
        const glm::vec3 side =
            glm::normalize(glm::cross(axis, std::abs(axis.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0)));
        const glm::vec3 other = glm::cross(axis, side);
        // All limbs share one set of vertex arrays, so this limb's indices must start from the
        // vertices already there: 0 for the first tube, 162 for the second.
        const auto first = static_cast<uint32_t>(positions.size() / 3);
        indices.emplace_back();
        materialOf.push_back(jt.material);
        for (int r = 0; r < kRings; ++r) {
            const float f = static_cast<float>(r) / (kRings - 1);
            // Rounded ends: narrower at both ends.
            const float radius = jt.radius * (0.75f + 0.25f * std::sin(f * 3.14159f));
            // The child's share is 0 up to 0.7 of the length, then climbs to one half at the tip:
            // about 0.08 at ring 6 (f = 0.75), 0.29 at ring 7 and 0.5 at ring 8. Without a child
            // it stays 0.
            const float toChild = child >= 0 ? std::clamp((f - 0.7f) / 0.3f, 0.0f, 1.0f) * 0.5f : 0.0f;
            for (int s = 0; s < kSides; ++s) {
                const float t = 6.2831853f * static_cast<float>(s) / kSides;
                const glm::vec3 n = std::cos(t) * side + std::sin(t) * other;
                const glm::vec3 p = glm::mix(a, e, f) + n * radius;
                positions.insert(positions.end(), {p.x, p.y, p.z});
                normals.insert(normals.end(), {n.x, n.y, n.z});
                // Each vertex carries four joint slots and four weights, and the weights add up to
                // 1. The unused slots have weight 0, so the joint they name has no effect. One
                // byte a joint limits the table to 256 rows.
                joints.insert(joints.end(),
                              {static_cast<uint8_t>(j), static_cast<uint8_t>(child >= 0 ? child : j), 0, 0});
                weights.insert(weights.end(), {1 - toChild, toChild, 0, 0});
            }
        }
        for (int r = 0; r + 1 < kRings; ++r)
            for (int s = 0; s < kSides; ++s) {
                const uint32_t i0 = first + static_cast<uint32_t>(r * kSides + s);
                // The ring closes on itself without a doubled seam vertex: after side 17 the
                // remainder brings the next side back to 0.
                const uint32_t i1 = first + static_cast<uint32_t>(r * kSides + (s + 1) % kSides);
                const uint32_t i2 = i0 + kSides, i3 = i1 + kSides;
                // Outward, counter-clockwise seen from outside (glTF's winding).
                indices.back().insert(indices.back().end(), {i0, i2, i1, i1, i2, i3});
            }
    }
    tinygltf::Mesh mesh;
    mesh.name = "Figure";
    // Listed in the order of Joint::material, since k becomes the material's index. main recolours
    // "Shirt" by name, so that name must stay the same in both places.
    const char* names[] = {"Skin", "Shirt", "Trousers", "Shoes"};
    const std::vector<double> colors[] = {
        {0.8, 0.6, 0.45, 1}, {0.95, 0.95, 0.92, 1}, {0.9, 0.9, 0.88, 1}, {0.2, 0.2, 0.2, 1}};
    const int pos = b.Floats(positions, TINYGLTF_TYPE_VEC3), nor = b.Floats(normals, TINYGLTF_TYPE_VEC3);
    const int jo = b.Add(joints.data(), joints.size(), joints.size() / 4, TINYGLTF_TYPE_VEC4,
                         TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE);
    const int we = b.Floats(weights, TINYGLTF_TYPE_VEC4);
    for (int k = 0; k < 4; ++k) {
        tinygltf::Material mat;
        mat.name = names[k];
        mat.pbrMetallicRoughness.baseColorFactor = colors[k];
        b.m.materials.push_back(mat);
    }
    // The primitives share the four vertex accessors and differ only in their index list and
    // material.
    for (size_t k = 0; k < indices.size(); ++k) {
        tinygltf::Primitive prim;
        prim.attributes = {{"POSITION", pos}, {"NORMAL", nor}, {"JOINTS_0", jo}, {"WEIGHTS_0", we}};
        const auto& list = indices[k];
        prim.indices = b.Add(list.data(), list.size() * 4, list.size(), TINYGLTF_TYPE_SCALAR,
                             TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT);
        prim.material = materialOf[k];
        prim.mode = TINYGLTF_MODE_TRIANGLES;
        mesh.primitives.push_back(prim);
    }
    b.m.meshes.push_back(mesh);

    tinygltf::Skin skin;
    std::vector<float> ibm;
    for (int j = 0; j < kJointCount; ++j) {
        const Joint& jt = kJoints[j];
        tinygltf::Node n;
        n.name = jt.name;
        const Joint* p = jt.parent >= 0 ? &kJoints[jt.parent] : nullptr;
        // Node translations are relative to the parent, while the table holds world positions.
        // LowerArm.L at (0.22, 1.16, 0.02) under UpperArm.L at (0.18, 1.44, 0) becomes (0.04,
        // -0.28, 0.02).
        n.translation = {jt.x - (p ? p->x : 0), jt.y - (p ? p->y : 0), jt.z - (p ? p->z : 0)};
        for (int c = 0; c < kJointCount; ++c)
            if (kJoints[c].parent == j) n.children.push_back(c);
        // Nodes go in by table order and before any other node, which is what lets children, skin
        // joints and animation targets use row numbers.
        b.m.nodes.push_back(n);
        skin.joints.push_back(j);
        // No joint is rotated at rest, so the inverse of its world matrix is just the opposite
        // translation. glTF matrices are column-major, which puts it in the last four numbers.
        const float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, -jt.x, -jt.y, -jt.z, 1};
        ibm.insert(ibm.end(), m, m + 16);
    }
    skin.inverseBindMatrices = b.Floats(ibm, TINYGLTF_TYPE_MAT4);
    b.m.skins.push_back(skin);
    tinygltf::Node body;
    body.name = "Body";
    body.mesh = 0;
    body.skin = 0;
    // The body comes right after the joints, so its node number is kJointCount, the one the scene
    // names below.
    b.m.nodes.push_back(body);

    // A jog on the spot: arms and legs swing about the figure's side-to-side axis.
    tinygltf::Animation jog;
    jog.name = "Jog";
    std::vector<float> times;
    // 31 keys from 0 to 0.8 s, both ends included. The swing makes one full turn of the sine in
    // that time, so the last key repeats the first pose and the loop has no jump.
    for (int k = 0; k <= 30; ++k) times.push_back(k / 30.0f * 0.8f);
    // Adds one joint's swing as a sampler and a channel. The angle is in radians about X and is
    // stored as a quaternion x, y, z, w: at t = 0.2 with amplitude 0.7 and no phase or bias it is
    // 0.7, giving about (0.34, 0, 0, 0.94).
    auto channel = [&](int joint, float amplitude, float phase, float bias) {
        std::vector<float> values;
        for (float t : times) {
            const float angle = bias + amplitude * std::sin(6.2831853f * t / 0.8f + phase);
            values.insert(values.end(), {std::sin(angle / 2), 0, 0, std::cos(angle / 2)});
        }
        tinygltf::AnimationSampler s;
        s.input = b.Floats(times, TINYGLTF_TYPE_SCALAR);
        s.output = b.Floats(values, TINYGLTF_TYPE_VEC4);
        s.interpolation = "LINEAR";
        jog.samplers.push_back(s);
        tinygltf::AnimationChannel c;
        c.sampler = static_cast<int>(jog.samplers.size()) - 1;
        c.target_node = joint;
        c.target_path = "rotation";
        jog.channels.push_back(c);
    };
    // Half a turn of phase sets left against right, and each arm swings in step with the opposite
    // leg: rows 7 (left arm) and 18 (right leg) both have phase 0. The bias keeps elbows and knees
    // bent throughout: the elbows move between -0.9 and -0.3, the knees between 0.1 and 0.9.
    channel(7, 0.7f, 0, 0);
    channel(11, 0.7f, 3.14159f, 0);
    channel(8, 0.3f, 0, -0.6f);
    channel(12, 0.3f, 3.14159f, -0.6f);
    channel(14, 0.6f, 3.14159f, 0);
    channel(18, 0.6f, 0, 0);
    channel(15, 0.4f, 0, 0.5f);
    channel(19, 0.4f, 3.14159f, 0.5f);
    // The vector takes a copy, so every channel has to be added before this.
    b.m.animations.push_back(jog);
    tinygltf::Scene scene;
    scene.nodes = {0, kJointCount};
    b.m.scenes.push_back(scene);
    b.m.defaultScene = 0;
    tinygltf::TinyGLTF writer;
    // The flags are, in order: embed images, embed buffers, pretty print and write binary.
    // Embedding the buffer with binary output gives a single .glb with no side file to load or
    // delete.
    return writer.WriteGltfSceneToFile(&b.m, path, false, true, false, true);
}

// A bat of two boxes hanging down from its origin (the top of the handle): a static model
// with one bone, held at the Grip.R socket.
bool WriteBat(const std::string& path) {
    Builder b;
    b.m.asset.version = "2.0";
    b.m.buffers.emplace_back();
    tinygltf::Mesh mesh;
    mesh.name = "Bat";
    // Two corners in metres, with y = 0 at the top of the handle. The grip ends at -0.28, exactly
    // where the blade begins.
    struct Box {
        const char* material;
        std::vector<double> color;
        glm::vec3 lo, hi;
    } boxes[] = {{"Grip", {0.1, 0.1, 0.1, 1}, {-0.016f, -0.28f, -0.016f}, {0.016f, 0, 0.016f}},
                 {"Blade", {0.86, 0.76, 0.55, 1}, {-0.054f, -0.86f, -0.03f}, {0.054f, -0.28f, 0.02f}}};
    for (const Box& box : boxes) {
        std::vector<float> positions, normals;
        std::vector<uint32_t> indices;
        // Six faces of four vertices each. Corners are not shared between faces, since each face
        // needs its own flat normal; a box comes to 24 vertices and 12 triangles.
        for (int axis = 0; axis < 3; ++axis)
            for (int sign = -1; sign <= 1; sign += 2) {
                glm::vec3 n(0);
                n[axis] = static_cast<float>(sign);
                // Taking the other two axes in cyclic order makes u cross v point along +axis: for
                // axis 1 (Y), u is Z and v is X. The corners therefore run counter-clockwise seen
                // from the positive side, and the negative face needs the reversed order below.
                const int u = (axis + 1) % 3, v = (axis + 2) % 3;
                const auto first = static_cast<uint32_t>(positions.size() / 3);
                for (int k = 0; k < 4; ++k) {
                    glm::vec3 p;
                    p[axis] = sign > 0 ? box.hi[axis] : box.lo[axis];
                    p[u] = (k == 1 || k == 2) ? box.hi[u] : box.lo[u];
                    p[v] = (k >= 2) ? box.hi[v] : box.lo[v];
                    positions.insert(positions.end(), {p.x, p.y, p.z});
                    normals.insert(normals.end(), {n.x, n.y, n.z});
                }
                // Counter-clockwise seen from outside.
                if (sign > 0)
                    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
                else
                    indices.insert(indices.end(), {first, first + 2, first + 1, first, first + 3, first + 2});
            }
        tinygltf::Material mat;
        mat.name = box.material;
        mat.pbrMetallicRoughness.baseColorFactor = box.color;
        b.m.materials.push_back(mat);
        tinygltf::Primitive prim;
        prim.attributes = {{"POSITION", b.Floats(positions, TINYGLTF_TYPE_VEC3)},
                           {"NORMAL", b.Floats(normals, TINYGLTF_TYPE_VEC3)}};
        prim.indices = b.Add(indices.data(), indices.size() * 4, indices.size(), TINYGLTF_TYPE_SCALAR,
                             TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT);
        prim.material = static_cast<int>(b.m.materials.size()) - 1;
        prim.mode = TINYGLTF_MODE_TRIANGLES;
        mesh.primitives.push_back(prim);
    }
    b.m.meshes.push_back(mesh);
    tinygltf::Node node;
    node.name = "Bat";
    node.mesh = 0;
    b.m.nodes.push_back(node);
    tinygltf::Scene scene;
    scene.nodes = {0};
    b.m.scenes.push_back(scene);
    b.m.defaultScene = 0;
    tinygltf::TinyGLTF writer;
    return writer.WriteGltfSceneToFile(&b.m, path, false, true, false, true);
}

}  // namespace

int main(int argc, char** argv) {
    int count = 36, frames = 300;
    float back = 5.5f;  // metres from the camera to the front row
    std::string screenshot, quality = "medium";
    // Options are read in pairs. A last option without its value is ignored, and an unknown one is
    // passed over together with its value.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string arg = argv[i];
        if (arg == "--count")
            count = std::atoi(argv[i + 1]);
        else if (arg == "--frames")
            frames = std::atoi(argv[i + 1]);
        else if (arg == "--screenshot")
            screenshot = argv[i + 1];
        else if (arg == "--quality")
            quality = argv[i + 1];
        else if (arg == "--back")
            back = static_cast<float>(std::atof(argv[i + 1]));
    }
    const std::string path = (std::filesystem::temp_directory_path() / "skinned-crowd-figure.glb").string();
    if (!WriteFigure(path)) {
        std::fprintf(stderr, "could not write %s\n", path.c_str());
        return 1;
    }
    std::string error;
    const auto model = engine::LoadModel(path, &error);
    std::filesystem::remove(path);
    const std::string batPath = (std::filesystem::temp_directory_path() / "skinned-crowd-bat.glb").string();
    const auto bat = WriteBat(batPath) ? engine::LoadModel(batPath, &error) : nullptr;
    // Removing a file that does not exist only returns false, so this also holds when WriteBat
    // wrote nothing.
    std::filesystem::remove(batPath);
    if (!model || !bat) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    // Any word other than "low" or "high" gives medium.
    engine::GraphicsQuality::Choose(quality == "low"    ? engine::QualityPreset::Low
                                    : quality == "high" ? engine::QualityPreset::High
                                                        : engine::QualityPreset::Medium);
    engine::WindowOptions options;
    // With vsync on, Present could wait for the display, and the times would show its refresh rate
    // rather than the cost of a frame.
    options.vsync = false;
    auto window = engine::GameWindow::Open(options, &error);
    if (!window) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    engine::World world;
    auto& camera = world.CreateObject("Camera").AddComponent<engine::Camera>();
    camera.transform().SetPosition({0, 2.2f, -back});
    camera.transform().LookAt({0, 1.0f, 4});
    auto& ground = world.CreateObject("Ground").AddComponent<engine::MeshRenderer>(engine::PrimitiveType::Plane,
                                                                                   engine::Color::Hex(0x4f9a3e));
    ground.transform().SetLocalScale({60, 1, 60});
    ground.renderOrder = 1;
    const engine::Color shirts[] = {engine::Color::Hex(0x1d4f9c), engine::Color::Hex(0xf2f2ea),
                                    engine::Color::Hex(0xb8262f), engine::Color::Hex(0x2e7d32)};
    const int perRow = 6;
    for (int i = 0; i < count; ++i) {
        auto& o = world.CreateObject("Figure");
        // Centres a full row on x = 0: six figures stand from -2.75 to 2.75, and a crowd of four
        // from -1.65 to 1.65. A part-filled last row keeps the full row's columns and starts at
        // the same left end.
        const float x =
            (static_cast<float>(i % perRow) - static_cast<float>(std::min(count, perRow) - 1) * 0.5f) * 1.1f;
        const float z = static_cast<float>(i / perRow) * 1.6f;
        o.transform().SetPosition({x, 0, z});
        // Neighbours are turned 155, 180 and 205 degrees in rotation, so they do not all stand
        // alike.
        o.transform().SetEulerAngles({0, 180.0f + 25.0f * (i % 3 - 1), 0});
        auto& body = o.AddComponent<engine::SkinnedMeshRenderer>(model);
        body.SetMaterialColor("Shirt", shirts[i % 4]);
        // The name must match the last row of kJoints, the joint that has no tube and exists only
        // as a place to hold something.
        body.Attach("Grip.R", bat);
        auto& anim = o.AddComponent<engine::SkeletalAnimator>();
        anim.SetLooping("Jog", true);
        anim.Play("Jog", 0, 0.05f * static_cast<float>(i));
    }
    // Null when the mesh has no coarser version; the line printed below then gives the full
    // triangle count for far figures too.
    const auto& coarse = model->meshes[0].coarse;
    std::printf("%d figures of %zu triangles (%zu far away), %zu joints\n", count, model->triangleCount(),
                coarse ? coarse->indices.size() / 3 : model->triangleCount(), model->skeleton.size());
    using Clock = std::chrono::steady_clock;
    std::vector<double> ms;
    for (int f = 0; f < frames; ++f) {
        const auto start = Clock::now();
        window->PollEvents(world);
        // The simulated step is fixed at 1/60 s however long the frame really took, so a slow
        // machine plays the same stretch of animation as a fast one.
        world.Step(1.0f / 60);
        window->Render(world, 1.0f / 60);
        if (!screenshot.empty() && f == frames - 1) engine::WritePng(screenshot, window->ReadPixels());
        window->Present();
        // The first ten frames are left out of the figures, so the default 300 frames give 290
        // samples.
        if (f >= 10) ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    // A run of ten frames or fewer has no samples. It ends here, before the mean would divide by
    // zero and the percentile would index an empty list.
    if (ms.empty()) return 0;
    double sum = 0;
    for (double v : ms) sum += v;
    // The percentile below reads the sorted list by position. With 290 samples, 0.95 * 289 is
    // 274.55, cut to index 274; scaling by size - 1 keeps the index inside the list.
    std::sort(ms.begin(), ms.end());
    std::printf("frame ms: mean %.2f, p95 %.2f\n", sum / static_cast<double>(ms.size()),
                ms[static_cast<size_t>(0.95 * static_cast<double>(ms.size() - 1))]);
    return 0;
}
