/*
 * Hands the scene manager a name and a builder function for each scene; the builders are passed,
 * not called, so no scene object is created here.
 */
#include "scenes/GameScenes.h"

#include "engine/core/SceneManager.h"
#include "game/GameWiring.h"
#include "game/core/SceneNames.h"
#include "scenes/ActivityScene.h"
#include "scenes/AdsInitializerScene.h"
#include "scenes/GameplayScene.h"
#include "scenes/MainMenuScene.h"
#include "scenes/MiniGameScene.h"
#include "scenes/PreviewScene.h"
#include "scenes/StartupChainScenes.h"

namespace scenes {

void RegisterAll(engine::SceneManager& scenes) {
    // Comes before the registrations, so the game's connections are in place before a scene can be
    // built through them.
    GameWiring::Connect();
    scenes.Register(SceneName::kAdsInitializer, BuildAdsInitializer);
    scenes.Register(SceneName::kPrivacyPolicy, BuildPrivacyPolicy);
    scenes.Register(SceneName::kMenuLoading, BuildMenuLoading);
    scenes.Register(SceneName::kMainMenu, BuildMainMenu);
    scenes.Register(SceneName::kGameplay, BuildGameplay);
    scenes.Register(SceneName::kActivity, BuildActivity);
    scenes.Register(kPreview, BuildPreview);
    scenes.Register(SceneName::kMiniGame, BuildMiniGame);
}

}  // namespace scenes
