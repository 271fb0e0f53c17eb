#include "app/QuickStart.h"

#include "app/MatchSetup.h"
#include "engine/core/World.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/core/Constants.h"
#include "game/core/SceneNames.h"
#include "game/core/ScreenIds.h"
#include "game/modes/MatchModes.h"
#include "game/modes/MenuEntry.h"
#include "game/ui/MenuManager.h"
#include "game/ui/ScreenManager.h"
#include "scenes/GameplayScene.h"
#include "scenes/MainMenuScene.h"

namespace app {

void QuickStart::LateUpdate() {
    if (entered_ || world().scenes().loadPending()) return;
    MenuManager* menu = MenuManager::instance.get();
    if (!menu || !menu->_hudManager || !menu->_screenManager) return;
    entered_ = true;
    // A quick start is a mode entry made the moment the interface is up: the menu scene it
    // would have passed through is never built.
    menu->CancelInvoke("LoadScene");
    menu->_screenManager->HidePanel(ScreenId::kStartup);
    Enter();
}

void QuickStart::Enter() {
    MenuManager& menu = *MenuManager::instance;
    SetUpInnings(mode, balls, target);
    if (tutorial) menu.PlayTutorial();
    EnterMode(*menu._hudManager, ModeEntry::FromMenu, target);
    AnalyticsManager::Instance()->MatchPlayed(Constants::selectedMode, AnalyticsManager::LevelStates::startedMatch);
    // The loading screen loads the batting scene, as after any mode entry.
    MenuEntry::ShowLoading(SceneName::kGameplay, ScreenId::kMainMenu);
}

}  // namespace app
