#pragma once
// The innings' limits, Constants::totalBalls and Constants::totalTarget, are written here
// alone: by a mode's entry, a challenge level, the tutorial and a target's draw. A limit
// left empty keeps its value.
#include <optional>

void SetInnings(std::optional<int> balls, std::optional<int> target);

// The deliveries bowled, Constants::ballNumber, and the over's count that opens the
// over-completed popup at six, Constants::ballCountForOverAd, are written here alone.
// A ball left the bowler's hand: both count it.
void CountDelivery();
// The same ball is bowled again: neither counts it (the over's count stays at least 0).
void UncountDelivery();
// The over's count starts again: a new innings, the over-completed popup, a revive.
void RestartOverCount();
