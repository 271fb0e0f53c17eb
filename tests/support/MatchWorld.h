#pragma once
// The batting scene as a match has it: the persistent menu root (with its in-match
// display and scoring) built first, then the scene. The root stays on this scene
// instead of moving on to the menus.
#include "engine/core/World.h"
#include "game/ui/MenuManager.h"
#include "scenes/GameplayScene.h"
#include "scenes/MenuRoot.h"

namespace testing_support {

inline void BuildMatch(engine::World& world) {
    engine::GameObject& root = scenes::BuildMenuRoot(world);
    root.GetComponent<MenuManager>()->CancelInvoke("LoadScene");
    scenes::BuildGameplay(world);
}

}  // namespace testing_support
