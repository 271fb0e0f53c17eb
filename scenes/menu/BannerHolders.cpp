/*
 * Adds a banner component to the menu screens listed in kBannerScreens, and the native banner to a
 * slot inside the opponent search screen.
 */
#include "scenes/menu/BannerHolders.h"

#include "engine/core/GameObject.h"
#include "game/ads/BannerManagerCustom.h"
#include "game/ads/NativeBannerManagerCustom.h"
#include "game/ui/ScreenManager.h"

namespace scenes::menu {

void AttachBannerHolders(ScreenManager& screens) {
    // Registry positions are the screen ids.
    for (int id : kBannerScreens)
        if (id < static_cast<int>(screens.screenInfos.size()) && screens.screenInfos[id].screen)
            screens.screenInfos[id].screen->AddComponent<BannerManagerCustom>();
    // An id past the registry's end, an empty entry or a missing "MrecSlot" child is skipped
    // silently, so the screens must be built and registered before this runs.
    const int search = ScreenId::kMultiplayerMatchmaking;
    if (search < static_cast<int>(screens.screenInfos.size()) && screens.screenInfos[search].screen)
        if (engine::Transform* slot = screens.screenInfos[search].screen->transform().Find("MrecSlot"))
            slot->gameObject().AddComponent<NativeBannerManagerCustom>();
}

}  // namespace scenes::menu
