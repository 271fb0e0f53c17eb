#include "game/modes/ChallengeScreenListner.h"

#include "game/core/ScreenIds.h"
#include "game/modes/LevelManager.h"
#include "game/ui/MenuManager.h"
#include "game/ui/ScreenManager.h"

void ChallengeScreenListner::OnEnable() {
    if (ScreenManager* screens = MenuManager::Screens()) screens->ShowPanel(ScreenId::kLevelGrid);
    // A grid already showing inside this screen comes back with the state it had: read it afresh.
    if (levelManager)
        if (auto* grid = levelManager->GetComponent<LevelManager>()) grid->LevelUnlocking();
}

void ChallengeScreenListner::BackButtonPressed() {
    if (ScreenManager* screens = MenuManager::Screens()) {
        screens->ShowPanel(ScreenId::kMainMenu);
        screens->HidePanel(ScreenId::kChallenges);
    }
}
