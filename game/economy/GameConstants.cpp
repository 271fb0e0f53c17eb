/*
 * Keeps the wheel's spin count and last spin time in the preference store, with no copy in memory.
 */
#include "game/economy/GameConstants.h"

#include "game/economy/WheelTime.h"
#include "game/gameplay/Constants.h"
#include "game/gameplay/PrefKeys.h"

// Takes a change, not a total: SetSpriner(-1) with 3 stored writes 2.
void GameConstants::SetSpriner(int n) { Constants::SetPrefs(PrefKeys::UFreeSpins, GetSpinners() + n); }
int GameConstants::GetSpinners() { return Constants::GetPref(PrefKeys::UFreeSpins); }
void GameConstants::Set_LastSpin_Time() {
    Constants::SetPrefsString(PrefKeys::LastSpinTime, WheelTime::FormatLog(WheelTime::Now()));
}
std::string GameConstants::Get_LastSpin_Time() { return Constants::GetPrefString(PrefKeys::LastSpinTime); }
