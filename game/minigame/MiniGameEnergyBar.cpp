/*
 * Sets the bar's fill each frame to the stored power as a share of the force the current level
 * needs.
 */
#include "game/minigame/MiniGameEnergyBar.h"

#include <algorithm>

#include "engine/ui/Image.h"
#include "game/minigame/MiniGame1Manager.h"

void MiniGameEnergyBar::Update() {
    MiniGame1Manager* game = MiniGame1Manager::instance.get();
    // A needed force of zero would mean dividing by zero, so the bar keeps its last fill until a
    // level sets one.
    if (!fill || !game || game->shot.requiredForceInthislevel <= 0) return;
    // Stored power 30 against a needed 120 fills a quarter; 150 against 120 stays at full.
    fill->fillAmount = std::clamp(static_cast<float>(MiniGameUpgradeShop::StoredPower()) /
                                      static_cast<float>(game->shot.requiredForceInthislevel),
                                  0.0f, 1.0f);
}
