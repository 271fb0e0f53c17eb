#pragma once
// How early or late a swing was, in milliseconds, shown under the shot banner.
#include <string>

namespace TimingFeedback {

// The middle of the perfect window, metres from the measuring point.
inline constexpr float kPerfectMiddle = 1.5f;

// Milliseconds the strike came before (negative) or after (positive) the moment the
// ball was at the perfect window's middle, from its distance `d` (metres) and its
// speed (m/s; positive while it comes towards the point, negative once it has gone
// past). None (NaN) for a ball that hardly moves.
float OffsetMs(float d, float approachSpeed);

// "12 ms early" / "5 ms late" in English (language 0) or Hindi (1).
std::string Text(float offsetMs, int language);

}  // namespace TimingFeedback
