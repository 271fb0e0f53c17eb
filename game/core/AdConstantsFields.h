#pragma once
// The advert flags and placement state shared through AdConstants, one row a field: type,
// name and the value a new process starts with. AdConstants.h declares the fields from
// this list and AdConstants::Reset() puts every one back to its value here.
// Rows: X(type, name, initial value); `States` is AdConstants::States.
#define CRICKET_AD_CONSTANTS_FIELDS(X)                                                       \
    X(States, currentState, States::OnGameOver)                                              \
    X(std::string, packageName, "com.velqgames.cricket.powerhit")                            \
    X(bool, isInternetAvaialble, false)                                                      \
    X(bool, shouldShowRateMenu, false)                                                       \
    X(bool, isfirstTime, false)                                                              \
    X(bool, isLowEndDevice, false)                                                           \
    X(bool, limitAds, false)                                                                 \
    X(bool, showBannerAd, true)                                                              \
    X(bool, showAdaptiveBannerAd, true)                                                      \
    X(bool, showNativeBannerAd, true)                                                        \
    X(bool, showStaticAd, true)                                                              \
    X(bool, showInterstitialAd, true)                                                        \
    X(bool, showRewardedAd, true)                                                            \
    X(bool, showRewardedInterstitialAd, true)                                                \
    X(bool, showApplovinAppOpen, true)                                                       \
    X(bool, showAdmobAppOpen, true)                                                          \
    X(int, adDelay, 1) /* seconds between the close of an advert and the next of its kind */ \
    X(bool, sawRewarded, false)                                                              \
    X(bool, sawCompleteRewardedAd, false)                                                    \
    X(bool, isRewardedAdClosed, false)                                                       \
    X(bool, isInternetWorking, false)                                                        \
    X(bool, isInternetBeingChecked, false)                                                   \
    X(int, maxTryForInternet, 3)                                                             \
    X(int, curTryForInternet, 0)                                                             \
    X(bool, IsAdWasShowing, false)                                                           \
    X(bool, isUiOverNgui, false)                                                             \
    X(bool, showAppOpenAfterAd, false)                                                       \
    X(int, firstAppOpenSession, 0)
