/*
 * Both buttons work through ChangeModeExit: play leaves the innings for the challenges screen, the
 * cross closes the popup, and each names this popup's own screen id.
 */
#include "game/modes/ChallengesPopup.h"

#include "game/core/ScreenIds.h"
#include "game/ui/ChangeModeExit.h"

ChallengesPopup::ChallengesPopup() {
    Expose("PlayChallengesModeGameplayPopup", &ChallengesPopup::PlayChallengesModeGameplayPopup);
    Expose("Cross", &ChallengesPopup::Cross);
}

void ChallengesPopup::PlayChallengesModeGameplayPopup() {
    ChangeModeExit::LeaveInningsFor(ScreenId::kChallenges, ScreenId::kChallengesPopup);
}

void ChallengesPopup::Cross() { ChangeModeExit::Close(ScreenId::kChallengesPopup); }
