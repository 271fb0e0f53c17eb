#include "scenes/AdsInitializerScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/ads/AppOpenAdLauncher.h"
#include "game/ads/AppOpenAdManager.h"
#include "game/ads/PluginCallBacksManager.h"
#include "game/core/Constants.h"
#include "game/startup/DeviceInfoChecker.h"
#include "game/startup/StartupChain.h"
#include "scenes/AdvertRoot.h"
#include "scenes/AnalyticsRoot.h"
#include "scenes/MenuRoot.h"

namespace scenes {
namespace {
// Below this much memory (GB) the graphics quality is lowered.
constexpr auto kMinimumMemory = DeviceInfoChecker::selectMinimumRamSize::two;
}  // namespace

void BuildAdsInitializer(engine::World& world) {
    world.CreateObject("Constants").AddComponent<Constants>();
    // Built before the menu root, whose start reports the game's first start.
    BuildAnalyticsRoot(world);
    engine::GameObject& adverts = BuildAdvertRoot(world);
    world.CreateObject("DeviceInfoChecker").AddComponent<DeviceInfoChecker>().minimumRamSize = kMinimumMemory;
    if (StartupChain::full) {
        // On to the consent scene a second after the bridge starts; the menu root comes after it.
        adverts.GetComponent<PluginCallBacksManager>()->hopOnStart = true;
        return;
    }
    // Straight on: app-open adverts listen from here, but the first one is not put up at start.
    AppOpenAdManager::ConfigOpenApp = false;
    adverts.GetComponent<VelqAdmobOpenAds::AppOpenAdLauncher>()->awakeOnStart = true;
    // The interface canvas for the whole run; its root moves on to the menu scene.
    BuildMenuRoot(world);
}

}  // namespace scenes
