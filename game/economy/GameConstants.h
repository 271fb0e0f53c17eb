#pragma once
// The prize wheel's stored counters.
#include <string>
#include <string_view>

class GameConstants {
public:
    static void SetSpriner(int n);  // "U_FreeSpins" += n (it may go below 0)
    static int GetSpinners();
    static void Set_LastSpin_Time();  // writes now as "Last_SpinTime"
    static std::string Get_LastSpin_Time();
    static void AddPrize(std::string_view key, int n);  // a wheel prize's count += n, saturating
};
