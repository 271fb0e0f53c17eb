/*
 * Exposes the popup's two actions by name and hands both to ChangeModeExit: play leaves the
 * innings for the single-wicket match, the cross only closes the popup.
 */
#include "game/minigame/MultiplayerPopup.h"

#include "game/core/ScreenIds.h"
#include "game/ui/ChangeModeExit.h"

MultiplayerPopup::MultiplayerPopup() {
    Expose("PlayMultiplayerModeGameplayPopup", &MultiplayerPopup::PlayMultiplayerModeGameplayPopup);
    Expose("Cross", &MultiplayerPopup::Cross);
}

void MultiplayerPopup::PlayMultiplayerModeGameplayPopup() {
    ChangeModeExit::LeaveInningsFor(ScreenId::kSingleWicketMatch, ScreenId::kMultiplayerPopup);
}

void MultiplayerPopup::Cross() { ChangeModeExit::Close(ScreenId::kMultiplayerPopup); }
