#pragma once
// The practice scene as the game reaches it: the persistent menu root (started, but
// kept from moving on to the menus), every scene registered, then "Activity" loaded.
#include "engine/core/World.h"
#include "game/core/SceneNames.h"
#include "game/ui/MenuManager.h"
#include "scenes/GameScenes.h"
#include "scenes/MenuRoot.h"
#include "tests/support/TestWorld.h"

namespace testing_support {

inline void BuildPractice(TestWorld& t) {
    scenes::RegisterAll(t.world.scenes());
    engine::GameObject& root = scenes::BuildMenuRoot(t.world);
    t.Frames(1);
    root.GetComponent<MenuManager>()->CancelInvoke("LoadScene");
    t.world.scenes().LoadScene(SceneName::kActivity);
    t.Frames(2);
}

}  // namespace testing_support
