// Poses the committed cricketer from his own clip data (joint rest transforms plus the
// sampled channels) and checks that the sidecar's moments are true of the motion: the bat
// face is at the ball at contact and looks where the shot goes, the ball leaves a hand held
// high, planted feet stay put, and loops join up.
// The same configuration as the one file that holds tinygltf's implementation.
#define TINYGLTF_NO_STB_IMAGE
#define TINYGLTF_NO_STB_IMAGE_WRITE
#define TINYGLTF_NO_EXTERNAL_IMAGE
#include <gtest/gtest.h>
#include <tiny_gltf.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

// Rebuilds the cricketer's skeleton at chosen clip times and measures where joints and the bat
// face end up. Posed loads the model and its sidecar once, and the tests share that instance
// through Cricketer. A query samples the clip's channels for each joint on the way up to the root
// and multiplies the local transforms together. The times to look at come from the sidecar, so an
// error in either the motion or the sidecar makes a test fail.
const std::string kModels = std::string(CRICKET_SOURCE_DIR) + "/assets/models/";

class Posed {
public:
    Posed() {
        tinygltf::TinyGLTF loader;
        std::string err, warn;
        EXPECT_TRUE(loader.LoadBinaryFromFile(&model_, &err, &warn, kModels + "cricketer.glb")) << err;
        std::ifstream in(kModels + "cricketer.json");
        sidecar_ = nlohmann::json::parse(in);
        // glTF nodes list their children only, so the links are turned round here to let Joint
        // climb from a joint to the root. -1 marks a node with no parent and ends that climb.
        parent_.assign(model_.nodes.size(), -1);
        for (size_t n = 0; n < model_.nodes.size(); ++n)
            for (int c : model_.nodes[n].children) parent_[c] = static_cast<int>(n);
    }

    const nlohmann::json& Clips() const { return sidecar_["clips"]; }
    const nlohmann::json& Clip(const std::string& name) const { return sidecar_["clips"][name]; }
    const nlohmann::json& Bat() const { return sidecar_["bat"]; }

    // World transform of a joint at a clip time (times past the end hold the last key).
    glm::mat4 Joint(const std::string& clip, const std::string& joint, float t) const {
        const tinygltf::Animation* anim = nullptr;
        for (const auto& a : model_.animations)
            if (a.name == clip) anim = &a;
        EXPECT_NE(anim, nullptr) << clip;
        int node = NodeIndex(joint);
        glm::mat4 m(1.0f);
        // Each parent's transform goes on the left, so the product runs root first and joint last.
        // Reversing the order would apply a parent's rotation in the child's frame.
        for (int n = node; n >= 0; n = parent_[n]) m = Local(*anim, n, t) * m;
        return m;
    }

    // `local` is an offset in the joint's own frame; left at zero, the result is the joint's
    // origin.
    glm::vec3 Point(const std::string& clip, const std::string& joint, float t, glm::vec3 local = {}) const {
        return glm::vec3(Joint(clip, joint, t) * glm::vec4(local, 1.0f));
    }

private:
    int NodeIndex(const std::string& name) const {
        for (size_t n = 0; n < model_.nodes.size(); ++n)
            if (model_.nodes[n].name == name) return static_cast<int>(n);
        ADD_FAILURE() << "no joint " << name;
        return 0;
    }

    std::vector<float> Floats(int accessor) const {
        const auto& acc = model_.accessors[accessor];
        const auto& view = model_.bufferViews[acc.bufferView];
        int comps = tinygltf::GetNumComponentsInType(acc.type);
        std::vector<float> out(acc.count * comps);
        // One block copy, which needs the accessor to hold floats with no gaps between its
        // elements.
        std::memcpy(out.data(), &model_.buffers[view.buffer].data[view.byteOffset + acc.byteOffset],
                    out.size() * sizeof(float));
        return out;
    }

    // Linear sample of one channel's output at t: `comps` floats.
    std::vector<float> Sample(const tinygltf::Animation& anim, const tinygltf::AnimationChannel& ch, float t) const {
        const auto& s = anim.samplers[ch.sampler];
        auto in = Floats(s.input);
        auto out = Floats(s.output);
        // Values per key come from the sizes: 30 key times with 120 floats give 4, a rotation, and
        // with 90 give 3, a translation.
        size_t comps = out.size() / in.size();
        // Ends on the last key at or before t, or on key 0 when t is earlier than them all.
        size_t i = 0;
        while (i + 1 < in.size() && in[i + 1] <= t) ++i;
        size_t j = std::min(i + 1, in.size() - 1);
        // Keys at 0.0 and 0.5 with t = 0.2 give u = 0.4. Before the first key and from the last
        // one on, u is 0, which holds that key and avoids dividing by a zero interval.
        float u = (j == i || t <= in[i]) ? 0.0f : std::min(1.0f, (t - in[i]) / (in[j] - in[i]));
        std::vector<float> v(comps);
        // Rotations are blended component by component too, which leaves them shorter than unit
        // length; Local normalizes them afterwards.
        for (size_t k = 0; k < comps; ++k) v[k] = out[i * comps + k] * (1 - u) + out[j * comps + k] * u;
        return v;
    }

    glm::mat4 Local(const tinygltf::Animation& anim, int n, float t) const {
        const auto& node = model_.nodes[n];
        // The node's rest values stand in for a channel the clip does not have.
        glm::vec3 tr = node.translation.empty()
                           ? glm::vec3(0)
                           : glm::vec3(node.translation[0], node.translation[1], node.translation[2]);
        // glTF stores a quaternion as x, y, z, w, while this constructor takes w first, hence
        // index 3 in front. The sampled rotation below is reordered in the same way.
        glm::quat q = node.rotation.empty() ? glm::quat(1, 0, 0, 0)
                                            : glm::quat(static_cast<float>(node.rotation[3]), node.rotation[0],
                                                        node.rotation[1], node.rotation[2]);
        for (const auto& ch : anim.channels) {
            if (ch.target_node != n) continue;
            auto v = Sample(anim, ch, t);
            if (ch.target_path == "translation") tr = {v[0], v[1], v[2]};
            if (ch.target_path == "rotation") q = glm::normalize(glm::quat(v[3], v[0], v[1], v[2]));
        }
        return glm::translate(glm::mat4(1.0f), tr) * glm::mat4_cast(q);
    }

    tinygltf::Model model_;
    nlohmann::json sidecar_;
    std::vector<int> parent_;
};

// Loaded on first use and shared from then on; the instance is const, so no test can alter it for
// another.
const Posed& Cricketer() {
    static const Posed posed;
    return posed;
}

glm::vec3 Vec(const nlohmann::json& a) { return {a[0].get<float>(), a[1].get<float>(), a[2].get<float>()}; }

// The ball comes along z = 0.62 in the batting clips; the bat face must be at it at contact.
struct ContactCase {
    const char* clip;
    float low, high;  // height of the face centre at contact
};

TEST(CharacterClips, BatFaceMeetsTheBallAtContactAndLooksWhereTheShotGoes) {
    const ContactCase cases[] = {
        {"Drive", 0.05f, 0.45f}, {"CoverDrive", 0.05f, 0.45f}, {"Loft", 0.05f, 0.5f}, {"Defence", 0.05f, 0.5f},
        {"Cut", 0.5f, 1.0f},     {"Pull", 0.9f, 1.4f},         {"Sweep", 0.1f, 0.5f},
    };
    const auto& c = Cricketer();
    glm::vec3 face = Vec(c.Bat()["faceCentre"]);
    glm::vec3 normal = Vec(c.Bat()["faceNormal"]);
    for (const auto& k : cases) {
        SCOPED_TRACE(k.clip);
        const auto& clip = c.Clip(k.clip);
        float t = clip["contact"];
        glm::mat4 grip = c.Joint(k.clip, "Grip.R", t);
        // The face centre is given in the frame of the grip joint, so the joint's transform
        // carries it into the world.
        glm::vec3 at = glm::vec3(grip * glm::vec4(face, 1.0f));
        EXPECT_NEAR(at.z, 0.62f, 0.2f);
        EXPECT_GT(at.y, k.low);
        EXPECT_LT(at.y, k.high);
        // The 3x3 part leaves out the translation, which must not act on a direction.
        glm::vec3 n = glm::normalize(glm::mat3(grip) * normal);
        // Heading in the ground plane, measured from +x towards +z: a normal along +x gives 0
        // degrees and one along +z gives 90. The height of the normal is ignored.
        float deg = glm::degrees(std::atan2(n.z, n.x));
        EXPECT_NEAR(deg, clip["shot"]["direction_deg"].get<float>(), 25.0f);
    }
}

TEST(CharacterClips, BallLeavesAHandHeldAboveTheHeadAtRelease) {
    for (const char* name : {"PaceDelivery", "SpinDelivery"}) {
        SCOPED_TRACE(name);
        const auto& c = Cricketer();
        float t = c.Clip(name)["release"];
        EXPECT_GT(c.Point(name, "Hand.R", t).y, c.Point(name, "Head", t).y + 0.1f);
    }
}

TEST(CharacterClips, PlantedFeetStayOnTheGround) {
    const auto& c = Cricketer();
    for (const auto& [name, clip] : c.Clips().items()) {
        if (clip["loop"].get<bool>()) continue;  // loops run in place: the game moves the body
        for (const auto& span : clip["plant"]) {
            SCOPED_TRACE(name + " " + span["foot"].get<std::string>());
            std::string toe = "Toe." + span["foot"].get<std::string>();
            float from = span["from"], to = span["to"];
            glm::vec3 start = c.Point(name, toe, from);
            // Eight even steps that end exactly on `to`: a span from 0.2 to 0.6 is sampled at
            // 0.25, 0.30 and so on up to 0.6. The start is the reference for the rest.
            for (int i = 1; i <= 8; ++i) {
                glm::vec3 p = c.Point(name, toe, from + (to - from) * i / 8.0f);
                // Sliding is measured on x and z from the start of the span, and height has its
                // own limit below, so a toe that lifts without sliding is still caught.
                EXPECT_LT(glm::length(glm::vec2(p.x - start.x, p.z - start.z)), 0.04f) << "at " << p.x << "," << p.z;
                EXPECT_LT(p.y, 0.06f);
            }
        }
    }
}

TEST(CharacterClips, LoopsEndWhereTheyStart) {
    const auto& c = Cricketer();
    for (const auto& [name, clip] : c.Clips().items()) {
        if (!clip["loop"].get<bool>()) continue;
        SCOPED_TRACE(name);
        float end = clip["seconds"];
        // These joints sit far down their chains, so a mismatch in a parent joint's rotation shows
        // up here as a distance.
        for (const char* joint : {"Hand.L", "Hand.R", "Toe.L", "Toe.R", "Head"})
            EXPECT_LT(glm::length(c.Point(name, joint, 0.0f) - c.Point(name, joint, end)), 0.01f) << joint;
    }
}

}  // namespace
