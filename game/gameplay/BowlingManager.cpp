/*
 * Moves the pitching point for a delivery, in one of three stages picked by the stored EasyBall
 * count: a fixed spot, a narrow band of x, then the full configured ranges. Start places the first
 * point, and further calls of SetBowlingPoint place the later ones.
 */
#include "game/gameplay/BowlingManager.h"

#include "engine/core/Random.h"
#include "game/core/Constants.h"
#include "game/core/PrefKeys.h"

namespace {
// The height of the pitching point below its parent, and the one spot the first ten balls use.
constexpr float kPointY = -0.81f;
const engine::Vec3 kEasySpot{0.44f, kPointY, 1.19f};
// Both limits are inclusive: counts 0 to 9 use the fixed spot, 10 to 19 the narrow band.
constexpr int kLastFixedBall = 9;
constexpr int kLastNarrowBall = 19;
constexpr float kNarrowX = 0.4f;
}  // namespace

BowlingManager::BowlingManager() { Expose("SetBowlingPoint", &BowlingManager::SetBowlingPoint); }

void BowlingManager::Start() { SetBowlingPoint(); }

void BowlingManager::SetBowlingPoint() {
    const int n = Constants::GetPref(PrefKeys::EasyBall);
    if (n <= kLastFixedBall) {
        Constants::SetPrefs(PrefKeys::EasyBall, n + 1);
        if (bowlingPitchPoint) bowlingPitchPoint->transform().SetLocalPosition(kEasySpot);
        return;
    }
    float x;
    if (n <= kLastNarrowBall) {
        Constants::SetPrefs(PrefKeys::EasyBall, n + 1);
        x = engine::Random::Range(-kNarrowX, kNarrowX);
    } else {
        // The count is no longer written here, so it rests at 20 and this stage lasts.
        x = engine::Random::Range(xMinPos, xMaxPos);
    }
    const float z = engine::Random::Range(zMinPos, zMaxPos);
    bowlingXPos = x;
    bowlingZPos = z;
    if (bowlingPitchPoint) bowlingPitchPoint->transform().SetLocalPosition({x, kPointY, z});
}
