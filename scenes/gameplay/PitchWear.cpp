#include "scenes/gameplay/PitchWear.h"

#include <algorithm>

#include "game/core/Constants.h"

namespace scenes::gameplay {
namespace {

constexpr float kFreshWear = 0.2f;  // a new strip already shows its guard marks faintly
constexpr int kWornOutBalls = 30;   // five overs: as worn as it gets

}  // namespace

float PitchWearAfter(int balls) {
    const float t = std::clamp(static_cast<float>(balls) / kWornOutBalls, 0.0f, 1.0f);
    return kFreshWear + (1 - kFreshWear) * t;
}

void PitchWear::Update() {
    if (strip) strip->wear = PitchWearAfter(Constants::ballNumber);
}

}  // namespace scenes::gameplay
