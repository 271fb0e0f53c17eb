#include "scenes/GameScenes.h"

#include "engine/core/SceneManager.h"
#include "scenes/AdsInitializerScene.h"
#include "scenes/GameplayScene.h"
#include "scenes/PreviewScene.h"

namespace scenes {

void RegisterAll(engine::SceneManager& scenes) {
    scenes.Register(kAdsInitializer, BuildAdsInitializer);
    scenes.Register(kPreview, BuildPreview);
    scenes.Register(kGameplay, BuildGameplay);
}

}  // namespace scenes
