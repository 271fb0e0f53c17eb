/*
 * Keeps the wheel's spin count, last spin time and prize counts in the preference store, reading
 * them afresh on each call.
 */
#include "game/economy/GameConstants.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "game/core/Constants.h"
#include "game/core/PrefKeys.h"
#include "game/economy/WheelTime.h"

// Adds to the stored count and does not replace it; a negative n takes spins away.
void GameConstants::SetSpriner(int n) { Constants::SetPrefs(PrefKeys::UFreeSpins, GetSpinners() + n); }
int GameConstants::GetSpinners() { return Constants::GetPref(PrefKeys::UFreeSpins); }
void GameConstants::Set_LastSpin_Time() {
    Constants::SetPrefsString(PrefKeys::LastSpinTime, WheelTime::FormatLog(WheelTime::Now()));
}
std::string GameConstants::Get_LastSpin_Time() { return Constants::GetPrefString(PrefKeys::LastSpinTime); }
void GameConstants::AddPrize(std::string_view key, int n) {
    // Summed in 64 bits and then clamped, so 2147483647 plus 5 stays 2147483647.
    const int64_t count = static_cast<int64_t>(Constants::GetPref(key)) + n;
    Constants::SetPrefs(key, static_cast<int>(std::clamp<int64_t>(count, std::numeric_limits<int32_t>::min(),
                                                                  std::numeric_limits<int32_t>::max())));
}
