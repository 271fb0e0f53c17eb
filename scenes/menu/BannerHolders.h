#pragma once
// Which screens of the menu root show the standard banner while open. The medium
// rectangle is held by the slot of the screen that shows it (the opponent search's
// "MrecSlot"), with a NativeBannerManagerCustom.
#include "game/core/ScreenIds.h"

class ScreenManager;

namespace scenes::menu {

// The screens that carry a BannerManagerCustom.
inline constexpr int kBannerScreens[] = {ScreenId::kMainMenu, ScreenId::kCustomization,  ScreenId::kChallenges,
                                         ScreenId::kStore,    ScreenId::kMatchSelection, ScreenId::kLevelGrid};

void AttachBannerHolders(ScreenManager& screens);

}  // namespace scenes::menu
