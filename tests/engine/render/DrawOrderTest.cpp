// What the renderer draws of a gathered frame and in which order: the order decides which
// pixels are shaded only to be hidden, and what blends over what.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/device/DeviceInfo.h"
#include "engine/render/Camera.h"
#include "engine/render/GraphicsQuality.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderFrame.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Color;
using engine::MeshRenderer;
using engine::PrimitiveType;
using engine::Vec3;

// Gives each renderer a name that can be recovered from a gathered frame. Named stores the name
// under a red value unique to the test, Gather turns the reds back into names by item index, and
// Names looks up the draw entries. Gather must therefore run before Names, on the same frame.
class DrawOrderWorld : public ::testing::Test {
protected:
    void SetUp() override {
        auto& cam = t.Object("Camera").AddComponent<engine::Camera>();
        cam.transform().SetPosition({0, 2, -10});  // looking along +z
    }
    void TearDown() override { engine::DeviceInfo::Reset(); }

    // The names of the drawn items, in drawing order.
    std::vector<std::string> Names(const std::vector<engine::DrawEntry>& entries) const {
        std::vector<std::string> out;
        // An entry holds an index into the frame's items, and names runs parallel to those.
        for (const auto& e : entries) out.push_back(names[e.item]);
        return out;
    }
    engine::RenderFrame Gather() {
        const engine::RenderFrame f = engine::GatherRenderFrame(t.world, 1280, 720);
        names.clear();
        // Gathering keeps the renderers' order; the tests name items by their colour's red.
        for (const auto& item : f.items) names.push_back(byRed.at(static_cast<int>(item.color.r * 255 + 0.5f)));
        return f;
    }
    MeshRenderer& Named(const std::string& name, PrimitiveType type, const Vec3& at, float alpha = 1) {
        // Reds count up from 1, and the map only grows, so none repeats within a test. The third
        // object gets 3 / 255, which Gather multiplies by 255 and rounds back to 3. An 8-bit red
        // leaves room for 255 names.
        const int red = static_cast<int>(byRed.size()) + 1;
        byRed[red] = name;
        auto& r = t.Object(name).AddComponent<MeshRenderer>(type, Color(red / 255.0f, 0.5f, 0.5f, alpha));
        r.transform().SetPosition(at);
        return r;
    }

    testing_support::TestWorld t;
    std::map<int, std::string> byRed;
    std::vector<std::string> names;
};

TEST_F(DrawOrderWorld, OpaqueNearestFirstTheGroundAfterThenTranslucentFarthestFirst) {
    Named("far box", PrimitiveType::Box, {0, 1, 30});
    Named("near box", PrimitiveType::Box, {0, 1, 0});
    auto& ground = Named("ground", PrimitiveType::Disc, {0, 0, 0});
    ground.transform().SetLocalScale({100, 1, 100});
    // By distance alone the ground would come second: its centre is about 10.2 from the camera,
    // against 10.05 for the near box and about 20 for the middle one. The higher renderOrder puts
    // it after all the boxes, which by then hide part of it.
    ground.renderOrder = 1;
    Named("middle box", PrimitiveType::Box, {0, 1, 10});
    // An alpha below 1 puts these in the translucent list. That list runs the other way, because
    // blending needs what lies behind to be in the picture already.
    Named("near glass", PrimitiveType::Box, {0, 1, 2}, 0.5f);
    Named("far glass", PrimitiveType::Box, {0, 1, 20}, 0.5f);

    const engine::RenderFrame f = Gather();
    const engine::DrawOrder order = engine::OrderForDrawing(f, 720);
    EXPECT_EQ(Names(order.opaque), (std::vector<std::string>{"near box", "middle box", "far box", "ground"}));
    EXPECT_EQ(Names(order.translucent), (std::vector<std::string>{"far glass", "near glass"}));
}

TEST_F(DrawOrderWorld, WhatIsWhollyOutOfViewIsNotDrawnButWhatReachesIntoItIs) {
    Named("ahead", PrimitiveType::Sphere, {0, 2, 10});
    Named("behind", PrimitiveType::Sphere, {0, 2, -20});
    Named("far left", PrimitiveType::Sphere, {-200, 2, 10});
    Named("beyond the far plane", PrimitiveType::Sphere, {0, 2, 2000});
    // Its centre is behind the camera, but it is big enough to fill the view.
    Named("huge behind", PrimitiveType::Sphere, {0, 2, -15}).transform().SetLocalScale(engine::Vec3(40));

    const engine::RenderFrame f = Gather();
    std::vector<std::string> drawn = Names(engine::OrderForDrawing(f, 720).opaque);
    // Only which items survive matters here, so sorting keeps the test independent of the drawing
    // order.
    std::sort(drawn.begin(), drawn.end());
    EXPECT_EQ(drawn, (std::vector<std::string>{"ahead", "huge behind"}));
}

TEST_F(DrawOrderWorld, RoundThingsFarAwayAreDrawnCoarseAndNearOnesFine) {
    // The two heads have the same size and differ only in distance, 2 and 25 from the camera, so
    // the choice must come from their size on screen.
    Named("near head", PrimitiveType::Sphere, {0, 2, -8}).transform().SetLocalScale(engine::Vec3(0.25f));
    Named("far head", PrimitiveType::Sphere, {0, 2, 15}).transform().SetLocalScale(engine::Vec3(0.25f));
    Named("far stand", PrimitiveType::Box, {0, 2, 60});

    const engine::RenderFrame f = Gather();
    const engine::DrawOrder order = engine::OrderForDrawing(f, 720);
    ASSERT_EQ(order.opaque.size(), 3u);
    for (const auto& e : order.opaque) {
        // The stand is expected to be coarse as well, although it is a box.
        const bool wantCoarse = names[e.item] != "near head";
        EXPECT_EQ(e.coarse, wantCoarse) << names[e.item];
    }
    // The same head fills more pixels of a taller window.
    bool farCoarseAt4k = true;
    // 8640 pixels is 12 times the 720 used above, so the head 25 away covers about as many pixels
    // as one 2.1 away did before, close to the near head that was drawn fine. The flag starts
    // true, so a head missing from the list fails the test too.
    for (const auto& e : engine::OrderForDrawing(f, 2160 * 4).opaque)
        if (names[e.item] == "far head") farCoarseAt4k = e.coarse;
    EXPECT_FALSE(farCoarseAt4k);
}

TEST_F(DrawOrderWorld, TheLowPresetLeavesOutShadowBlobsAndDetail) {
    auto& ball = Named("ball", PrimitiveType::Sphere, {0, 0.5f, 5});
    ball.groundShadow = true;
    Named("roof", PrimitiveType::Box, {0, 5, 20}).detail = 2;
    Named("flag", PrimitiveType::Box, {3, 5, 20}).detail = 1;

    // Low keeps only the ball, without its shadow. Medium adds the flag, whose detail is 1, and
    // the blob; High adds the roof, whose detail is 2.
    struct Case {
        engine::QualityPreset preset;
        size_t items;
        size_t shadows;
    } cases[] = {
        {engine::QualityPreset::Low, 1, 0}, {engine::QualityPreset::Medium, 2, 1}, {engine::QualityPreset::High, 3, 1}};
    for (const Case& c : cases) {
        engine::GraphicsQuality::Set(c.preset);
        // The preset acts while the frame is gathered, so each one needs a new gather. The names
        // are not needed, so the fixture's Gather is passed over.
        const engine::RenderFrame f = engine::GatherRenderFrame(t.world, 1280, 720);
        EXPECT_EQ(f.items.size(), c.items) << engine::PresetName(c.preset);
        EXPECT_EQ(f.shadows.size(), c.shadows) << engine::PresetName(c.preset);
    }
}

}  // namespace
