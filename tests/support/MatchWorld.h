#pragma once
// The batting scene as a match has it: the persistent menu root (with its in-match
// display and scoring) built first, then the scene. The root stays on this scene
// instead of moving on to the menus.
#include "engine/core/World.h"
#include "game/ui/MenuManager.h"
#include "scenes/GameplayScene.h"
#include "scenes/MenuRoot.h"
#include "tests/support/TestWorld.h"

namespace testing_support {

// The root starts a frame before the scene, as after the start-up scene.
inline void BuildMatch(TestWorld& t) {
    engine::GameObject& root = scenes::BuildMenuRoot(t.world);
    t.Frames(1);
    root.GetComponent<MenuManager>()->CancelInvoke("LoadScene");
    scenes::BuildGameplay(t.world);
}

}  // namespace testing_support
