#pragma once
// The four match modes by name. What differs between them is the mode table's
// (game/modes/MatchModes.h); the match itself only asks which mode it is playing.
#include <cstddef>

enum class MatchMode { Chellenges, BeatYourBest, SingleWicket, FiveOversMatch };
inline constexpr std::size_t kMatchModeCount = 4;

// The id Constants::selectedMode holds while `mode` is played (the stored and bound name).
constexpr const char* ModeId(MatchMode mode) {
    switch (mode) {
        case MatchMode::Chellenges:
            return "Chellenges";
        case MatchMode::BeatYourBest:
            return "BeatYourBest";
        case MatchMode::SingleWicket:
            return "SingleWicket";
        case MatchMode::FiveOversMatch:
            return "FiveOversMatch";
    }
    return "";
}

// Whether Constants::selectedMode names `mode`.
bool IsMode(MatchMode mode);
