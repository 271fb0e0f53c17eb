#include "engine/core/Clock.h"

#include <algorithm>

namespace engine {

int Clock::BeginFrame(float realDeltaSeconds) {
    unscaledDeltaTime_ = std::clamp(realDeltaSeconds, 0.0f, kMaximumDeltaTime);
    deltaTime_ = held_ || holds_ > 0 ? 0.0f : unscaledDeltaTime_ * timeScale_;
    unscaledTime_ += unscaledDeltaTime_;
    time_ += deltaTime_;
    accumulator_ += deltaTime_;
    // A tiny tolerance so 0.02 s made of float frame times still counts as a whole step.
    constexpr double kTolerance = 1e-7;
    int steps = static_cast<int>((accumulator_ + kTolerance) / kFixedDeltaTime);
    if (steps > kMaxStepsPerFrame) {
        steps = kMaxStepsPerFrame;
        accumulator_ = steps * static_cast<double>(kFixedDeltaTime);  // drop what physics cannot catch up
    }
    accumulator_ = std::max(0.0, accumulator_ - steps * static_cast<double>(kFixedDeltaTime));
    return steps;
}

void Clock::BeginFixedStep() {
    inFixedStep_ = true;
    fixedTime_ += kFixedDeltaTime;
}

}  // namespace engine
