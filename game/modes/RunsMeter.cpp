/*
 * Turns the time since the meter was enabled into a run count for slider and label.
 */
#include "game/modes/RunsMeter.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/World.h"
#include "game/gameplay/GameManager.h"

// For example 1.7 s gives 1, 2.4 s gives 1.5 (shown as 1 run), and from 5.9 s on it stays at 4.
float RunsMeter::ValueAfter(float seconds) {
    if (seconds <= 0) return 0;
    const float value =
        seconds < kFirstRunSeconds ? seconds / kFirstRunSeconds : 1 + (seconds - kFirstRunSeconds) / kNextRunSeconds;
    return std::min(value, kMostRuns);
}

void RunsMeter::OnEnable() {
    running_ = 0;
    Show();
}

void RunsMeter::Update() {
    if (!GameManager::PreciseTiming()) Run();
}

void RunsMeter::FixedUpdate() {
    if (GameManager::PreciseTiming()) Run();
}

void RunsMeter::Run() {
    running_ += engine::Time::deltaTime();
    Show();
}

void RunsMeter::Show() {
    const float value = ValueAfter(running_);
    // Moves the slider without raising its change event.
    if (slider) slider->SetValueWithoutNotify(value);
    if (runsText) runsText->text = std::to_string(static_cast<int>(std::trunc(value)));
}
