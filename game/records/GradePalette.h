#pragma once
// How each swing grade looks wherever the grades are drawn side by side (the innings
// summary's bar and key): a colour, and its name always written beside it. The colours
// stay apart for players with any of the three kinds of colour blindness, neighbour from
// neighbour.
#include <array>
#include <cstdint>

#include "game/records/InningsLog.h"

struct GradeLook {
    uint32_t rgb;      // 0xRRGGBB
    const char* name;  // as the banner writes the grade
};

// Too early, okay, good, perfect, too late (the order of InningsLog's grades).
inline constexpr std::array<GradeLook, InningsLog::kGrades> kGradeLooks{{
    {0x6f7fa0, "TOO EARLY"},
    {0x5ec8f2, "OKAY"},
    {0x1f8a4c, "GOOD"},
    {0xf2c230, "PERFECT"},
    {0xe0604a, "TOO LATE"},
}};

// The practice timing bar: the zone that wins the drill, labelled TAP, and the others,
// labelled MISS.
inline constexpr uint32_t kWinningZoneRgb = 0x2a6fb8;
inline constexpr uint32_t kMissZoneRgb = 0x8a3b3b;
