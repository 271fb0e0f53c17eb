// A glTF arm written in the test, read back into the engine's axes, posed by its clips,
// blended, retimed, bent by IK and skinned on the CPU.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/anim/SkeletalAnimator.h"
#include "engine/anim/TwoBoneIk.h"
#include "engine/render/Model.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "tests/engine/save/TempDir.h"
#include "tests/support/GltfArm.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Vec3;

// One millimetre in the engine's metres. It is the looser tolerance for results that build up over
// many frames or come out of the IK solve, where the default of 1e-4 would be too tight.
constexpr float kMm = 1e-3f;

// Compares axis by axis rather than by distance, so a failure says which axis is off. A swapped or
// unmirrored axis then shows at once.
void ExpectNear(const Vec3& actual, const Vec3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << "x";
    EXPECT_NEAR(actual.y, expected.y, tolerance) << "y";
    EXPECT_NEAR(actual.z, expected.z, tolerance) << "z";
}

// Writes the arm to a fresh folder and loads it back for each test. In engine axes the rest pose
// is a straight arm along -X at a height of 1 m: Upper at x 0, Lower at x -0.3, End at x -0.6. The
// expected positions below all follow from those two 0.3 m bones.
class ArmModel : public ::testing::Test {
protected:
    void SetUp() override {
        // Loaded models are cached by path. Clearing first makes sure the load below reads the
        // file just written and not a model an earlier test left under the same path.
        engine::ClearModelCache();
        ASSERT_TRUE(testing_support::WriteGltf(testing_support::ArmModel(), path));
        std::string error;
        model = engine::LoadModel(path, &error);
        // A fatal failure in SetUp makes gtest skip the test body, so the tests use the model
        // without checking it again.
        ASSERT_TRUE(model) << error;
        upper = model->skeleton.Find("Upper");
        lower = model->skeleton.Find("Lower");
        end = model->skeleton.Find("End");
    }
    void TearDown() override { engine::ClearModelCache(); }

    // The mesh's vertex bound at `position` (engine axes); fails the test when there is none.
    const engine::SkinVertex& VertexAt(const Vec3& position) const {
        // Matches the bound position, not the posed one, so a vertex can be looked up whatever
        // pose is being tested.
        for (const engine::SkinVertex& v : model->meshes[0].vertices)
            if (glm::distance(v.position, position) < 1e-5f) return v;
        ADD_FAILURE() << "no vertex at " << position.x << " " << position.y << " " << position.z;
        // The function has to return a reference, which rules out a fatal assertion here. The
        // first vertex stands in, and the failure recorded above still fails the test.
        return model->meshes[0].vertices[0];
    }

    // Starts from the rest pose and lays the clip over it. ClipTime first brings the seconds into
    // the clip: for the one-second Bend, 1.5 s becomes 0.5 when looping, and 3 s becomes 1 when
    // not. Update must come after Sample, because it works out the model-space transforms that
    // ModelPosition and SkinningMatrices read.
    engine::SkeletonPose Posed(const char* clip, float seconds, bool loop = false) const {
        engine::SkeletonPose pose(model->skeleton);
        const engine::SkeletalClip* c = model->FindClip(clip);
        EXPECT_TRUE(c) << clip;
        if (c) c->Sample(c->ClipTime(seconds, loop), pose);
        pose.Update(model->skeleton);
        return pose;
    }

    testing_support::TempDir dir;
    // Built from the folder above it, so the folder has to stay declared first.
    std::string path = dir.File("arm.glb");
    std::shared_ptr<const engine::Model> model;
    int upper = -1, lower = -1, end = -1;
};

TEST_F(ArmModel, LoadsSkeletonMeshMaterialsAndClips) {
    const engine::Skeleton& s = model->skeleton;
    ASSERT_EQ(s.size(), 3u);
    EXPECT_EQ(s.parents[static_cast<size_t>(upper)], -1);
    EXPECT_EQ(s.parents[static_cast<size_t>(lower)], upper);
    EXPECT_EQ(s.parents[static_cast<size_t>(end)], lower);
    ASSERT_EQ(model->meshes.size(), 1u);
    const engine::ModelMesh& mesh = model->meshes[0];
    EXPECT_TRUE(mesh.skinned);
    ASSERT_EQ(mesh.primitives.size(), 2u);
    EXPECT_EQ(mesh.primitives[0].material, "Skin");
    EXPECT_EQ(mesh.primitives[1].material, "Shirt");
    EXPECT_NEAR(mesh.primitives[1].baseColor.b, 0.9f, 1e-6f);
    // Both primitives share one index list. The first triangle takes indices 0 to 2, so the second
    // starts at 3.
    EXPECT_EQ(mesh.primitives[1].firstIndex, 3u);
    EXPECT_EQ(model->triangleCount(), 2u);
    ASSERT_TRUE(model->FindClip("Bend"));
    EXPECT_FLOAT_EQ(model->FindClip("Bend")->duration, 1.0f);
    EXPECT_FLOAT_EQ(model->FindClip("Steps")->duration, 2.0f);
    // The vertex with two influences keeps them, normalised.
    const engine::SkinVertex& shared = VertexAt({-0.45f, 1.1f, 0});
    EXPECT_FLOAT_EQ(shared.weights.x, 0.5f);
    EXPECT_FLOAT_EQ(shared.weights.x + shared.weights.y, 1.0f);
    EXPECT_EQ(VertexAt({-0.6f, 1, 0.1f}).joints.x, end);
    ExpectNear(VertexAt({-0.15f, 1, 0}).color, {1, 0.5f, 0.25f});
    ExpectNear(VertexAt({-0.6f, 1, 0.1f}).color, {1, 1, 1});
    // Each primitive keeps only the vertices its triangles use.
    EXPECT_EQ(mesh.vertices.size(), 6u);
}

// Negating X alone turns the mesh into its mirror image and reverses every triangle's winding. The
// loader therefore has to swap the winding back as well, and this test checks positions, normals
// and winding together.
TEST_F(ArmModel, MirrorsXSoTheFrontStillFacesForward) {
    const engine::SkeletonPose rest(model->skeleton);
    // glTF's +X (the character's left) is the engine's -X.
    ExpectNear(rest.ModelPosition(end), {-0.6f, 1, 0});
    const engine::ModelMesh& mesh = model->meshes[0];
    EXPECT_EQ(VertexAt({-0.6f, 1, 0.1f}).joints.x, end);
    // A face toward +Z still faces +Z, and still winds outward.
    ExpectNear(mesh.vertices[0].normal, {0, 0, 1});
    for (size_t t = 0; t < mesh.indices.size(); t += 3) {
        const Vec3 a = mesh.vertices[mesh.indices[t]].position, b = mesh.vertices[mesh.indices[t + 1]].position,
                   c = mesh.vertices[mesh.indices[t + 2]].position;
        // A positive z in the cross product means the corners run counter-clockwise seen from +Z,
        // which agrees with the normal checked above.
        EXPECT_GT(glm::cross(b - a, c - a).z, 0) << "triangle " << t / 3;
    }
    // Skinning the rest pose leaves every vertex where it was bound.
    std::vector<engine::Mat4> skin;
    // A skinning matrix undoes the joint's bind transform and then applies its posed one. At rest
    // the two cancel, so any difference means that joints and inverse bind matrices were not
    // mirrored alike.
    rest.SkinningMatrices(model->skeleton, skin);
    for (const engine::SkinVertex& v : mesh.vertices) ExpectNear(engine::SkinPosition(v, skin), v.position);
}

TEST_F(ArmModel, ClipsSampleBetweenKeysByTheirInterpolation) {
    // The forearm's 0.3 m times the cosine of 45 degrees, about 0.212. Halfway through Bend the
    // forearm has turned 45 degrees about the elbow at (-0.3, 1), so the end lies that far out and
    // that far up from it.
    const float h = 0.3f * 0.70710678f;
    // The Smooth figures follow the cubic 3t² - 2t³ over a rise of 1 m: at t = 0.25 that is 0.1875
    // - 0.03125 = 0.15625, while at 0.5 it meets the straight line. Only the quarter point can
    // tell easing from linear interpolation.
    struct Case {
        const char* clip;
        float seconds;
        bool loop;
        int joint;
        Vec3 expected;
    } cases[] = {
        // The rotation is mirrored with the axes: the end rises on the engine's -X side.
        {"Bend", 1.0f, false, 2, {-0.3f, 1.3f, 0}},     {"Bend", 0.5f, false, 2, {-0.3f - h, 1 + h, 0}},
        {"Bend", 3.0f, false, 2, {-0.3f, 1.3f, 0}},      // held at the end
        {"Bend", 1.5f, true, 2, {-0.3f - h, 1 + h, 0}},  // wrapped round
        {"Steps", 0.99f, false, 0, {0, 1, 0}},           // stepped: the earlier key holds
        {"Steps", 1.5f, false, 0, {0, 2, 0}},           {"Smooth", 0.5f, false, 0, {0, 1.5f, 0}},
        {"Smooth", 0.25f, false, 0, {0, 1.15625f, 0}},  // eased, not linear (1.25)
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.clip) + " at " + std::to_string(c.seconds));
        ExpectNear(Posed(c.clip, c.seconds, c.loop).ModelPosition(c.joint), c.expected);
    }
}

TEST_F(ArmModel, SkinsVerticesWithTheirJoints) {
    const engine::SkeletonPose pose = Posed("Bend", 1.0f);
    std::vector<engine::Mat4> skin;
    // The shared vertex sits (-0.15, 0.1) from the elbow. The quarter turn takes that to (0.1,
    // 0.15), so the forearm alone would put it at (-0.2, 1.15). The mean with its bound place
    // (-0.45, 1.1) is the (-0.325, 1.125) expected below.
    pose.SkinningMatrices(model->skeleton, skin);
    // Carried by the end joint: 0.1 m in front of it, wherever it went.
    ExpectNear(engine::SkinPosition(VertexAt({-0.6f, 1, 0.1f}), skin), pose.ModelPosition(end) + Vec3(0, 0, 0.1f));
    // Half by the still upper arm (at x -0.45), half by the bent forearm (turned up to x -0.2).
    ExpectNear(engine::SkinPosition(VertexAt({-0.45f, 1.1f, 0}), skin), {-0.325f, 1.125f, 0});
    // The bend turns about Z, so a normal along Z must come through unchanged.
    ExpectNear(engine::SkinNormal(VertexAt({-0.15f, 1, 0}), skin), {0, 0, 1});
}

TEST_F(ArmModel, BlendsPosesJointByJoint) {
    const engine::SkeletonPose straight = Posed("Bend", 0), bent = Posed("Bend", 1);
    engine::SkeletonPose half;
    engine::BlendPoses(straight, bent, 0.5f, half);
    // Blending leaves the model-space transforms to be worked out, so Update has to run before any
    // position is read. A straight-line mix of the end positions would give (-0.45, 1.15), but the
    // joint's half rotation gives about (-0.512, 1.212).
    half.Update(model->skeleton);
    // Halfway in rotation (45 degrees), not halfway along a straight line.
    ExpectNear(half.ModelPosition(end), Posed("Bend", 0.5f).ModelPosition(end));
}

// Notes the clip time at which each Strike arrives, so tests can check when an event fired as well
// as how often. The handler reads the animator pointer at the time of the call, which lets the
// fixture set it after adding the component; -1 marks a strike without one.
struct EventLog : engine::Component {
    EventLog() {
        Expose("Strike", [this] { strikes.push_back(animator ? animator->clipTime() : -1); });
    }
    std::vector<float> strikes;
    engine::SkeletalAnimator* animator = nullptr;
};

// Puts the loaded arm into a running world, where the animator poses the renderer frame by frame.
// Sixty frames make one second, so the tests count time in frames.
struct AnimatedArm : ArmModel {
    testing_support::TestWorld t;
    engine::GameObject& object = t.Object("Arm");
    engine::SkinnedMeshRenderer* body = nullptr;
    engine::SkeletalAnimator* anim = nullptr;
    EventLog* log = nullptr;
    void SetUp() override {
        // Must run first: it loads the model that the renderer is built from.
        ArmModel::SetUp();
        body = &object.AddComponent<engine::SkinnedMeshRenderer>(model);
        anim = &object.AddComponent<engine::SkeletalAnimator>();
        log = &object.AddComponent<EventLog>();
        log->animator = anim;
    }
    Vec3 End() const { return body->pose().ModelPosition(end); }
};

TEST_F(AnimatedArm, CrossFadesFromTheRunningClip) {
    anim->SetLooping("Steps", true);
    ASSERT_TRUE(anim->Play("Smooth"));
    t.Frames(30);  // Smooth at 0.5 s: the arm 1.5 m up
    // The fade lasts 30 frames. It starts wholly on Smooth, so the check below finds the arm still
    // at 1.5 m, without a jump to Bend's 1 m.
    ASSERT_TRUE(anim->Play("Bend", 0.5f));
    EXPECT_TRUE(anim->IsInTransition());
    ExpectNear(body->pose().ModelPosition(upper), {0, 1.5f, 0}, kMm);
    t.Frames(15);  // a quarter second: halfway through the fade
    // Smooth has run on to 0.75 s (1.84375 m) and Bend to 0.25 s, each weighed half.
    ExpectNear(body->pose().ModelPosition(upper), {0, 1 + 0.5f * 0.84375f, 0}, kMm);
    // With the 15 frames before, this makes 31, one more than the fade needs, so rounding in the
    // summed frame times cannot leave it unfinished.
    t.Frames(16);
    EXPECT_FALSE(anim->IsInTransition());
    ExpectNear(body->pose().ModelPosition(upper), {0, 1, 0}, kMm);
    EXPECT_EQ(anim->currentClip(), "Bend");
    // An unknown clip is refused and the running one carries on.
    EXPECT_FALSE(anim->Play("NoSuchClip"));
    EXPECT_EQ(anim->currentClip(), "Bend");
}

TEST_F(AnimatedArm, RetimesSoAClipTimeLandsOnCueAndFiresItsEvents) {
    anim->AddEvent("Bend", 0.8f, "Strike");
    ASSERT_TRUE(anim->Play("Bend"));
    t.Frames(6);  // 0.1 s in
    // 0.7 s of clip remain to be played in 0.25 s, hence the speed of 0.7 / 0.25 = 2.8. The cue
    // falls on the 15th frame: after 14 the clip stands at about 0.753, short of the event.
    anim->LandAt(0.8f, 0.25f);
    EXPECT_NEAR(anim->speed(), 2.8f, 1e-4f);
    t.Frames(14);
    EXPECT_TRUE(log->strikes.empty()) << "not yet";
    t.Frames(1);
    ASSERT_EQ(log->strikes.size(), 1u);
    EXPECT_NEAR(log->strikes[0], 0.8f, 1e-3f);
    EXPECT_NEAR(anim->normalizedTime(), 0.8f, 1e-3f);
    t.Frames(30);
    EXPECT_TRUE(anim->finished());
    EXPECT_EQ(log->strikes.size(), 1u) << "once a pass";
}

TEST_F(AnimatedArm, LoopingClipFiresItsEventEveryPass) {
    anim->SetLooping("Bend", true);
    anim->AddEvent("Bend", 0.5f, "Strike");
    ASSERT_TRUE(anim->Play("Bend"));
    // Three passes of a one-second clip meet the event at 0.5, 1.5 and 2.5 s. Keeping it mid-pass
    // keeps the count clear of rounding at the wrap.
    t.Frames(60 * 3);
    EXPECT_EQ(log->strikes.size(), 3u);
    EXPECT_FALSE(anim->finished());
}

// The two bones reach 0.6 m from the shoulder at (0, 1, 0). The listed targets lie within that,
// between about 0.44 and 0.55 m away, so the end must arrive; the far one later lies about 2.4 m
// off.
TEST_F(ArmModel, IkReachesATargetWithinAMillimetreAndStretchesTowardOneOutOfReach) {
    const engine::TwoBoneChain chain = engine::FindTwoBoneChain(model->skeleton, "Upper", "Lower", "End");
    struct Case {
        Vec3 target;
        std::optional<Vec3> pole;
    } cases[] = {
        {{-0.3f, 1.3f, 0.2f}, {}},
        {{-0.1f, 0.7f, 0.3f}, Vec3(0, 0, 1)},
        {{0.2f, 1.4f, -0.1f}, Vec3(0, 2, 0)},
        {{-0.55f, 1.0f, 0.0f}, {}},  // nearly straight, as it stands
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "target " << c.target.x << " " << c.target.y << " " << c.target.z);
        engine::SkeletonPose pose = Posed("Bend", 0.3f);
        // The last value is the weight, where 1 goes all the way to the target. The positions are
        // read straight afterwards, so the solver has to leave the model-space transforms up to
        // date.
        ASSERT_TRUE(engine::SolveTwoBoneIk(model->skeleton, pose, chain, {c.target, c.pole, {}, 1}));
        EXPECT_LT(glm::distance(pose.ModelPosition(end), c.target), kMm);
        // Bones keep their lengths.
        EXPECT_NEAR(glm::distance(pose.ModelPosition(upper), pose.ModelPosition(lower)), 0.3f, 1e-4f);
        EXPECT_NEAR(glm::distance(pose.ModelPosition(lower), pose.ModelPosition(end)), 0.3f, 1e-4f);
        if (c.pole) {
            const Vec3 line = glm::normalize(c.target - pose.ModelPosition(upper));
            const Vec3 mid = pose.ModelPosition(lower) - pose.ModelPosition(upper);
            const Vec3 pole = *c.pole - pose.ModelPosition(upper);
            // Taking away the part along the line from shoulder to target leaves how far the elbow
            // and the pole stand out sideways. A positive dot product puts both on the same side.
            EXPECT_GT(glm::dot(mid - line * glm::dot(mid, line), pole - line * glm::dot(pole, line)), 0)
                << "the elbow bends toward the pole";
        }
    }
    engine::SkeletonPose pose = Posed("Bend", 0.5f);
    const Vec3 far(-2, 2, 1);
    // A target out of reach still counts as solved: the arm straightens toward it, and its end
    // stops 0.6 m along the line.
    ASSERT_TRUE(engine::SolveTwoBoneIk(model->skeleton, pose, chain, {far}));
    const Vec3 shoulder = pose.ModelPosition(upper);
    ExpectNear(pose.ModelPosition(end), shoulder + glm::normalize(far - shoulder) * 0.6f, kMm);

    // Weighted: part of the way from the clip's pose.
    engine::SkeletonPose none = Posed("Bend", 0.5f), some = none;
    ASSERT_TRUE(engine::SolveTwoBoneIk(model->skeleton, some, chain, {{-0.3f, 1.3f, 0.2f}, {}, {}, 0.5f}));
    const float moved = glm::distance(some.ModelPosition(end), none.ModelPosition(end));
    // Half weight must leave the clip's pose and yet fall short of the target, so both distances
    // are checked.
    EXPECT_GT(moved, 0.01f);
    EXPECT_GT(glm::distance(some.ModelPosition(end), Vec3(-0.3f, 1.3f, 0.2f)), 0.01f);
    // The joints are given from hand to shoulder. Each has to descend from the one before it, so
    // the solver refuses them.
    EXPECT_FALSE(engine::SolveTwoBoneIk(model->skeleton, pose, {end, lower, upper}, {far})) << "not a chain";
}

TEST_F(ArmModel, AimsAJointSoWhatItHoldsPointsAtTheTarget) {
    engine::SkeletonPose pose = Posed("Bend", 0.4f);
    const Vec3 target(0.5f, 0.2f, 0.7f);
    const Vec3 axis(0, -1, 0);  // what the end holds hangs down its -Y
    // Only the joint's rotation changes. Its position stays put, so the direction to the target
    // can be worked out after the call.
    ASSERT_TRUE(engine::AimJoint(model->skeleton, pose, end, axis, target));
    const Vec3 pointing = pose.ModelRotation(end) * axis;
    ExpectNear(pointing, glm::normalize(target - pose.ModelPosition(end)));
}

TEST(ModelLoading, RefusesMissingBrokenAndOverweightedFiles) {
    testing_support::TempDir dir;
    // Opens with the four characters that begin a binary glTF file, so recognising those alone is
    // not enough to accept it.
    std::ofstream(dir.File("junk.glb")) << "glTF but not really";
    std::ofstream(dir.File("empty.glb"));
    ASSERT_TRUE(testing_support::WriteGltf(testing_support::ArmModel(true), dir.File("heavy.glb")));
    tinygltf::Model cut = testing_support::ArmModel();
    // Only the bytes are cut; the views and accessors still describe the full length, so the
    // loader has to check their ranges against the buffer itself.
    cut.buffers[0].data.resize(40);  // accessors reach past the end
    ASSERT_TRUE(testing_support::WriteGltf(cut, dir.File("cut.glb")));
    struct Case {
        std::string file;
        const char* says;
    } cases[] = {
        {"absent.glb", "no such model file"},
        {"junk.glb", "not a readable glTF file"},
        {"empty.glb", "not a readable glTF file"},
        {"heavy.glb", "more than 4 joint weights"},
        {"cut.glb", "past"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(engine::LoadModel(dir.File(c.file), &error), nullptr) << c.file;
        // Each refusal has to give its own reason and the file's name, so a load that fails for
        // some other cause does not pass.
        EXPECT_NE(error.find(c.says), std::string::npos) << c.file << ": " << error;
        EXPECT_NE(error.find(c.file), std::string::npos) << "names the file: " << error;
    }
    engine::ClearModelCache();
}

TEST(ModelLoading, KeepsOneModelPerPath) {
    testing_support::TempDir dir;
    ASSERT_TRUE(testing_support::WriteGltf(testing_support::ArmModel(), dir.File("arm.glb")));
    const auto first = engine::LoadModel(dir.File("arm.glb"));
    EXPECT_EQ(engine::LoadModel(dir.File("arm.glb")), first);
    engine::ClearModelCache();
    // Holding the first model keeps its memory in use, so the reloaded one cannot land at the same
    // address and make the comparison fail by chance.
    EXPECT_NE(engine::LoadModel(dir.File("arm.glb")), first);
    engine::ClearModelCache();
}

}  // namespace
