/*
 * Checks that the cut scene manager shows one scene at a time and that the built scenes can be
 * seen in play. The first test uses bare objects to follow switching, closing and a bad index. The
 * second builds the real batting scene, plays each cut scene in turn, projects its meshes through
 * the main camera and compares its word with the one raised on the result banner signal.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "game/gameplay/CutSceneManager.h"
#include "game/gameplay/MatchEvents.h"
#include "game/ui/MenuManager.h"
#include "scenes/GameplayScene.h"
#include "scenes/gameplay/CutSceneBuilder.h"
#include "tests/support/TestWorld.h"

namespace {

// Gives one flag per scene in list order, so a single comparison covers both the scene that is on
// and the ones that must be off.
std::vector<bool> Shown(const CutSceneManager& m) {
    std::vector<bool> out;
    for (const CutsceneInfo& info : m.cutsceneInfo) out.push_back(info.cutsceneObj->activeSelf());
    return out;
}

TEST(CutScenes, OneSceneAtATimeAndTheBattingControlsGo) {
    testing_support::TestWorld t;
    engine::GameObject& menuObject = t.Object("Menu");
    MenuManager& menu = menuObject.AddComponent<MenuManager>();
    menu.SetEnabled(false);
    menu.fixedJoystickForGameplay = t.Object("Joystick");
    menu.battingSlider = t.Object("Slider");
    CutSceneManager& manager = t.Object("Cut Scenes").AddComponent<CutSceneManager>();
    // The first field, the scene's text, is left null, so playing a scene must also work without a
    // word to announce.
    for (int i = 0; i < 4; ++i) manager.cutsceneInfo.push_back({nullptr, t.Object("Scene" + std::to_string(i))});

    manager.PlayCutscene(2);
    EXPECT_EQ(Shown(manager), (std::vector<bool>{false, false, true, false}));
    EXPECT_FALSE(menu.fixedJoystickForGameplay->activeSelf());
    EXPECT_FALSE(menu.battingSlider->activeSelf());
    manager.PlayCutscene(0);
    EXPECT_EQ(Shown(manager), (std::vector<bool>{true, false, false, false}));
    manager.CloseAllCutScene();
    EXPECT_EQ(Shown(manager), (std::vector<bool>(4, false)));

    engine::log::LogCapture log;
    manager.PlayCutscene(1);
    // Index 4 is one past the last of the four scenes. It logs a single error and also hides scene
    // 1, which was playing until then.
    manager.PlayCutscene(4);
    EXPECT_EQ(Shown(manager), (std::vector<bool>(4, false)));
    EXPECT_EQ(log.Count(engine::log::Level::Error), 1);
}

// The built scenes play in front of the batting scene's main camera; each one's word goes to
// the match's messages instead of being drawn over the ground on its own.
TEST(CutScenes, EachBuiltSceneIsInViewOfTheMainCameraWithItsBanner) {
    static std::vector<std::string> raised;  // the signal outlives the test
    raised.clear();
    // A static initialiser runs once per process, so repeating the test does not connect a second
    // listener and record each word twice.
    static const bool connected = [] {
        MatchEvents::resultBanner.Connect([](const std::string& text) { raised.push_back(text); });
        return true;
    }();
    (void)connected;
    testing_support::TestWorld t;
    scenes::BuildGameplay(t.world);
    // Comes after the batting scene is built, as the cut scenes are judged against that scene's
    // camera.
    CutSceneManager& manager = scenes::gameplay::BuildCutScenes(t.world);
    t.Frames(1);
    ASSERT_EQ(manager.cutsceneInfo.size(), 4u);
    EXPECT_EQ(Shown(manager), (std::vector<bool>(4, false)));
    engine::GameObject* cameraObject = t.world.Find("Camera Rig/Main Camera");
    ASSERT_NE(cameraObject, nullptr);
    const engine::Camera& camera = *cameraObject->GetComponent<engine::Camera>();

    for (int i = 0; i < 4; ++i) {
        manager.PlayCutscene(i);
        t.Frames(30);
        const CutsceneInfo& info = manager.cutsceneInfo[static_cast<size_t>(i)];
        int seen = 0, parts = 0;
        for (const engine::MeshRenderer* mesh : info.cutsceneObj->GetComponentsInChildren<engine::MeshRenderer>()) {
            ++parts;
            const engine::Vec3 p = camera.WorldToScreenPoint(mesh->transform().position(), 1280, 720);
            // The depth test comes first because a point behind the camera can still project to
            // coordinates inside the 1280 by 720 screen.
            if (p.z > 0 && p.x >= 0 && p.x <= 1280 && p.y >= 0 && p.y <= 720) ++seen;
        }
        EXPECT_GT(parts, 10) << "scene " << i;
        // Whole-number division rounds the limit down: with 11 parts, 33 / 4 asks for 8 in view.
        // Some parts may therefore lie outside the picture.
        EXPECT_GE(seen, parts * 3 / 4) << "scene " << i;

        ASSERT_TRUE(info.id) << "scene " << i;
        EXPECT_FALSE(info.id->text.empty());
        ASSERT_FALSE(raised.empty()) << "scene " << i;
        EXPECT_EQ(raised.back(), info.id->text);
        for (const engine::DrawItem& d : engine::Canvas::CollectDrawList(t.world))
            EXPECT_NE(d.graphic, info.id.get()) << "scene " << i;
    }
    // Comparing the whole list also shows that each scene raised its word exactly once, in index
    // order.
    EXPECT_EQ(raised, (std::vector<std::string>{"WICKET!", "WHAT A WIN!", "CHAMPION!", "SO CLOSE..."}));
    manager.CloseAllCutScene();
    for (const engine::DrawItem& d : engine::Canvas::CollectDrawList(t.world))
        for (const CutsceneInfo& info : manager.cutsceneInfo) EXPECT_NE(d.graphic, info.id.get());
}

}  // namespace
