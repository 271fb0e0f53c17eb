#pragma once
// The challenge ladder's progress: stored "LevelManager", the number of levels cleared.
// Every rise goes to the trace as {"ev":"level","cleared":N}.
namespace LevelProgress {

// Wins stop raising the count here; level 50 can still be played, again and again.
inline constexpr int kMostClearedByWins = 49;

int Cleared();
// Stores `cleared`; a rise is traced.
void SetCleared(int cleared);
// The success screens' rule: winning level `levelNumber` (1-based) clears it when it is
// the one after the cleared ones and fewer than 49 are cleared. True when the count rose.
bool ClearAfterWin(int levelNumber);

}  // namespace LevelProgress
