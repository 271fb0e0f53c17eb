/*
 * Holds the process-wide advert state as plain static fields that any code can read or write
 * without an instance. AdController reads the show flags before it loads or shows an advert, and
 * writes the reward and showing flags as events arrive. A screen sets currentState first, then
 * AdController::ChangeState picks the advert for it.
 */
#pragma once
// The advert flags and placement state shared by every screen and the advert controller,
// and the stored advert switches ("ADS_KEY", "RATE_KEY", "CP_Menu", "GameSession").
#include <string>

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
        // ChangeState shows nothing for this value, nor for OnMoreGames.
        Default = 7,
        OnRewarded = 8,
        OnRewardedInterstitial = 9,
    };
    enum class RewardedAdsShowState : int { None = 0, Rewarded = 1, RewardedInterstitial = 2 };

    static inline States currentState = States::OnGameOver;
    static inline std::string packageName = "com.velqgames.cricket.powerhit";
    static inline bool isInternetAvaialble = false;
    static inline bool shouldShowRateMenu = false;
    static inline bool isfirstTime = false;
    static inline bool isLowEndDevice = false;
    static inline bool limitAds = false;
    static inline bool showBannerAd = true;
    static inline bool showAdaptiveBannerAd = true;
    static inline bool showNativeBannerAd = true;
    // This flag and the next three each gate one full-screen kind, both for loading and for
    // showing.
    static inline bool showStaticAd = true;
    static inline bool showInterstitialAd = true;
    static inline bool showRewardedAd = true;
    static inline bool showRewardedInterstitialAd = true;
    static inline bool showApplovinAppOpen = true;
    static inline bool showAdmobAppOpen = true;
    static inline int adDelay = 1;  // seconds between the close of an advert and the next of its kind
    // Raised when a reward arrives before the advert closes; the close reads it to choose between
    // paying and cancelling, then clears it.
    static inline bool sawRewarded = false;
    static inline bool sawCompleteRewardedAd = false;
    static inline bool isRewardedAdClosed = false;
    static inline bool isInternetWorking = false;
    static inline bool isInternetBeingChecked = false;
    static inline int maxTryForInternet = 3;
    static inline int curTryForInternet = 0;
    static inline bool IsAdWasShowing = false;
    static inline bool isUiOverNgui = false;
    static inline bool showAppOpenAfterAd = false;
    // The session interval for CanShowFirstAppOpen; 0 limits it to a save with no session counted
    // yet.
    static inline int firstAppOpenSession = 0;

    // Back to the values of a new process (tests).
    static void Reset();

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
