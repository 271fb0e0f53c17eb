/*
 * Holds the shared advert flags and answers whether adverts, the rating menu or the first app-open
 * advert may show. The flags live in static fields for the life of the process, while the player's
 * switches are read from PlayerPrefs on each call. A switch that was never stored counts as on.
 */
#include "game/core/AdConstants.h"

#include "engine/core/Log.h"
#include "engine/save/PlayerPrefs.h"
#include "game/core/PrefKeys.h"

using engine::PlayerPrefs;

void AdConstants::Reset() {
#define CRICKET_AD_CONSTANTS_RESET(type, name, initial) name = initial;
    CRICKET_AD_CONSTANTS_FIELDS(CRICKET_AD_CONSTANTS_RESET)
#undef CRICKET_AD_CONSTANTS_RESET
}

bool AdConstants::shouldDisplayAds() { return PlayerPrefs::GetInt(PrefKeys::AdsKey, 1) == 1; }

// The switch is stored before the signal goes out, so a listener calling shouldDisplayAds()
// already gets false.
void AdConstants::disableAds() {
    PlayerPrefs::SetInt(PrefKeys::AdsKey, 0);
    PlayerPrefs::Save();
    bannerUnwanted.Emit();
}

void AdConstants::EnableAds() {
    PlayerPrefs::SetInt(PrefKeys::AdsKey, 1);
    PlayerPrefs::Save();
}

bool AdConstants::shouldDisplayRateMenu() { return PlayerPrefs::GetInt(PrefKeys::RateKey, 1) == 1; }

void AdConstants::userHasRatedApp() {
    PlayerPrefs::SetInt(PrefKeys::RateKey, 0);
    PlayerPrefs::Save();
    bannerUnwanted.Emit();
}

bool AdConstants::shouldDisplayCPMenu() { return PlayerPrefs::GetInt("CP_Menu", 1) == 1; }

void AdConstants::CountGameSession() { PlayerPrefs::SetInt("GameSession", PlayerPrefs::GetInt("GameSession", 0) + 1); }

// With firstAppOpenSession 0, only a stored count of 0 qualifies; the early return also avoids a
// modulo by zero. With 3, counts 0, 3 and 6 qualify.
bool AdConstants::CanShowFirstAppOpen() {
    const int s = PlayerPrefs::GetInt("GameSession", 0);
    const int f = firstAppOpenSession;
    if (f == 0) return s == 0;
    return s % f == 0;
}

// A desktop game has no carrier network; the house adverts need none.
bool AdConstants::isInternetReachable() { return true; }

bool AdConstants::GetInternetStatus() { return isInternetAvaialble && isInternetReachable(); }

std::string AdConstants::Colorize(const std::string& text, const std::string& color, bool bold) {
    return "<color=" + color + ">" + (bold ? "<b>" : "") + text + (bold ? "</b>" : "") + "</color>";
}

// Memory here is not collected by a collector; nothing to switch.
void AdConstants::EnableGC() {}
