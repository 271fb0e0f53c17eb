// Opens the committed cricketer and bat models with tinygltf and checks them against what the
// game's loader relies on: joint names and parents, every clip with the sidecar's length,
// skin weights, triangle budget, material slots, and the bat's frame.
#define TINYGLTF_IMPLEMENTATION
#define TINYGLTF_NO_STB_IMAGE
#define TINYGLTF_NO_STB_IMAGE_WRITE
#define TINYGLTF_NO_EXTERNAL_IMAGE
#include <gtest/gtest.h>
#include <tiny_gltf.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

namespace {

// Checks the exported cricketer and bat files against tables written out here and against the JSON
// sidecar. Load, Sidecar, Floats, Unsigned and MaterialNames turn the files into plain values, and
// each test loads its own copy, so no state passes between tests. The tables act as the contract:
// joints are compared by position, clips by name and materials as a set. A change to the exported
// models therefore needs the matching change here.
const std::string kModels = std::string(CRICKET_SOURCE_DIR) + "/assets/models/";

struct JointCase {
    const char* name;
    const char* parent;  // "" for the root
};

// The order matters: entry i is compared with joint i of the skin and of the sidecar, and vertex
// weights refer to joints by that same position. Inserting a joint shifts the ones after it.
const JointCase kJoints[] = {
    {"Root", ""},
    {"Hips", "Root"},
    {"Spine", "Hips"},
    {"Chest", "Spine"},
    {"Neck", "Chest"},
    {"Head", "Neck"},
    {"Shoulder.L", "Chest"},
    {"UpperArm.L", "Shoulder.L"},
    {"LowerArm.L", "UpperArm.L"},
    {"Hand.L", "LowerArm.L"},
    {"Shoulder.R", "Chest"},
    {"UpperArm.R", "Shoulder.R"},
    {"LowerArm.R", "UpperArm.R"},
    {"Hand.R", "LowerArm.R"},
    {"UpperLeg.L", "Hips"},
    {"LowerLeg.L", "UpperLeg.L"},
    {"Foot.L", "LowerLeg.L"},
    {"Toe.L", "Foot.L"},
    {"UpperLeg.R", "Hips"},
    {"LowerLeg.R", "UpperLeg.R"},
    {"Foot.R", "LowerLeg.R"},
    {"Toe.R", "Foot.R"},
    {"Grip.R", "Hand.R"},
};

struct ClipCase {
    const char* name;
    bool loop;
    const char* event;  // the moment the clip must name, or "" for none
};

// The sidecar must hold exactly as many clips as this table, so a new clip needs a row here as
// well. Rows are looked up by name, so their order is free.
const ClipCase kClips[] = {
    {"Stance", true, ""},
    {"Trigger", false, ""},
    {"Drive", false, "contact"},
    {"CoverDrive", false, "contact"},
    {"Cut", false, "contact"},
    {"Pull", false, "contact"},
    {"Sweep", false, "contact"},
    {"Loft", false, "contact"},
    {"Defence", false, "contact"},
    {"Leave", false, ""},
    {"SwingEarly", false, ""},
    {"SwingLate", false, ""},
    {"Miss", false, ""},
    {"RunBetween", true, ""},
    {"Celebrate", false, ""},
    {"Dejected", false, ""},
    {"PaceRunUp", true, ""},
    {"PaceDelivery", false, "release"},
    {"SpinRunUp", true, ""},
    {"SpinDelivery", false, "release"},
    {"BowlerCelebrate", false, ""},
    {"BowlerDejected", false, ""},
    {"FieldReady", true, ""},
    {"FieldRun", true, ""},
    {"FieldStop", false, ""},
    {"PickUp", false, "gather"},
    {"Throw", false, "throw"},
    {"Dive", false, "gather"},
    {"Catch", false, "catch"},
    {"Appeal", false, ""},
    {"KeeperCrouch", true, ""},
    {"KeeperGather", false, "gather"},
    {"KeeperDive", false, "gather"},
    {"UmpireIdle", true, ""},
    {"UmpireFour", false, ""},
    {"UmpireSix", false, ""},
    {"UmpireOut", false, ""},
};

// The full set of material names in use on the body: one missing from the model fails, and so does
// an extra one.
const char* const kBodyMaterials[] = {"Skin",  "Hair",   "Beard",   "Shirt",  "Trousers",     "Shoes",
                                      "Cap",   "Helmet", "Pads",    "Gloves", "KeeperGloves", "Trim",
                                      "Hoops", "Sash",   "Stripes", "Half"};
const char* const kBatMaterials[] = {"Blade", "Grip", "Band", "Sticker", "BatStripe"};

tinygltf::Model Load(const std::string& file) {
    tinygltf::TinyGLTF loader;
    tinygltf::Model model;
    std::string err, warn;
    bool ok = loader.LoadBinaryFromFile(&model, &err, &warn, kModels + file);
    // A failed load is recorded without stopping, and the model is returned as it stands; the size
    // checks in the callers end a test that cannot go on.
    EXPECT_TRUE(ok) << file << ": " << err;
    EXPECT_EQ(err, "") << file;
    return model;
}

nlohmann::json Sidecar() {
    std::ifstream in(kModels + "cricketer.json");
    EXPECT_TRUE(in.good());
    return nlohmann::json::parse(in);
}

// Floats of an accessor, `comps` a element, tightly packed or strided.
std::vector<float> Floats(const tinygltf::Model& m, int index, int comps) {
    const auto& acc = m.accessors[index];
    const auto& view = m.bufferViews[acc.bufferView];
    const auto& buf = m.buffers[view.buffer];
    EXPECT_EQ(acc.componentType, TINYGLTF_COMPONENT_TYPE_FLOAT);
    // A byteStride of 0 means the elements are packed, so the step is then the element's own size:
    // 16 bytes for four floats.
    size_t stride = view.byteStride ? view.byteStride : comps * sizeof(float);
    std::vector<float> out(acc.count * comps);
    for (size_t i = 0; i < acc.count; ++i)
        std::memcpy(&out[i * comps], &buf.data[view.byteOffset + acc.byteOffset + i * stride], comps * sizeof(float));
    return out;
}

std::vector<unsigned> Unsigned(const tinygltf::Model& m, int index, int comps) {
    const auto& acc = m.accessors[index];
    const auto& view = m.bufferViews[acc.bufferView];
    const unsigned char* base = &m.buffers[view.buffer].data[view.byteOffset + acc.byteOffset];
    // Joint indices may be stored in 1, 2 or 4 bytes each; the size picks the read below, and the
    // values are widened to one type so callers need not care.
    int size = tinygltf::GetComponentSizeInBytes(acc.componentType);
    size_t stride = view.byteStride ? view.byteStride : comps * size;
    std::vector<unsigned> out(acc.count * comps);
    for (size_t i = 0; i < acc.count; ++i)
        for (int c = 0; c < comps; ++c) {
            const unsigned char* p = base + i * stride + c * size;
            if (size == 1)
                out[i * comps + c] = *p;
            else if (size == 2)
                out[i * comps + c] = *reinterpret_cast<const uint16_t*>(p);
            else
                out[i * comps + c] = *reinterpret_cast<const uint32_t*>(p);
        }
    return out;
}

std::set<std::string> MaterialNames(const tinygltf::Model& m) {
    std::set<std::string> names;
    // Names are gathered from the primitives, so a material that is declared but drawn by nothing
    // does not count. A negative index means the primitive has no material.
    for (const auto& mesh : m.meshes)
        for (const auto& prim : mesh.primitives)
            if (prim.material >= 0) names.insert(m.materials[prim.material].name);
    return names;
}

TEST(CharacterModel, JointsHaveTheirNamesAndParents) {
    auto m = Load("cricketer.glb");
    ASSERT_EQ(m.skins.size(), 1u);
    const auto& joints = m.skins[0].joints;
    // Must stop the test on a mismatch, as the loop below uses one index for both lists.
    ASSERT_EQ(joints.size(), std::size(kJoints));
    std::map<int, int> parent;
    for (size_t n = 0; n < m.nodes.size(); ++n)
        for (int child : m.nodes[n].children) parent[child] = static_cast<int>(n);
    auto json = Sidecar();
    for (size_t i = 0; i < joints.size(); ++i) {
        const auto& node = m.nodes[joints[i]];
        EXPECT_EQ(node.name, kJoints[i].name);
        EXPECT_EQ(json["joints"][i], kJoints[i].name);
        // The count comes first because operator[] on a missing key would insert node 0 and report
        // it as the parent. A joint without a parent gives "", as the table has it for the root.
        std::string par = parent.count(joints[i]) ? m.nodes[parent[joints[i]]].name : "";
        EXPECT_EQ(par, kJoints[i].parent) << node.name;
    }
}

TEST(CharacterModel, EveryClipIsThereWithTheSidecarLength) {
    auto m = Load("cricketer.glb");
    auto clips = Sidecar()["clips"];
    EXPECT_EQ(clips.size(), std::size(kClips));
    std::set<int> mayMove;
    // Node numbers of the two joints allowed to carry translation channels; the others may only
    // rotate, which keeps bone lengths fixed.
    for (int j : m.skins[0].joints)
        if (m.nodes[j].name == "Root" || m.nodes[j].name == "Hips") mayMove.insert(j);
    for (const auto& want : kClips) {
        SCOPED_TRACE(want.name);
        auto it = std::find_if(m.animations.begin(), m.animations.end(),
                               [&](const tinygltf::Animation& a) { return a.name == want.name; });
        // The iterator is used below, so a missing clip ends the whole test, and the clips after
        // it go unchecked in that run.
        ASSERT_NE(it, m.animations.end());
        ASSERT_TRUE(clips.contains(want.name));
        const auto& side = clips[want.name];
        double seconds = side["seconds"];
        EXPECT_EQ(side["loop"].get<bool>(), want.loop);
        float end = 0;
        std::set<int> rotated;
        for (const auto& ch : it->channels) {
            const auto& input = m.accessors[it->samplers[ch.sampler].input];
            // Key times rise, so an input accessor's maximum is its last key, and the latest of
            // these over the channels is the clip's length. glTF requires that maximum to be
            // stored for animation inputs.
            end = std::max(end, static_cast<float>(input.maxValues.at(0)));
            // What is not a rotation must be a translation of the root or hips; a scale channel
            // fails on a joint of either kind.
            if (ch.target_path == "rotation")
                rotated.insert(ch.target_node);
            else
                EXPECT_TRUE(ch.target_path == "translation" && mayMove.count(ch.target_node)) << ch.target_path;
        }
        EXPECT_NEAR(end, seconds, 1e-3);
        // A set counts a node once however many channels turn it, so 23 rotated nodes are needed,
        // as many as there are joints.
        EXPECT_EQ(rotated.size(), std::size(kJoints));
        // Each moment the sidecar names must fall strictly inside the clip, whether or not the
        // table asks for it.
        for (const char* key : {"contact", "release", "throw", "gather", "catch"})
            if (side.contains(key)) {
                EXPECT_GT(side[key].get<double>(), 0.0) << key;
                EXPECT_LT(side[key].get<double>(), seconds) << key;
            }
        // Tests the first character, so the empty string skips the check.
        if (*want.event) {
            EXPECT_TRUE(side.contains(want.event)) << want.event;
        }
        // A clip without planted feet may leave the key out, and the empty array then makes the
        // loop do nothing.
        for (const auto& span : side.value("plant", nlohmann::json::array())) {
            EXPECT_TRUE(span["foot"] == "L" || span["foot"] == "R");
            EXPECT_LE(0.0, span["from"].get<double>());
            EXPECT_LT(span["from"].get<double>(), span["to"].get<double>());
            EXPECT_LE(span["to"].get<double>(), seconds + 1e-6);
        }
    }
}

TEST(CharacterModel, WeightsAreAtMostFourAVertexAndSumToOne) {
    auto m = Load("cricketer.glb");
    ASSERT_EQ(m.meshes.size(), 1u);
    // Holds positions in the skin's joint list, not node numbers, because that is what JOINTS_0
    // stores.
    std::set<unsigned> unweighted;  // the root and the bat socket carry no vertices
    for (size_t i = 0; i < m.skins[0].joints.size(); ++i) {
        const auto& name = m.nodes[m.skins[0].joints[i]].name;
        if (name == "Root" || name == "Grip.R") unweighted.insert(static_cast<unsigned>(i));
    }
    size_t triangles = 0;
    for (const auto& prim : m.meshes[0].primitives) {
        SCOPED_TRACE(m.materials[prim.material].name);
        // A second set of joints and weights would allow up to eight influences on a vertex.
        EXPECT_EQ(prim.attributes.count("JOINTS_1"), 0u);
        EXPECT_EQ(prim.attributes.count("WEIGHTS_1"), 0u);
        auto w = Floats(m, prim.attributes.at("WEIGHTS_0"), 4);
        auto j = Unsigned(m, prim.attributes.at("JOINTS_0"), 4);
        ASSERT_EQ(w.size(), j.size());
        for (size_t v = 0; v < w.size() / 4; ++v) {
            float sum = 0;
            for (int k = 0; k < 4; ++k) {
                EXPECT_GE(w[v * 4 + k], 0.0f);
                sum += w[v * 4 + k];
                EXPECT_LT(j[v * 4 + k], m.skins[0].joints.size());
                // A slot with zero weight has no effect, so it may name an unweighted joint;
                // unused slots often hold index 0, which is the root here.
                if (w[v * 4 + k] > 0) {
                    EXPECT_EQ(unweighted.count(j[v * 4 + k]), 0u) << "vertex " << v;
                }
            }
            // Stops at the first bad vertex, so one broken export does not print a failure for
            // each of thousands.
            ASSERT_NEAR(sum, 1.0f, 1e-4f) << "vertex " << v;
        }
        // Three indices make a triangle, so 6000 indices add 2000 to the total checked below.
        triangles += m.accessors[prim.indices].count / 3;
    }
    EXPECT_GE(triangles, 2000u);
    EXPECT_LE(triangles, 6000u);
}

TEST(CharacterModel, EveryMaterialSlotHasItsPrimitive) {
    struct Case {
        const char* file;
        std::vector<std::string> slots;
    };
    const Case cases[] = {
        {"cricketer.glb", {std::begin(kBodyMaterials), std::end(kBodyMaterials)}},
        {"bat.glb", {std::begin(kBatMaterials), std::end(kBatMaterials)}},
    };
    for (const auto& c : cases) {
        auto names = MaterialNames(Load(c.file));
        for (const auto& slot : c.slots) EXPECT_TRUE(names.count(slot)) << c.file << " " << slot;
        // With every listed slot found above, equal sizes leave no room for a name outside the
        // list.
        EXPECT_EQ(names.size(), c.slots.size()) << c.file;
    }
}

TEST(CharacterModel, BatHangsDownFromItsHandleWithTheFaceForward) {
    auto m = Load("bat.glb");
    ASSERT_EQ(m.meshes.size(), 1u);
    // Starts inside out, so the first primitive replaces both bounds and the rest can only widen
    // them.
    std::array<double, 3> lo{1e9, 1e9, 1e9}, hi{-1e9, -1e9, -1e9};
    for (const auto& prim : m.meshes[0].primitives) {
        // The extents are read from the accessor's stored minimum and maximum, which glTF requires
        // for positions, so no vertex data is decoded.
        const auto& acc = m.accessors[prim.attributes.at("POSITION")];
        for (int k = 0; k < 3; ++k) {
            lo[k] = std::min(lo[k], acc.minValues[k]);
            hi[k] = std::max(hi[k], acc.maxValues[k]);
        }
    }
    EXPECT_NEAR(hi[1], 0.0, 0.01);    // the top of the handle at the origin
    EXPECT_NEAR(lo[1], -0.86, 0.01);  // the toe of the blade
    // The width across x, taken as a difference so that it does not depend on the bat being
    // centred.
    EXPECT_NEAR(hi[0] - lo[0], 0.108, 0.005);
    auto bat = Sidecar()["bat"];
    auto face = bat["faceCentre"];
    // The face looks along +z, so its centre must lie at the largest z of the mesh. Pointing the
    // bat the other way would put the ball contact point on its back.
    EXPECT_NEAR(face[2].get<double>(), hi[2], 0.005);  // on the face, the front-most surface
    EXPECT_LT(face[1].get<double>(), -0.3);
    EXPECT_GT(face[1].get<double>(), -0.86);
    // Compared exactly, with no tolerance: the sidecar has to state the pure axis, not a nearly
    // equal direction.
    EXPECT_EQ(bat["faceNormal"], nlohmann::json::array({0.0, 0.0, 1.0}));
}

}  // namespace
