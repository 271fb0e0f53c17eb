#pragma once
// Local: runs on the advert service interface (local stand-in HouseAds); MaxSdkKey is only a name, no vendor SDK.
// The one advert controller, on the persistent advert root. A screen that wants an advert
// calls Request(state), which sets AdConstants::currentState and runs ChangeState() on the
// live controller; the controller maps the state to
// an advert kind and runs that kind's flow: load, retry with back-off, availability with a
// per-kind cool-down, show, and the callbacks of the advert service, which it routes to the
// kind by unit id. It reports to the game only through its hooks, and hears the pieces
// below it through their signals (AdConstants::bannerUnwanted,
// VelqAnalysisManager::remoteValuesFetched), connected in game/GameWiring.cpp.
#include <functional>
#include <map>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/ads/AdHook.h"
#include "game/core/AdConstants.h"
#include "game/core/AdKinds.h"
#include "services/ads/AdService.h"

class InappReviewManager;

class AdController : public engine::Component {
public:
    using AdType = ad_kinds::AdType;
    using BannerAdTypes = ad_kinds::BannerAdTypes;

    static constexpr int kMaxBackOffPower = 6;  // retries wait 2, 4, ... 64 s

    // Settings of the advert root (the SDK key and unit ids come from the ads settings).
    std::string MaxSdkKey = "ENTER_MAX_SDK_KEY_HERE";
    std::string StaticAdUnitId = "ENTER_INTERSTITIAL_AD_UNIT_ID_HERE";
    std::string InterstitialAdUnitId = "ENTER_INTERSTITIAL_AD_UNIT_ID_HERE";
    std::string RewardedAdUnitId = "ENTER_REWARD_AD_UNIT_ID_HERE";
    std::string RewardedInterstitialAdUnitId = "ENTER_REWARD_INTER_AD_UNIT_ID_HERE";
    std::string BannerAdUnitId = "ENTER_BANNER_AD_UNIT_ID_HERE";
    bool isSmartBanner = false;  // the banner is as wide as the window instead of 320 pixels
    std::string AdaptiveBannerAdUnitId = "ENTER_ADAPTIVE_BANNER_AD_UNIT_ID_HERE";
    std::string MRECBannerAdUnitId = "ENTER_MREC_AD_UNIT_ID_HERE";
    services::BannerPosition bannerPosition = services::BannerPosition::BottomCenter;
    services::BannerPosition adaptiveBannerPosition = services::BannerPosition::BottomCenter;
    services::BannerPosition NativeBannerPos = services::BannerPosition::BottomCenter;
    bool showAdsOnBecomeActive = false;
    bool showBannerOnInitialization = false;
    bool showAdaptiveBannerOnInitialization = false;
    bool dontDestroyOnLoad = true;
    bool isInstanced = false;
    // Runs StartAdController() on the first frame (the start-up scene's binding).
    bool startOnStart = false;

    bool isSdkInitialized = false;
    int interstitialRetryAttempt = 0;
    int rewardedRetryAttempt = 0;
    int rewardedInterstitialRetryAttempt = 0;
    int staticAdCount = 0;
    engine::Ref<InappReviewManager> iapInstance;
    bool isBannerAdShowing = false;
    bool isAdaptiveBannerAdShowing = false;
    bool isMRECBannerAdShowing = false;
    bool isBannerAdisbeingLoaded = false;
    bool isAdaptiveBannerAdisbeingLoaded = false;
    bool isMRECBannerAdisbeingLoaded = false;

    // The single live controller; empty until one registers.
    static inline engine::Ref<AdController> instance;

    // Hooks. Raised only when someone listens.
    static inline AdHook<> gaveRewardMethod;
    static inline AdHook<> cancelRewardedAdMethod;
    static inline AdHook<> noRewardedVideoMethod;
    static inline AdHook<> reviewDialogMethod;
    static inline AdHook<bool> updateGameSoundMethod;
    static inline AdHook<const std::map<std::string, std::string>&> onFirebaseRemoteConfigSuccess;

    // Seconds on a clock that only goes forward (the frame loop's real time); the
    // cool-downs are measured on it and never stored.
    std::function<double()> monotonicNow;

    AdController();
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void StartAdController();
    void ChangeState();
    // Puts the game in `state` and lets the live controller act on it; false when no
    // controller is live (the state is set all the same).
    static bool Request(AdConstants::States state);
    void ShowAd(AdType type);
    void LoadAd(AdType type);

    bool IsReadyToLoad(AdType kind) const;
    bool IsAvailable(AdType kind) const;
    void Load(AdType kind);
    void Show(AdType kind);
    void ResetTime(AdType kind);
    bool IsBeingLoaded(AdType kind) const;

    // The full-screen operations under the names the game's callers and the scenes use.
    void ShowStatic() { Show(AdType::STATIC); }
    void ShowInterstitial() { Show(AdType::INTERSTITIAL); }
    void ShowRewardedAd() { Show(AdType::REWARDED); }
    void ShowRewardedInterstitialAd() { Show(AdType::REWARDED_INTERSTITIAL); }
    void LoadStatic() { Load(AdType::STATIC); }
    void LoadInterstitial() { Load(AdType::INTERSTITIAL); }
    void LoadRewardedAd() { Load(AdType::REWARDED); }
    void LoadRewardedInterstitialAd() { Load(AdType::REWARDED_INTERSTITIAL); }

    void DecideForReward();
    void GaveReward();
    void CancelReward();
    void NoAdAvailable();
    void TrackAdRevenue(const std::string& adString, const services::AdRevenueInfo& info);
    void UpdateGameSound(bool status);
    void PromptRateMenu(bool ratePopUp);
    // Each successful remote fetch's values (from the analytics' fetch), for the hook's listeners.
    void OnFirebaseCompleteFetching(const std::map<std::string, std::string>& values);

    // --- banners and the medium rectangle ("native" banner), one operation each per kind ---
    // Creates the kind's banner once the service is up (when it may load).
    void Initialize(BannerAdTypes type);
    // Asks the service to put the kind's banner up (it reports when it has loaded).
    void Show(BannerAdTypes type);
    // Show(type), unless the player has turned adverts off.
    void ShowUnlessAdsOff(BannerAdTypes type);
    void Hide(BannerAdTypes type);
    // Shows or hides a banner that is up, without asking for a new one.
    void SetVisible(BannerAdTypes type, bool show);
    bool IsReadyToLoad(BannerAdTypes type) const;
    bool IsAvailable(BannerAdTypes type) const;
    // The width a banner strip is created with: the window's when smart, else 320 pixels.
    float BannerWidth() const;

    // The banner operations under the names the game's callers and the scenes use.
    // The guarded shows: nothing while the player has adverts off.
    void ShowBannerAd(BannerAdTypes type, bool /*IsFirstCall*/) { ShowUnlessAdsOff(type); }
    void ShowBannerAd() { ShowUnlessAdsOff(BannerAdTypes::BANNER); }
    void ShowAdaptiveBannerAd() { ShowUnlessAdsOff(BannerAdTypes::ADAPTIVE); }
    void showNativeBannerAd() { ShowUnlessAdsOff(BannerAdTypes::NATIVE); }
    // The plain shows.
    void ShowBanner() { Show(BannerAdTypes::BANNER); }
    void ShowAdaptiveBanner() { Show(BannerAdTypes::ADAPTIVE); }
    void ShowMRec() { Show(BannerAdTypes::NATIVE); }
    // The hides (a banner is never destroyed, only hidden).
    void HideBannerAd(BannerAdTypes type) { Hide(type); }
    void DestroyBannerAd(BannerAdTypes type) { Hide(type); }
    void HideBannerAd() { Hide(BannerAdTypes::BANNER); }
    void HideAdaptiveBannerAd() { Hide(BannerAdTypes::ADAPTIVE); }
    void hideNativeBannerAd() { Hide(BannerAdTypes::NATIVE); }
    void HideBanner() { Hide(BannerAdTypes::BANNER); }
    void HideAdaptiveBanner() { Hide(BannerAdTypes::ADAPTIVE); }
    void HideMRec() { Hide(BannerAdTypes::NATIVE); }
    // Visibility of a banner that is up.
    void ToggleBannerVisibility(bool show) { SetVisible(BannerAdTypes::BANNER, show); }
    void ToggleAdaptiveBannerVisibility(bool show) { SetVisible(BannerAdTypes::ADAPTIVE, show); }
    void ToggleMRecVisibility(bool show) { SetVisible(BannerAdTypes::NATIVE, show); }
    // Readiness.
    bool IsBannerAdReadyToLoad() const { return IsReadyToLoad(BannerAdTypes::BANNER); }
    bool IsAdaptiveBannerAdReadToLoad() const { return IsReadyToLoad(BannerAdTypes::ADAPTIVE); }
    bool IsMRecBannerAdReadToLoad() const { return IsReadyToLoad(BannerAdTypes::NATIVE); }
    bool IsBannerAdAvailable() const { return IsAvailable(BannerAdTypes::BANNER); }
    bool IsAdaptiveBannerAdAvailable() const { return IsAvailable(BannerAdTypes::ADAPTIVE); }
    bool IsMRecBannerAdAvailable() const { return IsAvailable(BannerAdTypes::NATIVE); }
    // Creation (the start-up creates the banner and the medium rectangle).
    void InitializeBannerAds() { Initialize(BannerAdTypes::BANNER); }
    void InitializeMRecAds() { Initialize(BannerAdTypes::NATIVE); }
    void InitializeAdaptiveBannerAds() { Initialize(BannerAdTypes::ADAPTIVE); }

    // Test hooks: the per-kind state.
    int& RetryCounter(AdType kind);
    double DelayClock(AdType kind) const;

    // The static hooks and instance back to a new process (tests).
    static void ResetStatics();

private:
    // The device-settings step of the start-up (DeviceSettingsManager on the same object).
    void ApplyDeviceSettings();
    struct Kind;
    Kind& KindOf(AdType kind);
    const Kind& KindOf(AdType kind) const;
    const std::string& UnitIdOf(AdType kind) const;
    void Initialize(AdType kind);
    void OnAdEvent(AdType kind, const services::AdEvent& event);
    void RetryStep(AdType kind, const services::AdError& error);
    // A banner kind's unit id and flags (the public fields above).
    const std::string& UnitIdOf(BannerAdTypes type) const;
    bool& ShowingFlag(BannerAdTypes type);
    bool& LoadingFlag(BannerAdTypes type);
    bool LoadingFlag(BannerAdTypes type) const;
    void SubscribeBanner(BannerAdTypes type);
    void OnBannerEvent(BannerAdTypes type, const services::AdEvent& event);
    double Now() const;

    struct Kind {
        bool beingLoaded = false;
        double delayClock = 0;
        // The advert of this kind now or last on screen: whether it has paid, whether it closed.
        bool granted = false;
        bool hidden = false;
    };
    Kind kinds_[4];
};

// Short log lines of the advert layer: "-------- " + text + " --------".
void AdLog(const std::string& text);
