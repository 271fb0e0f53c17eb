/*
 * Maps the result screen's registry index to analytics calls each time the component is enabled.
 */
#include "game/analytics/ResultScreenReport.h"

#include "game/analytics/AnalyticsManager.h"
#include "game/core/Constants.h"
#include "game/core/PrefKeys.h"
#include "game/core/ScreenIds.h"

void ResultScreenReport::OnEnable() {
    AnalyticsManager& analytics = *AnalyticsManager::Instance();
    using State = AnalyticsManager::LevelStates;
    switch (screen) {
        case ScreenId::kChallengeSuccess:
            analytics.MatchPlayed("Chellenges", State::endMatch);
            // A replayed challenge reports its match again, but LevelsAnalytics stores a guard per
            // level and state, so "ended" goes out once for each level.
            analytics.LevelsAnalytics(Constants::currentLevelNumber, State::ended);
            break;
        case ScreenId::kFiveOversSuccess:
            analytics.MatchPlayed("FiveOversMatch", State::endMatch);
            break;
        case ScreenId::kSingleWicketResult:
            analytics.MatchPlayed("SingleWicket", State::endMatch);
            break;
        case ScreenId::kBeatYourBestResult:
            analytics.TotalScoreBeatYourBest(Constants::GetPref(PrefKeys::HighScoreBeatYourBest));
            analytics.MatchPlayed("BeatYourBest", State::endMatch);
            break;
        // Screens not listed above, including the initial index -1, send nothing.
        default:
            break;
    }
}
