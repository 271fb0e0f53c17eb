/*
 * Switches on the one level object that matches the stored level number and copies its numbers to
 * where they are used: the needed force to the shot, the power step to the upgrades, the distance
 * to the finish line. Missing pieces are skipped one by one, so without a controller the finish
 * line is still placed.
 */
#include "game/minigame/MiniGameLevelManager.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "game/core/Constants.h"
#include "game/core/PrefKeys.h"
#include "game/minigame/MiniGame1Manager.h"
#include "game/minigame/MiniGameLevelData.h"

// With ten levels a stored 12 gives 9, the last one. An empty list makes last -1, and the inner
// max lifts the upper bound back to 0 because clamp needs its bounds in order.
int MiniGameLevelManager::CurrentLevel() const {
    const int last = static_cast<int>(allLevels.size()) - 1;
    return std::clamp(Constants::GetPref(PrefKeys::MiniGame1LevelManager), 0, std::max(last, 0));
}

void MiniGameLevelManager::OnEnable() {
    MiniGame1Manager* game = MiniGame1Manager::instance.get();
    // Cleared before the early returns, so a new showing starts as not completed even when no
    // level data is found.
    if (game) game->shot.isLevelCompleted = false;
    if (allLevels.empty()) return;
    const int level = CurrentLevel();
    for (size_t i = 0; i < allLevels.size(); ++i)
        if (allLevels[i]) allLevels[i]->SetActive(static_cast<int>(i) == level);
    // The index is in range here: the list is not empty and CurrentLevel clamps to it.
    engine::GameObject* object = allLevels[static_cast<size_t>(level)].get();
    MiniGameLevelData* data = object ? object->GetComponent<MiniGameLevelData>() : nullptr;
    if (!data) return;
    if (game) {
        game->shot.requiredForceInthislevel = data->forceNeeded;
        game->upgrades.addPower = data->powerAddition;
    }
    // The distance goes on z, while x and y come from finishLineOrigin, so one origin serves all
    // the levels.
    if (data->FinishLine)
        data->FinishLine->transform().SetPosition(
            {finishLineOrigin.x, finishLineOrigin.y, static_cast<float>(data->distance)});
}
