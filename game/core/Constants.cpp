/*
 * Gives access to stored preferences with fixed fallbacks and resets the shared match state.
 * ResetFields restores every listed field, while ResetGameplayScene clears only what belongs to
 * one innings. The setters do not call Save themselves.
 */
#include "game/core/Constants.h"

#include "engine/save/PlayerPrefs.h"
#include "game/core/PrefKeys.h"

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
    // Raised last, so listeners read the counters already at zero.
    inningsReset.Emit();
}

void Constants::Start() { WriteFirstRunDefaults(); }

// GetPref reads a missing key as 0, which would leave these switches off on a fresh install; a
// stored 0 is kept.
void Constants::WriteFirstRunDefaults() {
    for (std::string_view key :
         {PrefKeys::SoundManager, PrefKeys::MusicManager, PrefKeys::CommentaryManager, PrefKeys::CurrentBatToAvailable})
        if (!PlayerPrefs::HasKey(key)) PlayerPrefs::SetInt(key, 1);
}
