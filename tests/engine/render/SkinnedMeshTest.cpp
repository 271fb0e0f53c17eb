// What a posed model puts in a frame (parts by material, sockets, a bounding sphere the
// camera culls by), and the GPU skinning drawn where the CPU puts the vertices.
#include <gtest/gtest.h>

#include <cstdlib>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/device/DeviceInfo.h"
#include "engine/platform/GameWindow.h"
#include "engine/render/Camera.h"
#include "engine/render/GraphicsQuality.h"
#include "engine/render/Model.h"
#include "engine/render/ModelLod.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/ui/Screen.h"
#include "tests/engine/save/TempDir.h"
#include "tests/support/GltfArm.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Color;
using engine::Vec3;

// Loads a small arm model from a file written afresh for each test and puts it before a camera
// with a green background. The tests call SetModel themselves, because some change the body's
// place or materials around it.
struct ArmScene : ::testing::Test {
    void SetUp() override {
        // Cleared so that the model comes from the file just written and not from an earlier load.
        engine::ClearModelCache();
        ASSERT_TRUE(testing_support::WriteGltf(testing_support::ArmModel(), dir.File("arm.glb")));
        std::string error;
        model = engine::LoadModel(dir.File("arm.glb"), &error);
        ASSERT_TRUE(model) << error;
        camera.transform().SetPosition({-0.4f, 1.1f, 1.2f});
        camera.transform().LookAt({-0.4f, 1.1f, 0});
        camera.background = engine::Camera::Background::SolidColor;
        camera.backgroundColor = Color(0, 1, 0);
        body.transform().SetPosition({0, 0, 0});
    }
    void TearDown() override { engine::ClearModelCache(); }

    engine::RenderFrame Gather() const { return engine::GatherRenderFrame(t.world, 480, 270); }
    // Raises the arm (it reaches toward the engine's -x) by turning both joints about -z.
    void Raise(float degrees) {
        // Sets the two rotations and does not add to them, so Raise(60) after Raise(0) means 60
        // degrees. SetModel must have been called first, so that the pose has these joints; the
        // result of Find is used directly as an index.
        auto& pose = body.pose();
        pose.local[static_cast<size_t>(model->skeleton.Find("Upper"))].rotation =
            glm::angleAxis(glm::radians(degrees), Vec3(0, 0, -1));
        pose.local[static_cast<size_t>(model->skeleton.Find("Lower"))].rotation =
            glm::angleAxis(glm::radians(degrees), Vec3(0, 0, -1));
        // Carries the changed local rotations through the skeleton; what is skinned or attached
        // follows only after this.
        pose.Update(model->skeleton);
    }

    testing_support::TempDir dir;
    // Declared before camera and body, whose initialisers create their objects in it. Members are
    // built in the order they are declared, so moving this below them would use the world before
    // it exists.
    testing_support::TestWorld t;
    std::shared_ptr<const engine::Model> model;
    engine::Camera& camera = t.Object("Camera").AddComponent<engine::Camera>();
    engine::SkinnedMeshRenderer& body = t.Object("Arm").AddComponent<engine::SkinnedMeshRenderer>();
};

// One skinned draw carries both parts of the arm. Hiding a material removes its part, and
// attaching a model to a joint adds a second draw after the body's own. Attach returns the index
// of the new attachment, or -1 for a joint the skeleton lacks.
TEST_F(ArmScene, DrawsPartsByMaterialWithOverridesAndWhatAJointHolds) {
    body.SetModel(model);
    body.SetMaterialColor("Skin", Color(1, 0, 0));
    engine::RenderFrame frame = Gather();
    ASSERT_EQ(frame.skinned.size(), 1u);
    ASSERT_EQ(frame.skinned[0].parts.size(), 2u);
    EXPECT_EQ(frame.skinned[0].parts[0].color, Color(1, 0, 0));
    EXPECT_EQ(frame.skinned[0].bones.size(), 3u);

    body.SetMaterialVisible("Skin", false);
    const int held = body.Attach("End", model, glm::translate(engine::Mat4(1), Vec3(0, 0, 0.5f)));
    ASSERT_EQ(held, 0);
    EXPECT_EQ(body.Attach("NoSuchJoint", model), -1);
    // Raised after attaching, so the held model must follow the joint to its new place.
    Raise(30);
    frame = Gather();
    ASSERT_EQ(frame.skinned.size(), 2u);
    ASSERT_EQ(frame.skinned[0].parts.size(), 1u);
    // The skin is one triangle at indices 0 to 2, so a part starting at 3 is the shirt.
    EXPECT_EQ(frame.skinned[0].parts[0].firstIndex, 3u) << "only the shirt is left";
    const engine::SkinnedDraw& bat = frame.skinned[1];
    EXPECT_TRUE(bat.bones.empty()) << "drawn as it stands, with one bone";
    const Vec3 socket(bat.world[3]);
    // The arm turns about the z axis, which leaves an offset along z as it was. That is why it can
    // simply be added to the joint's position.
    const Vec3 expected = body.JointWorldPosition("End") + Vec3(0, 0, 0.5f);
    EXPECT_NEAR(glm::distance(socket, expected), 0, 1e-5f);

    // Hiding the body hides what it holds too, so no draw is left at all.
    body.visible = false;
    EXPECT_TRUE(Gather().skinned.empty());
}

// Skins every vertex on the CPU in three poses and asks that each lies inside the sphere gathered
// for the draw. The body is moved and doubled in size, so a sphere left in model space, or one
// that ignored the scale or the pose, would let vertices out.
TEST_F(ArmScene, BoundsThePosedCharacterAndCullsItOutOfView) {
    body.SetModel(model);
    body.transform().SetPosition({3, 0, 2});
    body.transform().SetLocalScale(Vec3(2));
    for (float degrees : {0.0f, 60.0f, 150.0f}) {
        Raise(degrees);
        const engine::RenderFrame frame = Gather();
        ASSERT_EQ(frame.skinned.size(), 1u);
        const engine::SkinnedDraw& d = frame.skinned[0];
        std::vector<engine::Mat4> skin;
        body.pose().SkinningMatrices(model->skeleton, skin);
        for (const engine::SkinVertex& v : model->meshes[0].vertices) {
            const Vec3 world = body.ModelToWorld(engine::SkinPosition(v, skin));
            EXPECT_LE(glm::distance(world, d.centre), d.radius + 1e-4f) << degrees << " degrees";
        }
    }
    // The body stands at z = 2 and the camera at z = 0, so looking toward z = 10 has it in view
    // and looking toward z = -10 puts it behind.
    camera.transform().SetPosition({3, 1, 0});
    camera.transform().LookAt({3, 1, 10});
    EXPECT_EQ(engine::VisibleSkinnedDraws(Gather(), 270).size(), 1u);
    camera.transform().LookAt({3, 1, -10});
    EXPECT_TRUE(engine::VisibleSkinnedDraws(Gather(), 270).empty()) << "behind the camera";
}

// A ball of the built-in sphere's triangles, its top half on one joint and the rest on
// another, in two primitives.
std::shared_ptr<engine::Model> DenseModel() {
    const engine::MeshData sphere = engine::BuildPrimitiveMesh(engine::PrimitiveType::Sphere);
    engine::ModelMesh mesh;
    mesh.skinned = true;
    for (const engine::MeshVertex& v : sphere.vertices) {
        engine::SkinVertex s;
        s.position = v.position;
        s.normal = v.normal;
        s.joints = {v.position.y > 0 ? 1 : 0, 0, 0, 0};
        mesh.vertices.push_back(s);
    }
    mesh.indices = sphere.indices;
    // Dividing by 6 before multiplying by 3 rounds down to whole triangles, so the split never
    // cuts through one. With 15 indices the first part would get 6, two triangles, and the second
    // the other 9.
    const auto half = static_cast<uint32_t>(mesh.indices.size() / 6 * 3);
    mesh.primitives = {{"Skin", Color(), 0, half},
                       {"Shirt", Color(), half, static_cast<uint32_t>(mesh.indices.size()) - half}};
    mesh.boundsRadius = 0.5f;
    auto model = std::make_shared<engine::Model>();
    model->meshes.push_back(std::move(mesh));
    return model;
}

// First checks the coarse mesh itself, then that distance picks it. It may use at most three
// tenths of the indices, and both parts must survive with triangles of their own, or a material
// would vanish from far away.
TEST(CoarseModelMesh, KeepsPartsAndJointsWithFewerTrianglesAndIsDrawnOnlyFarAway) {
    const auto model = DenseModel();
    engine::ModelMesh& mesh = model->meshes[0];
    ASSERT_GT(mesh.indices.size() / 3, 400u) << "dense enough to coarsen";
    mesh.coarse = engine::BuildCoarseMesh(mesh, 0.3f);
    ASSERT_TRUE(mesh.coarse);
    const engine::ModelMesh& coarse = *mesh.coarse;
    EXPECT_LE(coarse.indices.size(), mesh.indices.size() * 3 / 10);
    EXPECT_GT(coarse.indices.size(), 0u);
    ASSERT_EQ(coarse.primitives.size(), 2u);
    for (size_t p = 0; p < 2; ++p) {
        const engine::ModelPrimitive& part = coarse.primitives[p];
        EXPECT_GT(part.indexCount, 0u) << "part " << p << " is still drawn";
        // The coarse mesh has its own vertices and indices, so a part's range is read through both
        // of those and not through the full mesh's.
        for (uint32_t i = part.firstIndex; i < part.firstIndex + part.indexCount; i += 3) {
            const auto& a = coarse.vertices[coarse.indices[i]];
            const auto& b = coarse.vertices[coarse.indices[i + 1]];
            const auto& c = coarse.vertices[coarse.indices[i + 2]];
            // Still facing outward from the ball's centre.
            EXPECT_GT(glm::dot(glm::cross(b.position - a.position, c.position - a.position), a.position), 0);
        }
    }
    EXPECT_FALSE(engine::BuildCoarseMesh(engine::ModelMesh{}, 0.3f)) << "nothing to gain";

    engine::RenderFrame frame;
    // With a 60 degree view 720 pixels high, a sphere of radius 1 covers about 360 / tan(30°) / z
    // pixels from its centre to its edge: some 208 at z = 3 and about 3 at z = 200. The two draws
    // therefore fall well to either side of any sensible switching size.
    frame.projection = glm::perspective(glm::radians(60.0f), 16.0f / 9.0f, 0.1f, 500.0f);
    frame.view = glm::scale(engine::Mat4(1), Vec3(1, 1, -1));  // looking down +z
    for (float z : {3.0f, 200.0f}) {
        engine::SkinnedDraw d;
        d.model = model;
        d.centre = {0, 0, z};
        d.radius = 1;
        frame.skinned.push_back(d);
    }
    const auto entries = engine::VisibleSkinnedDraws(frame, 720);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_FALSE(entries[0].coarse) << "near: in full";
    EXPECT_TRUE(entries[1].coarse) << "far: coarse";
}

class GlArm : public ArmScene {
protected:
    void SetUp() override {
        ArmScene::SetUp();
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        engine::WindowOptions options;
        options.width = 480;
        options.height = 270;
        engine::GraphicsQuality::Choose(engine::QualityPreset::Medium);
        std::string error;
        window = engine::GameWindow::Open(options, &error);
        if (!window) GTEST_SKIP() << "No OpenGL 3.3 context can be created on this machine: " << error;
    }
    // Undoes SetUp in reverse: the window goes while the model it drew is still loaded, and the
    // arm scene is cleaned up last.
    void TearDown() override {
        window.reset();
        engine::Screen::Reset();
        engine::DeviceInfo::Reset();
        ArmScene::TearDown();
    }
    engine::PixelBuffer Frame() {
        window->PollEvents(t.world);
        t.world.Step(testing_support::kFrame);
        window->Render(t.world, testing_support::kFrame);
        engine::PixelBuffer image = window->ReadPixels();
        window->Present();
        return image;
    }
    // The pixel where the CPU skins the centroid of a primitive's (first) triangle.
    const uint8_t* Centre(const engine::PixelBuffer& image, size_t primitive = 0) {
        // Uses the pose as it is now, so this must be called after the frame that drew that pose.
        // The pointer it returns goes into image's own pixels and is good only until image is
        // assigned again.
        std::vector<engine::Mat4> skin;
        body.pose().SkinningMatrices(model->skeleton, skin);
        const auto& mesh = model->meshes[0];
        const uint32_t first = mesh.primitives[primitive].firstIndex;
        Vec3 centre(0);
        // The middle of the triangle is as far from its edges as a point can sensibly be, so small
        // rounding differences between GPU and CPU do not move the sample off it.
        for (uint32_t k = first; k < first + 3; ++k)
            centre += engine::SkinPosition(mesh.vertices[mesh.indices[k]], skin) / 3.0f;
        const Vec3 screen = camera.WorldToScreenPoint(body.ModelToWorld(centre), 480, 270);
        return image.At(static_cast<int>(screen.x), static_cast<int>(screen.y));
    }

    std::unique_ptr<engine::GameWindow> window;
};

// Finds on the CPU where each triangle should be and reads the GPU's picture there. Unlit pure
// colours make the answer plain: red for skin, blue for the shirt and green for the background.
TEST_F(GlArm, SkinsOnTheGpuWhereTheCpuPutsTheVertices) {
    body.SetModel(model);
    body.lit = false;
    body.SetMaterialColor("Skin", Color(1, 0, 0));
    Frame();  // the first frame uploads the mesh
    engine::PixelBuffer image = Frame();
    const uint8_t* rest = Centre(image);
    EXPECT_GT(rest[0], 200) << "red at rest";
    EXPECT_LT(rest[2], 60);
    const uint8_t* shirt = Centre(image, 1);
    EXPECT_GT(shirt[2], 200) << "the shirt in its own colour";
    EXPECT_LT(shirt[0], 60);
    // A byte offset from the start of the buffer, not a column. It is kept in place of the pointer
    // because the next frame replaces image, and the old pointer with it.
    const int restX = static_cast<int>(rest - image.rgba.data());

    Raise(40);
    image = Frame();
    const uint8_t* raised = Centre(image);
    EXPECT_GT(raised[0], 200) << "red where the raised arm is";
    EXPECT_LT(raised[2], 60);
    // The same pixel as at rest, now in the new frame. It must be green, which shows that the arm
    // moved and was not merely drawn a second time.
    const uint8_t* left = image.rgba.data() + restX;
    EXPECT_GT(left[1], 200) << "background where the arm was";

    body.SetMaterialVisible("Skin", false);
    image = Frame();
    EXPECT_GT(Centre(image)[1], 200) << "a hidden part is not drawn";
    EXPECT_GT(Centre(image, 1)[2], 200) << "and the part beside it still is";
}

}  // namespace
