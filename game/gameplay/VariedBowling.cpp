/*
 * Plans a delivery ahead of its release and launches it later. PlanNext settles the bowler, the
 * delivery and its pitching point, and keeps them as members. Bowl takes that plan and leaves
 * next_ empty, planning one itself if none waits, then announces and traces the ball.
 */
#include "game/gameplay/VariedBowling.h"

#include <cmath>
#include <utility>

#include "engine/core/Trace.h"
#include "engine/save/PlayerPrefs.h"
#include "game/core/Constants.h"
#include "game/core/MatchMode.h"
#include "game/core/PrefKeys.h"
#include "game/gameplay/DeliveryFlight.h"
#include "game/gameplay/MatchEvents.h"

namespace {

// The ball's centre as it touches the pitch's top.
constexpr float kPitchContactHeight = 0.056f;
constexpr int kChallengeLevels = 50;

const char* DisplayName(BowlerType type) {
    switch (type) {
        case BowlerType::Fast:
            return "FAST";
        case BowlerType::FastMedium:
            return "FAST-MEDIUM";
        case BowlerType::Medium:
            return "MEDIUM";
        case BowlerType::OffSpin:
            return "OFF-SPIN";
        case BowlerType::LegSpin:
            return "LEG-SPIN";
    }
    return "";
}

// `places` is a factor, not a count of digits: with 10, 132.46 becomes 1324.6, rounds to 1325 and
// returns 132.5.
double Rounded(float value, double places) { return std::round(static_cast<double>(value) * places) / places; }

// How far up the fifty challenges the level being played is: the higher, the harder the
// bowlers it draws. Other modes draw as their difficulty does.
float Climb() {
    if (!IsMode(MatchMode::Chellenges)) return 0;
    // The cast keeps the fraction: level 25 gives 0.5, where whole-number division would give 0
    // for every level below 50.
    return static_cast<float>(Constants::currentLevelNumber) / kChallengeLevels;
}

}  // namespace

bool VariedBowling::On() { return forcedOn || Constants::GetPref(PrefKeys::BowlingVariety) == 1; }

Difficulty VariedBowling::StoredDifficulty() {
    const int d = engine::PlayerPrefs::GetInt(PrefKeys::Difficulty, static_cast<int>(Difficulty::Normal));
    // Any stored value other than 0 or 2 counts as normal.
    return d == 0 ? Difficulty::Easy : d == 2 ? Difficulty::Hard : Difficulty::Normal;
}

bool VariedBowling::ShowsPitchMarker() {
    switch (StoredDifficulty()) {
        case Difficulty::Easy:
            return true;
        case Difficulty::Hard:
            return false;
        case Difficulty::Normal:
            break;
    }
    return engine::PlayerPrefs::GetInt(PrefKeys::PitchMarker, 1) != 0;
}

engine::Vec3 VariedBowling::PlanNext(engine::Vec3 stumps) {
    const Difficulty difficulty = StoredDifficulty();
    // Six balls an over; a ball bowled again belongs to the same over.
    const int over = Constants::ballNumber / 6;
    if (faced) {
        // over_ is left alone here, so once `faced` is cleared a new bowler is drawn unless over_
        // already holds the current over.
        bowler_ = faced;
    } else if (!bowler_ || over != over_) {
        // Balls 0 to 5 are over 0 and ball 6 starts over 1, which brings a fresh draw.
        bowler_ = DrawBowler(difficulty, Climb());
        over_ = over;
    }
    // Planning again before the release replaces the waiting delivery and its pitching point.
    next_ = PlanDelivery(Bowler(*bowler_), difficulty);
    pitch_ = {stumps.x + next_->line, kPitchContactHeight, stumps.z + next_->metresFromStumps};
    return pitch_;
}

void VariedBowling::Bowl(engine::GameObject& ball, engine::Vec3 stumps, float gravity, int ballNumber) {
    if (!next_) PlanNext(stumps);
    // Emptying next_ stops the following ball from reusing this plan; pitch_ still holds the point
    // that belongs to it.
    const Delivery d = *std::exchange(next_, std::nullopt);
    DeliveryFlight::Launch(ball, d, pitch_, gravity);
    MatchEvents::deliveryBowled.Emit(std::to_string(static_cast<int>(std::lround(d.speedKmh))) + " km/h " +
                                     DisplayName(d.bowler));
    engine::Trace::Event("delivery", {{"ball", ballNumber},
                                      {"bowler", Bowler(d.bowler).id},
                                      {"speed_kmh", Rounded(d.speedKmh, 10)},
                                      {"length", LengthId(d.length)},
                                      {"line", Rounded(d.line, 100)},
                                      {"swing_deg", Rounded(d.swingDeg, 10)},
                                      {"turn_deg", Rounded(d.turnDeg + d.seamDeg, 10)}});
}
