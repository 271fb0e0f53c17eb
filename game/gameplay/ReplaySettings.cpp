/*
 * Reads the replay choice afresh on every call, letting `forced` win even when it holds false;
 * Store leaves `forced` untouched.
 */
#include "game/gameplay/ReplaySettings.h"

#include "engine/save/PlayerPrefs.h"
#include "game/core/Constants.h"
#include "game/core/PrefKeys.h"

bool ReplaySettings::Stored() { return engine::PlayerPrefs::GetInt(PrefKeys::Replays, 1) != 0; }

bool ReplaySettings::On() { return forced ? *forced : Stored(); }

void ReplaySettings::Store(bool on) { Constants::SetPrefs(PrefKeys::Replays, on ? 1 : 0); }
