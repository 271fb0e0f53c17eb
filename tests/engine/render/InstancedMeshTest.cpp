// Many copies of one mesh: what each copy hands the GPU, which copies a preset draws, how a
// software renderer gets them written out, and what a gathered frame carries of them.
#include <gtest/gtest.h>

#include "engine/device/DeviceInfo.h"
#include "engine/render/Camera.h"
#include "engine/render/GraphicsQuality.h"
#include "engine/render/InstancedMesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderFrame.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Color;
using engine::MeshInstance;
using engine::Vec3;

// Builds a copy that is only moved, never turned or scaled. The accent is the same for all copies,
// so the packing test can name its three floats.
MeshInstance Copy(const Vec3& at, const Color& color, float phase, int detail, int pose = 0) {
    MeshInstance m;
    m.model = glm::translate(engine::Mat4(1), at);
    m.color = color;
    m.accent = Color(0.1f, 0.2f, 0.3f);
    m.phase = phase;
    m.pose = pose;
    m.detail = detail;
    return m;
}

// Fixes the order of floats in one packed copy: the 16 of its matrix, four of colour, three of
// accent without its alpha, then phase and pose. GLM stores matrices column by column, so the
// translation sits at 12 to 14, and x there is 10 + 1 = 11.
TEST(PackInstances, EachCopyIsItsTransformUnderTheParentThenColourAccentPhaseAndPose) {
    const std::vector<MeshInstance> copies = {Copy({1, 2, 3}, Color(1, 0, 0, 1), 0.25f, 0, 2)};
    const engine::Mat4 parent = glm::translate(engine::Mat4(1), Vec3(10, 0, 0));
    const std::vector<float> packed = engine::PackInstances(copies, parent, 0);
    ASSERT_EQ(packed.size(), static_cast<size_t>(engine::kInstanceFloats));
    // The translation column: the copy's place moved by the parent's.
    EXPECT_FLOAT_EQ(packed[12], 11);
    EXPECT_FLOAT_EQ(packed[13], 2);
    EXPECT_FLOAT_EQ(packed[14], 3);
    EXPECT_FLOAT_EQ(packed[15], 1);
    // Colour lands at 16 to 19, accent at 20 to 22, phase at 23, and the whole-number pose at 24
    // as a float.
    const float tail[] = {1, 0, 0, 1, 0.1f, 0.2f, 0.3f, 0.25f, 2};
    for (int i = 0; i < 9; ++i) EXPECT_FLOAT_EQ(packed[16 + i], tail[i]) << "attribute float " << 16 + i;
}

// A copy is drawn when its own detail is no higher than the one asked for. With detail 1, the
// copies marked 0, 1 and 0 stay and the one marked 2 drops out, leaving x = 0, 2, 3. Each copy
// stands at an x equal to its place in the list, so the packed x shows both which copies were kept
// and that their order held.
TEST(PackInstances, ThePresetsDetailDecidesWhichCopiesAreDrawnInTheirOrder) {
    const std::vector<MeshInstance> copies = {Copy({0, 0, 0}, {}, 0.1f, 0), Copy({1, 0, 0}, {}, 0.2f, 2),
                                              Copy({2, 0, 0}, {}, 0.3f, 1), Copy({3, 0, 0}, {}, 0.4f, 0)};
    const struct {
        int detail;
        std::vector<float> xs;
    } cases[] = {{0, {0, 3}}, {1, {0, 2, 3}}, {2, {0, 1, 2, 3}}};
    for (const auto& c : cases) {
        const std::vector<float> packed = engine::PackInstances(copies, engine::Mat4(1), c.detail);
        ASSERT_EQ(packed.size(), c.xs.size() * engine::kInstanceFloats) << "detail " << c.detail;
        for (size_t i = 0; i < c.xs.size(); ++i)
            EXPECT_FLOAT_EQ(packed[i * engine::kInstanceFloats + 12], c.xs[i]) << "detail " << c.detail;
    }
}

// Baking writes out each copy as real vertices, so one plain indexed draw can show them all. The
// mesh is repeated once for each packed copy, and the vertex and index counts must both double for
// two copies.
TEST(BakeInstances, EveryCopyGetsTheWholeMeshWithItsAttributesAndItsOwnIndices) {
    const engine::MeshData box = engine::BuildPrimitiveMesh(engine::PrimitiveType::Box);
    const std::vector<MeshInstance> copies = {Copy({0, 0, 0}, Color(1, 0, 0), 0.5f, 0),
                                              Copy({5, 0, 0}, Color(0, 1, 0), 0.75f, 0)};
    const std::vector<float> packed = engine::PackInstances(copies, engine::Mat4(1), 0);
    const engine::BakedInstances baked = engine::BakeInstances(box, packed);
    const size_t perCopy = box.vertices.size();
    ASSERT_EQ(baked.vertices.size(), 2 * perCopy * engine::kBakedVertexFloats);
    ASSERT_EQ(baked.indices.size(), 2 * box.indices.size());
    for (size_t i = 0; i < box.indices.size(); ++i) {
        EXPECT_EQ(baked.indices[i], box.indices[i]);
        // Each copy's indices are shifted by the vertices written before it. In a mesh of 24
        // vertices, index 5 would become 29 for the second copy; without the shift both copies
        // would be drawn from the first one's vertices.
        EXPECT_EQ(baked.indices[box.indices.size() + i], box.indices[i] + perCopy) << "the second copy's vertices";
    }
    // The second copy's last vertex: the mesh's vertex moved into the world with that copy, the
    // mesh's own x-z, the copy's across, then that copy's green and phase.
    const float* last = &baked.vertices[(2 * perCopy - 1) * engine::kBakedVertexFloats];
    const engine::Vec3 corner = box.vertices.back().position;
    EXPECT_FLOAT_EQ(last[0], corner.x + 5);
    EXPECT_FLOAT_EQ(last[1], corner.y);
    EXPECT_FLOAT_EQ(last[6], corner.x);
    EXPECT_FLOAT_EQ(last[7], corner.z);
    EXPECT_FLOAT_EQ(last[8], 1);  // across is +x for an unturned copy
    // The values after the matrix keep their packed order but start at float 10 instead of 16, so
    // green moves from 17 to 11 and phase from 23 to 17.
    EXPECT_FLOAT_EQ(last[10 + 1], 1);
    EXPECT_FLOAT_EQ(last[10 + 7], 0.75f);
}

class InstancedFrame : public ::testing::Test {
protected:
    void SetUp() override {
        t.Object("Camera").AddComponent<engine::Camera>().transform().SetPosition({0, 2, -10});
        auto& crowd = t.Object("Crowd").AddComponent<engine::InstancedMesh>(engine::PrimitiveType::Plane,
                                                                            engine::InstanceLook::Figure);
        crowd.SetInstances({Copy({0, 0, 0}, {}, 0.5f, 0)});
        // Differs from a default InstanceMotion, so the test below can tell a batch that moves
        // from one that has been stilled.
        crowd.motion = {0.2f, 2, 0.3f, 0.1f, 0.8f, 0.1f};
        // The world owns the component; this pointer is good for as long as t keeps the Crowd
        // object.
        batch = &crowd;
    }
    void TearDown() override { engine::DeviceInfo::Reset(); }
    testing_support::TestWorld t;
    engine::InstancedMesh* batch = nullptr;
};

// The Low preset still gathers the batch but swaps its motion for a default InstanceMotion, and
// the component's own motion stays as it was set. That is why the next presets in the loop see the
// full motion again.
TEST_F(InstancedFrame, TheLowPresetDrawsItsCopiesStillTheOthersMoveThem) {
    const struct {
        engine::QualityPreset preset;
        bool moving;
    } cases[] = {{engine::QualityPreset::Low, false},
                 {engine::QualityPreset::Medium, true},
                 {engine::QualityPreset::High, true}};
    for (const auto& c : cases) {
        engine::GraphicsQuality::Set(c.preset);
        const engine::RenderFrame f = engine::GatherRenderFrame(t.world, 640, 360);
        ASSERT_EQ(f.instanced.size(), 1u);
        EXPECT_EQ(f.instanced[0].instances, batch->instances()) << "the batch's copies, shared, not copied";
        EXPECT_EQ(f.instanced[0].motion == batch->motion, c.moving) << engine::PresetName(c.preset);
        // The line above only shows that the motion differs from the batch's; this one pins it to
        // the default.
        if (!c.moving) EXPECT_EQ(f.instanced[0].motion, engine::InstanceMotion{});
    }
}

TEST_F(InstancedFrame, ADisabledOrEmptyBatchIsNotGathered) {
    batch->SetEnabled(false);
    EXPECT_TRUE(engine::GatherRenderFrame(t.world, 640, 360).instanced.empty());
    // Enabled again, so the second check can only pass because the batch has no copies.
    batch->SetEnabled(true);
    batch->SetInstances(std::vector<MeshInstance>{});
    EXPECT_TRUE(engine::GatherRenderFrame(t.world, 640, 360).instanced.empty());
}

// Sorts five boxes into three passes. The plain one and the one with metres alone are opaque, the
// picture and the striped one are textured, and the see-through picture is translucent. Stripes
// need both textureMetres and stripeShade.
TEST_F(InstancedFrame, PatternedPartsAreDrawnInTheirOwnPassOpaqueOnes) {
    auto part = [&](const char* name, float z) -> engine::MeshRenderer& {
        auto& r = t.Object(name).AddComponent<engine::MeshRenderer>(engine::PrimitiveType::Box, Color(1, 1, 1));
        r.transform().SetPosition({0, 0, z});
        return r;
    };
    part("plain", 5);
    // The painter returns an empty picture, since having a texture source is enough to choose the
    // pass.
    part("picture", 6).texture = std::make_shared<engine::TextureSource>([] { return engine::TextureImage(); });
    auto& striped = part("striped", 7);
    striped.textureMetres = 10;
    striped.stripeShade = 0.9f;
    part("metres only", 8).textureMetres = 10;  // no stripes without a shade
    // Transparency outranks the texture: with alpha 0.5 this box must be counted as translucent
    // and must not turn up among the textured ones as well.
    auto& glass = part("see-through picture", 9);
    glass.color.a = 0.5f;
    glass.texture = std::make_shared<engine::TextureSource>([] { return engine::TextureImage(); });
    const engine::RenderFrame f = engine::GatherRenderFrame(t.world, 640, 360);
    const engine::DrawOrder order = engine::OrderForDrawing(f, 360);
    EXPECT_EQ(order.opaque.size(), 2u);
    EXPECT_EQ(order.textured.size(), 2u);
    EXPECT_EQ(order.translucent.size(), 1u);
    for (const auto& e : order.textured) EXPECT_TRUE(f.items[e.item].patterned());
}

}  // namespace
