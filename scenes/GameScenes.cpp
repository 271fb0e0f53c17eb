#include "scenes/GameScenes.h"

#include "engine/core/SceneManager.h"
#include "scenes/AdsInitializerScene.h"
#include "scenes/GameplayScene.h"
#include "scenes/MainMenuScene.h"
#include "scenes/PreviewScene.h"

namespace scenes {

void RegisterAll(engine::SceneManager& scenes) {
    scenes.Register(kAdsInitializer, BuildAdsInitializer);
    scenes.Register(kMainMenu, BuildMainMenu);
    scenes.Register(kGameplay, BuildGameplay);
    scenes.Register(kPreview, BuildPreview);
}

}  // namespace scenes
