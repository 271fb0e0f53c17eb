#include "scenes/AdsInitializerScene.h"

#include "engine/core/World.h"
#include "game/gameplay/Constants.h"
#include "game/ui/LoadSceneManager.h"
#include "scenes/GameplayScene.h"

namespace scenes {

namespace {
// Long enough for the match state's first-run defaults to be written first.
constexpr float kSecondsBeforeNextScene = 0.1f;
}  // namespace

void BuildAdsInitializer(engine::World& world) {
    auto& root = world.CreateObject("Constants");
    root.AddComponent<Constants>();
    auto& loader = root.AddComponent<LoadSceneManager>();
    loader.delay = kSecondsBeforeNextScene;
    loader.sceneName = kGameplay;
}

}  // namespace scenes
