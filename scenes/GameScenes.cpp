#include "scenes/GameScenes.h"

#include "engine/core/SceneManager.h"
#include "scenes/AdsInitializerScene.h"

namespace scenes {

void RegisterAll(engine::SceneManager& scenes) {
    scenes.Register(kAdsInitializer, BuildAdsInitializer);
}

}  // namespace scenes
