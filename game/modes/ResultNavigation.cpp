/*
 * Takes the player from a finished match to the menus or into the same match again, and decides
 * what a result screen asks for: a rating, an advert or nothing. Both ways out restore the time
 * scale, cancel pending screens and reset the match state before they load a scene.
 */
#include "game/modes/ResultNavigation.h"

#include "engine/core/Clock.h"
#include "engine/core/Trace.h"
#include "engine/core/World.h"
#include "game/ads/AdController.h"
#include "game/core/AdConstants.h"
#include "game/core/Constants.h"
#include "game/core/PrefKeys.h"
#include "game/core/SceneNames.h"
#include "game/core/ScreenIds.h"
#include "game/core/SoundManager.h"
#include "game/modes/MenuEntry.h"
#include "game/ui/MenuManager.h"
#include "game/ui/ScreenManager.h"

namespace ResultNavigation {
namespace {
constexpr float kMenuMusicVolume = 0.3f;
constexpr int kLastRatingScreen = 7;  // the rating is asked on result screens 2, 4 and 6
}  // namespace

void CancelMatchShows() {
    // Without a screen manager there is nothing scheduled to cancel.
    if (ScreenManager* screens = MenuManager::Screens()) screens->CancelDelayedShows();
}

void ShowSummary() {
    if (ScreenManager* screens = MenuManager::Screens()) screens->ShowPanel(ScreenId::kInningsSummary);
}

void ToMenus(engine::World& world, int from, std::initializer_list<int> show) {
    engine::Time::SetTimeScale(1);
    CancelMatchShows();
    if (SoundManager* sound = SoundManager::instance.get()) sound->PlayMusic("main_menu", kMenuMusicVolume);
    Constants::ResetGameplayScene();
    if (MenuManager* menu = MenuManager::instance.get())
        if (menu->fixedJoystickForGameplay) menu->fixedJoystickForGameplay->SetActive(false);
    if (ScreenManager* screens = MenuManager::Screens()) {
        // The new screens go up before the old ones are hidden, so `from` must not be among those
        // in `show`: it would be hidden again.
        for (int id : show) screens->ShowPanel(id);
        screens->HidePanel(from);
        // The match's display goes with the match: the menus never draw over it.
        screens->HidePanel(ScreenId::kInMatch);
        screens->HidePanel(ScreenId::kWorldRank);
        screens->HidePanel(ScreenId::kInningsSummary);
    }
    world.scenes().LoadScene(SceneName::kMainMenu);
}

void Restart(engine::World& world) {
    engine::Time::SetTimeScale(1);
    CancelMatchShows();
    Constants::ResetGameplayScene();
    // The text "null" marks that no scene has been chosen yet; the batting scene is then chosen
    // first.
    if (Constants::sceneName == "null") MenuEntry::ChooseScene(SceneName::kGameplay);
    world.scenes().LoadScene(Constants::sceneName);
}

void ShowAd() {
    ++Constants::rateUsCounter;
    const int n = Constants::rateUsCounter;
    // Counts 2, 4 and 6 prompt while the rating key is 0 and return without an advert; 3 or 8 goes
    // on to the advert test.
    if (n % 2 == 0 && n <= kLastRatingScreen && Constants::GetPref(PrefKeys::RateKey) == 0) {
        engine::Trace::Event("rate_prompt", {{"from", "result"}});
        if (AdController::instance) AdController::instance->PromptRateMenu(false);
        return;
    }
    if (!Constants::gameOverAd) return;
    AdController::Request(AdConstants::States::OnGameOver);
}

}  // namespace ResultNavigation
