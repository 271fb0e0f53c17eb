#include "scenes/menu/BannerHolders.h"

#include "engine/core/GameObject.h"
#include "game/ads/BannerManagerCustom.h"
#include "game/ui/ScreenManager.h"

namespace scenes::menu {

void AttachBannerHolders(ScreenManager& screens) {
    // Registry positions are the screen ids.
    for (int id : kBannerScreens)
        if (id < static_cast<int>(screens.screenInfos.size()) && screens.screenInfos[id].screen)
            screens.screenInfos[id].screen->AddComponent<BannerManagerCustom>();
}

}  // namespace scenes::menu
