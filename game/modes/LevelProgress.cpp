/*
 * Reads and writes the stored count of cleared challenge levels and decides whether a win raises
 * it.
 */
#include "game/modes/LevelProgress.h"

#include "engine/core/Trace.h"
#include "engine/save/PlayerPrefs.h"
#include "game/core/Constants.h"
#include "game/core/PrefKeys.h"

namespace LevelProgress {

int Cleared() { return Constants::GetPref(PrefKeys::LevelManager); }

void SetCleared(int cleared) {
    const int before = Cleared();
    Constants::SetPrefs(PrefKeys::LevelManager, cleared);
    if (cleared > before)
        engine::PlayerPrefs::AfterCommit([cleared] { engine::Trace::Event("level", {{"cleared", cleared}}); });
}

bool ClearAfterWin(int levelNumber) {
    const int cleared = Cleared();
    // With 4 levels cleared only a win at level 5 counts; replaying level 3 returns false and
    // stores nothing.
    if (levelNumber != cleared + 1 || cleared > kMostClearedByWins - 1) return false;
    SetCleared(cleared + 1);
    return true;
}

}  // namespace LevelProgress
