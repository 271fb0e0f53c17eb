/*
 * Leaves an innings for another mode, or just closes the popup, by restoring the time scale and
 * switching panels; a manager or world that is absent is skipped.
 */
#include "game/ui/ChangeModeExit.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/core/Constants.h"
#include "game/core/SceneNames.h"
#include "game/core/ScreenIds.h"
#include "game/core/SoundManager.h"
#include "game/ui/MenuManager.h"
#include "game/ui/ScreenManager.h"

namespace ChangeModeExit {

void LeaveInningsFor(int destination, int popup) {
    // The time scale is not tied to a panel, so without this a paused game would stay paused in
    // the menus.
    engine::Time::SetTimeScale(1);
    if (SoundManager* sound = SoundManager::instance.get()) sound->PlayMusic("main_menu", 0.3f);
    Constants::ResetGameplayScene();
    MenuManager* menu = MenuManager::instance.get();
    if (menu && menu->fixedJoystickForGameplay) menu->fixedJoystickForGameplay->SetActive(false);
    if (ScreenManager* screens = MenuManager::Screens()) {
        screens->ShowPanel(ScreenId::kMainMenu);
        screens->HidePanel(ScreenId::kPause);
        // The match's display goes with the match: the menus never draw over it.
        screens->HidePanel(ScreenId::kInMatch);
        screens->ShowPanel(destination);
        screens->HidePanel(popup);
    }
    // The load runs in the background, so the panels above have already switched while it is under
    // way.
    if (engine::World* world = engine::World::Current()) world->scenes().LoadSceneAsync(SceneName::kMainMenu);
}

void Close(int popup) {
    engine::Time::SetTimeScale(1);
    if (ScreenManager* screens = MenuManager::Screens()) screens->HidePanel(popup);
}

}  // namespace ChangeModeExit
