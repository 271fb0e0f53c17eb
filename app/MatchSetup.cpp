#include "app/MatchSetup.h"

#include "game/gameplay/Constants.h"

namespace app {
namespace {
constexpr int kBeatYourBestBalls = 1000090;
constexpr int kBeatYourBestTarget = 10000000;
constexpr int kFiveOversBalls = 30;
constexpr int kSixBalls = 6;
// A challenge started without a target plays the first level's.
constexpr int kDefaultChallengeTarget = 12;
}  // namespace

bool IsModeId(const std::string& mode) {
    return mode == "Chellenges" || mode == "BeatYourBest" || mode == "SingleWicket" || mode == "FiveOversMatch";
}

void SetUpInnings(const std::string& mode, std::optional<int> balls, std::optional<int> target) {
    if (!mode.empty()) {
        Constants::selectedMode = mode;
        if (mode == "BeatYourBest") {
            Constants::totalBalls = kBeatYourBestBalls;
            Constants::totalTarget = kBeatYourBestTarget;
        } else if (mode == "FiveOversMatch") {
            Constants::totalBalls = kFiveOversBalls;
        } else {
            Constants::totalBalls = kSixBalls;
            if (mode == "Chellenges") Constants::totalTarget = kDefaultChallengeTarget;
        }
    } else if (balls) {
        // No mode: a practice innings of exactly that many balls, played as beat your
        // best (no target in reach; a wicket is answered by the revive).
        Constants::selectedMode = "BeatYourBest";
        Constants::totalBalls = *balls;
        Constants::totalTarget = kBeatYourBestTarget;
    }
    if (target) Constants::totalTarget = *target;
}

}  // namespace app
