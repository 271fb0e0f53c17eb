#include "scenes/AdsInitializerScene.h"

#include "engine/core/World.h"
#include "game/gameplay/Constants.h"
#include "scenes/AdvertRoot.h"
#include "scenes/AnalyticsRoot.h"
#include "scenes/MenuRoot.h"

namespace scenes {

void BuildAdsInitializer(engine::World& world) {
    world.CreateObject("Constants").AddComponent<Constants>();
    // Built before the menu root, whose start reports the game's first start.
    BuildAnalyticsRoot(world);
    BuildAdvertRoot(world);
    // The interface canvas for the whole run; its root moves on to the menu scene.
    BuildMenuRoot(world);
}

}  // namespace scenes
