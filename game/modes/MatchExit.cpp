/*
 * Takes the player out of a batting match, to the menus or back into the same match. Both ways
 * cancel what is pending first, then reset the match state, and only then start the asynchronous
 * load, so nothing scheduled by the old innings fires while the scene is loading.
 */
#include "game/modes/MatchExit.h"

#include "engine/core/World.h"
#include "game/core/CommentarySystem.h"
#include "game/core/Constants.h"
#include "game/core/SceneNames.h"
#include "game/core/ScreenIds.h"
#include "game/core/SoundManager.h"
#include "game/gameplay/VariedBowling.h"
#include "game/modes/MatchHandOff.h"
#include "game/modes/ObjectiveScreenListner.h"
#include "game/modes/UIManager.h"
#include "game/ui/MenuManager.h"
#include "game/ui/ScreenManager.h"

namespace MatchExit {

namespace {
constexpr float kMenuMusicVolume = 0.3f;
}

void CancelPendingMatchShows() {
    if (ScreenManager* screens = MenuManager::Screens()) screens->CancelDelayedShows();
    if (UIManager* ui = MenuManager::GameplayUI()) {
        // Invokes are cancelled by name, so these strings must follow any renaming of the
        // UIManager methods, and a newly scheduled one needs its own line here.
        ui->CancelInvoke("Wait");
        ui->CancelInvoke("Wait1");
        ui->CancelInvoke("waitForPopup");
    }
    engine::Time::SetTimeScale(1);
}

void Home(engine::World& world) {
    CancelPendingMatchShows();
    if (CommentarySystem* commentary = CommentarySystem::instance.get()) commentary->StopCommentary();
    if (SoundManager* sound = SoundManager::instance.get()) sound->PlayMusic("main_menu", kMenuMusicVolume);
    Constants::ResetGameplayScene();
    // A fixture left half-way is played again from its start.
    MatchHandOff::active = false;
    VariedBowling::forcedOn = false;
    if (MenuManager* menu = MenuManager::instance.get())
        if (menu->fixedJoystickForGameplay) menu->fixedJoystickForGameplay->SetActive(false);
    if (ScreenManager* screens = MenuManager::Screens()) {
        if (engine::GameObject* objective = screens->GetScreenStatus(ScreenId::kObjective))
            if (auto* listner = objective->GetComponent<ObjectiveScreenListner>()) listner->StopCounter();
        // The in-match display and any popup of the match go with it.
        screens->HideAllPanels();
        // Shown after the panels are hidden; in the other order HideAllPanels would take the main
        // menu away too.
        screens->ShowPanel(ScreenId::kMainMenu);
    }
    world.scenes().LoadSceneAsync(SceneName::kMainMenu);
}

// Unlike Home, this does not clear MatchHandOff::active, so a restarted fixture still reports its
// end through `ended`.
void Restart(engine::World& world) {
    CancelPendingMatchShows();
    Constants::ResetGameplayScene();
    world.scenes().LoadSceneAsync(Constants::sceneName);
}

}  // namespace MatchExit
