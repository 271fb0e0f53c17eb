/*
 * Turns a ball's distance and speed into a signed time error, then into the words shown to the
 * player.
 */
#include "game/records/TimingFeedback.h"

#include <cmath>
#include <limits>

namespace TimingFeedback {

float OffsetMs(float d, float approachSpeed) {
    const float speed = std::abs(approachSpeed);
    if (speed < 0.5f) return std::numeric_limits<float>::quiet_NaN();
    // Along the ball's path: positive before the point, negative past it.
    const float along = approachSpeed >= 0 ? d : -d;
    // At d = 2.5 and 10 m/s: (1.5 - 2.5) / 10 * 1000 = -100, so 100 ms early.
    return (kPerfectMiddle - along) / speed * 1000.0f;
}

std::string Text(float offsetMs, int language) {
    const long ms = std::lround(std::abs(offsetMs));
    // An offset of -0.3 rounds to 0 and reads as late, never "0 ms early".
    const bool early = offsetMs < 0 && ms > 0;
    if (language == 1) return std::to_string(ms) + (early ? " ms जल्दी" : " ms देर से");
    return std::to_string(ms) + (early ? " ms early" : " ms late");
}

}  // namespace TimingFeedback
