#pragma once
// Local: the vendor-named switches here (showApplovinAppOpen, showAdmobAppOpen) only steer the
// local app-open stand-in; no vendor SDK is needed.
// The advert flags and placement state shared by every screen and the advert controller,
// and the stored advert switches ("ADS_KEY", "RATE_KEY", "CP_Menu", "GameSession").
#include <string>

#include "game/core/AdConstantsFields.h"
#include "game/core/Signal.h"

class AdConstants {
public:
    enum class States : int {
        OnGameOver = 0,
        OnPlaying = 1,
        OnBecomeActive = 2,
        OnPause = 3,
        OnMainMenu = 4,
        OnMoreGames = 5,
        OnHalfSummaryMenu = 6,
        Default = 7,
        OnRewarded = 8,
        OnRewardedInterstitial = 9,
    };
    enum class RewardedAdsShowState : int { None = 0, Rewarded = 1, RewardedInterstitial = 2 };

#define CRICKET_AD_CONSTANTS_DECLARE(type, name, initial) static inline type name = initial;
    CRICKET_AD_CONSTANTS_FIELDS(CRICKET_AD_CONSTANTS_DECLARE)
#undef CRICKET_AD_CONSTANTS_DECLARE

    // Every field above back to its new-process value (tests).
    static void Reset();

    // Raised when the player turns adverts off or has rated the game: the banner comes
    // down (the advert controller, connected in game/GameWiring.cpp).
    static inline Signal<> bannerUnwanted;

    static bool shouldDisplayAds();
    static void disableAds();
    static void EnableAds();
    static bool shouldDisplayRateMenu();
    static void userHasRatedApp();
    static bool shouldDisplayCPMenu();
    static void CountGameSession();
    static bool CanShowFirstAppOpen();
    static bool isInternetReachable();
    static bool GetInternetStatus();
    static std::string Colorize(const std::string& text, const std::string& color, bool bold);
    static void EnableGC();
};
