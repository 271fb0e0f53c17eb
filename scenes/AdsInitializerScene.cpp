#include "scenes/AdsInitializerScene.h"

#include "engine/core/World.h"
#include "game/gameplay/Constants.h"

namespace scenes {

void BuildAdsInitializer(engine::World& world) {
    world.CreateObject("Constants").AddComponent<Constants>();
}

}  // namespace scenes
