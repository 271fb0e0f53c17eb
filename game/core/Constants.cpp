#include "game/core/Constants.h"

#include "engine/save/PlayerPrefs.h"
#include "game/core/PrefKeys.h"
#include "game/modes/HudManager.h"
#include "game/modes/UIManager.h"
#include "game/ui/MenuManager.h"

using engine::PlayerPrefs;

int Constants::GetPref(std::string_view key) { return PlayerPrefs::GetInt(key, 0); }
void Constants::SetPrefs(std::string_view key, int value) { PlayerPrefs::SetInt(key, value); }
float Constants::GetPrefFloat(std::string_view key) { return PlayerPrefs::GetFloat(key, 0.3f); }
void Constants::SetPrefsFloat(std::string_view key, float value) { PlayerPrefs::SetFloat(key, value); }
std::string Constants::GetPrefString(std::string_view key) { return PlayerPrefs::GetString(key, "YOU"); }
void Constants::SetPrefsString(std::string_view key, std::string_view value) { PlayerPrefs::SetString(key, value); }

void Constants::ResetFields() {
#define CRICKET_CONSTANTS_RESET(type, name, initial) name = initial;
    CRICKET_CONSTANTS_FIELDS(CRICKET_CONSTANTS_RESET)
#undef CRICKET_CONSTANTS_RESET
}

void Constants::ResetGameplayScene() {
    isWonSingleWicketMatch = false;
    matchDecided = false;
    oversCount = 0;
    ballNumber = 0;
    totalRuns = 0;
    MenuManager* menu = MenuManager::instance.get();
    if (menu && menu->_gameplayUIManager) menu->_gameplayUIManager->lastScoredBall = 0;
    if (!menu || !menu->_hudManager) return;
    HudManager& hud = *menu->_hudManager;
    hud.SetTotalRuns(0);
    hud.SetTotalRunsBeatYourBest(0);
    hud.SetBallsFiveOversMatch();
    hud.SetTotalRunsFiveOversMatch(0);
    hud.SetTotalRunsSingleWicket(0);
    hud.ResetBalls();
    hud.ResetBallsForSingleWicket();
}

void Constants::Start() { WriteFirstRunDefaults(); }

void Constants::WriteFirstRunDefaults() {
    for (std::string_view key :
         {PrefKeys::SoundManager, PrefKeys::MusicManager, PrefKeys::CommentaryManager, PrefKeys::CurrentBatToAvailable})
        if (!PlayerPrefs::HasKey(key)) PlayerPrefs::SetInt(key, 1);
}
