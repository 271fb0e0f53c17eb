#pragma once
// Career figures of each mode, kept in the save beside the catalogue's keys
// ("Career_<mode>_<figure>"), added to when an innings ends.
#include <array>
#include <string>
#include <string_view>

#include "game/records/InningsLog.h"

namespace CareerStats {

struct Figures {
    int innings = 0;
    int runs = 0;
    int balls = 0;
    int best = 0;  // the most runs in one innings
    int fours = 0;
    int sixes = 0;
    std::array<int, InningsLog::kGrades> grades{};
    float Average() const { return innings > 0 ? static_cast<float>(runs) / static_cast<float>(innings) : 0; }
    float StrikeRate() const { return balls > 0 ? 100.0f * static_cast<float>(runs) / static_cast<float>(balls) : 0; }
    // Share (0..1) of the graded swings that got grade `g`.
    float GradeShare(int g) const;
};

// The modes with figures, in the order the statistics screen lists them.
inline constexpr std::array<std::string_view, 4> kModes = {"Chellenges", "BeatYourBest", "SingleWicket",
                                                           "FiveOversMatch"};

Figures Read(std::string_view mode);
// Nothing of an innings counted or traced yet, as in a new process (each test case starts
// so). The stored figures stay.
void ForgetInnings();
// Every mode's figures back to nothing.
void Reset();

// The innings in InningsLog has ended (decided, or out): its figures since it last
// ended are added to its mode's (an innings carried on after a revive counts once),
// and the trace gets its summary.
void InningsEnded();

}  // namespace CareerStats
