#pragma once
// The mini game's scene on its own (no menu root), loaded into a hand-stepped world.
#include "engine/core/World.h"
#include "game/core/SceneNames.h"
#include "game/minigame/MiniGame1Manager.h"
#include "scenes/GameScenes.h"
#include "tests/support/TestWorld.h"

namespace testing_support {

inline MiniGame1Manager& LoadMiniGame(TestWorld& t) {
    scenes::RegisterAll(t.world.scenes());
    t.world.scenes().LoadScene(SceneName::kMiniGame);
    t.Frames(2);
    return *MiniGame1Manager::instance;
}

}  // namespace testing_support
