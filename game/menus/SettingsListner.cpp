/*
 * Keeps three switches in step with the stored preferences and applies each change to what is
 * playing now. Setting reads the stored values into the switch images; the Pressed methods write a
 * value first and then act on the matching sound system, if there is one. The store buttons all go
 * through OpenPage, which does nothing when no store service is set.
 */
#include "game/menus/SettingsListner.h"

#include "game/core/CommentarySystem.h"
#include "game/core/Constants.h"
#include "game/core/PrefKeys.h"
#include "game/core/SoundManager.h"
#include "game/ui/LanguageSelectionListner.h"
#include "services/store/StorePageService.h"

namespace {
void OpenPage(services::StorePage page, const std::string& appId = {}) {
    if (services::StorePageService* pages = services::StorePages::service()) pages->Open(page, appId);
}
}  // namespace

SettingsListner::SettingsListner() { Expose("Setting", &SettingsListner::Setting); }

void SettingsListner::OnEnable() { Setting(); }

void SettingsListner::Setting() {
    sound.ShowStored(PrefKeys::SoundManager);
    music.ShowStored(PrefKeys::MusicManager);
    commentary.ShowStored(PrefKeys::CommentaryManager);
    if (rateUs) rateUs->SetActive(true);
    if (moreGames) moreGames->SetActive(true);
}

void SettingsListner::PressedSoundButton(bool isToggle) {
    sound.Store(PrefKeys::SoundManager, isToggle);
    // Effects check the setting as they play; what is sounding now stops with it.
    if (!isToggle)
        if (SoundManager* s = SoundManager::instance.get()) s->SoundOff();
}

// The setting must be stored before PlayMusic is called, since that one call serves both positions
// of the switch.
void SettingsListner::PressedMusicButton(bool isToggle) {
    music.Store(PrefKeys::MusicManager, isToggle);
    // Plays the menu music, or stops the music when the switch is off.
    if (SoundManager* s = SoundManager::instance.get()) s->PlayMusic("main_menu", kMenuMusicVolume);
}

void SettingsListner::PressedCommentaryButton(bool isToggle) {
    commentary.Store(PrefKeys::CommentaryManager, isToggle);
    if (isToggle) {
        // Speaks the language the chooser shows, English when it shows none.
        const int language = CommentarySystem::LanguageWhenTurnedOn();
        // The language is stored even when no chooser is found, so the preference does not depend
        // on the chooser being there.
        Constants::SetPrefs(PrefKeys::LanguageIndex, language);
        if (auto* chooser = gameObject().GetComponentInChildren<LanguageSelectionListner>(true))
            chooser->SelectLanguage(language);
        // Leaves before the stop below, which is meant for switching off alone.
        return;
    }
    if (CommentarySystem* c = CommentarySystem::instance.get()) c->StopCommentary();
}

void SettingsListner::RateUs(const std::string& str) { OpenPage(services::StorePage::GameAndroid, str); }
void SettingsListner::RateUsIOS() { OpenPage(services::StorePage::GameIos); }
void SettingsListner::MoreGames() { OpenPage(services::StorePage::DeveloperAndroid); }
