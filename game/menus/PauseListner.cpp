/*
 * Freezes the game through the global time scale while the pause screen is enabled and releases it
 * on disable. The switches write the stored setting first and then ask for the menu music again,
 * so that the request meets the new setting.
 */
#include "game/menus/PauseListner.h"

#include "engine/core/World.h"
#include "game/ads/AdController.h"
#include "game/core/AdConstants.h"
#include "game/core/PrefKeys.h"
#include "game/core/ScreenIds.h"
#include "game/core/SoundManager.h"
#include "game/modes/MatchExit.h"
#include "game/ui/MenuManager.h"
#include "game/ui/ScreenManager.h"

namespace {
void MenuMusic(float volume) {
    if (SoundManager* sound = SoundManager::instance.get()) sound->PlayMusic("main_menu", volume);
}
}  // namespace

PauseListner::PauseListner() {
    Expose("Resume", &PauseListner::Resume);
    Expose("Restart", &PauseListner::Restart);
    Expose("Home", &PauseListner::Home);
}

void PauseListner::OnEnable() {
    engine::Time::SetTimeScale(0);
    sound.ShowStored(PrefKeys::SoundManager);
    // The settings screen may have turned the music off since the pause was last open.
    music.ShowStored(PrefKeys::MusicManager);
}

void PauseListner::OnDisable() { engine::Time::SetTimeScale(1); }

void PauseListner::PressedSoundButton(bool isToggle) {
    sound.Store(PrefKeys::SoundManager, isToggle);
    MenuMusic(kMenuMusicVolume);
}

void PauseListner::PressedMusicButton(bool isToggle) {
    music.Store(PrefKeys::MusicManager, isToggle);
    MenuMusic(kMenuMusicVolume);
}

// The time scale is set here as well as in OnDisable, because without a screen manager nothing
// hides the panel and the game would stay frozen.
void PauseListner::Resume() {
    if (ScreenManager* screens = MenuManager::Screens()) screens->HidePanel(ScreenId::kPause);
    engine::Time::SetTimeScale(1);
    AdController::Request(AdConstants::States::OnMainMenu);
}

// Sets no time scale itself: hiding the panel first lets OnDisable restore it before the match
// restarts.
void PauseListner::Restart() {
    if (ScreenManager* screens = MenuManager::Screens()) screens->HidePanel(ScreenId::kPause);
    MatchExit::Restart(world());
}

void PauseListner::Home() { MatchExit::Home(world()); }
