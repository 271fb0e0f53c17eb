/*
 * Runs the full-screen adverts, one small state machine per kind, on top of a service that answers
 * through events. StartAdController has to run first: the service's ready callback sets
 * isSdkInitialized, without which no full-screen kind loads or shows, and then starts the kinds.
 * After that Show puts up a loaded advert, and OnAdEvent answers the outcome by loading the next
 * one or scheduling a retry. Progress per kind is kept in kinds_, while the show flags,
 * sawRewarded and the current state are shared through AdConstants. Rewards and sound changes
 * reach the game through the static hooks.
 */
#include "game/ads/AdController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/core/World.h"
#include "game/ads/AppOpenAdManager.h"
#include "game/ads/InappReviewManager.h"
#include "game/analytics/VelqAnalysisManager.h"
#include "game/config/DeviceSettingsManager.h"
#include "game/core/AdConstants.h"
#include "game/core/ConsentRecord.h"

using services::AdEvent;
using services::AdFormat;
using services::AdOp;

void AdLog(const std::string& text) { engine::log::Info("-------- " + text + " --------"); }

namespace {

// What differs between the four full-screen kinds.
struct KindText {
    const char* trace;       // kind in the trace
    const char* label;       // revenue label
    const char* reloadName;  // the reload operation's name
    AdFormat format;
    // When true, the kind neither loads nor shows while AdConstants::shouldDisplayAds() is false.
    // The two rewarded kinds have false here and ignore that setting.
    bool gatedByAdsKey;
    const char* init;
    const char* notReady;
    const char* loaded;
    const char* failed;         // + code name
    const char* displayFailed;  // + code name
    const char* displayed;
    const char* clicked;
    const char* reward;
    const char* dismissed;
    const char* revenue;
};

// Text() indexes this table by the integer value of the kind, so the rows must stay in the order
// of AdType; a swapped pair would load one kind with the other's format. The empty reward texts
// are not logged, because OnAdEvent leaves the reward case early for kinds that are not rewarded.
constexpr KindText kText[] = {
    {"static", "Static", "LoadStatic", AdFormat::Interstitial, true, "Initializing Static Ad",
     "Static Ad is not ready yet", "Static loaded",
     "Static failed to load with error code: ", "Static failed to display with error code: ", "Static displayed",
     "Static clicked", "", "Static dismissed", "Static revenue paid"},
    {"interstitial", "Interstitial", "LoadInterstitial", AdFormat::Interstitial, true, "Initializing interstitial Ad",
     "Interstitial Ad is not ready yet", "Interstitial loaded", "Interstitial failed to load with error code: ",
     "Interstitial failed to display with error code: ", "Interstitial displayed", "Interstitial clicked", "",
     "Interstitial dismissed", "Interstitial revenue paid"},
    {"rewarded", "Rewarded", "LoadRewardedAd", AdFormat::Rewarded, false, "Initializing Rewarded Ad",
     "Rewarded Ad is not ready yet", "Rewarded ad loaded", "Rewarded ad failed to load with error code: ",
     "Rewarded ad failed to display with error code: ", "Rewarded ad displayed", "Rewarded ad clicked",
     "Rewarded ad received reward", "Rewarded ad dismissed", "Rewarded ad revenue paid"},
    {"rewarded_interstitial", "RewardedInterstitial", "LoadRewardedInterstitialAd", AdFormat::RewardedInterstitial,
     false, "Initializing Rewarded interstitial Ad", "Rewarded interstitial Ad is not ready yet",
     "Rewarded interstitial ad loaded", "Rewarded interstitial ad failed to load with error code: ",
     "Rewarded interstitial ad failed to display with error code: ", "Rewarded interstitial ad displayed",
     "Rewarded interstitial ad clicked", "Rewarded interstitial ad received reward",
     "Rewarded interstitial ad dismissed", "Rewarded interstitial ad revenue paid"},
};

const KindText& Text(AdController::AdType kind) { return kText[static_cast<int>(kind)]; }

bool Rewarded(AdController::AdType kind) {
    return kind == AdController::AdType::REWARDED || kind == AdController::AdType::REWARDED_INTERSTITIAL;
}

// Returns a reference to the shared flag itself, so a change made in AdConstants takes effect at
// the next readiness check.
bool& ShowFlag(AdController::AdType kind) {
    switch (kind) {
        case AdController::AdType::STATIC:
            return AdConstants::showStaticAd;
        case AdController::AdType::INTERSTITIAL:
            return AdConstants::showInterstitialAd;
        case AdController::AdType::REWARDED:
            return AdConstants::showRewardedAd;
        default:
            return AdConstants::showRewardedInterstitialAd;
    }
}

// Without extra the argument is a JSON null, not an object, and just kind and op are written. A
// field in extra with one of those two names would replace it.
void TraceOp(AdController::AdType kind, const char* op, nlohmann::ordered_json extra = nullptr) {
    nlohmann::ordered_json fields = {{"kind", Text(kind).trace}, {"op", op}};
    if (extra.is_object())
        for (auto& [k, v] : extra.items()) fields[k] = v;
    engine::Trace::Event("ad", fields);
}

constexpr AdController::AdType kFullScreenKinds[] = {AdController::AdType::STATIC, AdController::AdType::INTERSTITIAL,
                                                     AdController::AdType::REWARDED,
                                                     AdController::AdType::REWARDED_INTERSTITIAL};

}  // namespace

AdController::AdController() {
    // RetryStep schedules its reload by name, and both sides take that name from the table, so a
    // kind missing here could not be retried that way. The lambda copies kind because it runs long
    // after the loop has ended.
    for (AdType kind : kFullScreenKinds) Expose(Text(kind).reloadName, [this, kind] { Load(kind); });
    Expose("StartAdController", &AdController::StartAdController);
    Expose("ChangeState", &AdController::ChangeState);
}

void AdController::ResetStatics() {
    instance.reset();
    AppOpenAdManager::Reset();
    gaveRewardMethod.Clear();
    cancelRewardedAdMethod.Clear();
    noRewardedVideoMethod.Clear();
    reviewDialogMethod.Clear();
    updateGameSoundMethod.Clear();
    onFirebaseRemoteConfigSuccess.Clear();
}

// An injected clock wins. The fallback is unscaled time, which goes on while the time scale is 0,
// so a paused game does not hold up the cool-downs.
double AdController::Now() const { return monotonicNow ? monotonicNow() : world().clock().unscaledTime(); }

void AdController::Awake() {
    // Without isInstanced the controller does not register, and Request cannot reach it. Among
    // those that have it, the first becomes the instance and a later one destroys its whole
    // object, not just this component.
    if (!isInstanced) return;
    if (!instance) {
        instance = this;
        if (dontDestroyOnLoad) world().DontDestroyOnLoad(gameObject());
    } else if (instance.get() != this) {
        world().Destroy(gameObject());
    }
}

void AdController::Start() {
    // The answer the player gave, kept with the save; nothing at all before there is one.
    ConsentRecord::Apply();
    if (startOnStart) StartAdController();
}

void AdController::OnDestroy() {
    // A duplicate destroyed by Awake comes through here too and must not clear the reference to
    // the live controller.
    if (instance.get() == this) instance.reset();
}

void AdController::StartAdController() {
    // A desktop screen does not dim while the game runs; nothing to set for step 1.
    iapInstance = gameObject().GetComponent<InappReviewManager>();
    if (!iapInstance) iapInstance = &gameObject().AddComponent<InappReviewManager>();
    // Done before the service starts, because the ready callback reads the show flags as soon as
    // it runs.
    ApplyDeviceSettings();
    services::AdService* ads = services::Ads::service();
    if (!ads) {
        engine::log::Error("No advert service: adverts stay off this run");
        return;
    }
    engine::Ref<AdController> self(this);
    ads->SetSdkKey(MaxSdkKey);
    ads->Initialize([self] {
        if (!self) return;
        // Has to precede the Initialize calls: IsReadyToLoad tests it, and each full-screen kind
        // would otherwise return without subscribing or loading.
        self->isSdkInitialized = true;
        AdLog("Advert SDK initialized");
        // Interstitial, rewarded, rewarded interstitial, banner, medium rectangle, static.
        for (AdType kind : {AdType::INTERSTITIAL, AdType::REWARDED, AdType::REWARDED_INTERSTITIAL})
            self->Initialize(kind);
        self->InitializeBannerAds();
        self->InitializeMRecAds();
        self->Initialize(AdType::STATIC);
    });
}

// Settings that cannot be applied never keep the advert service from starting: whatever
// goes wrong is one log line, and the flags stay as far as they got.
void AdController::ApplyDeviceSettings() {
    DeviceSettingsManager* devices = gameObject().GetComponent<DeviceSettingsManager>();
    if (!devices) return;
    try {
        devices->ApplyDeviceSettings();
    } catch (const std::exception& e) {
        engine::log::Error(std::string("Device advert settings not applied: ") + e.what());
    }
}

AdController::Kind& AdController::KindOf(AdType kind) { return kinds_[static_cast<int>(kind)]; }
const AdController::Kind& AdController::KindOf(AdType kind) const { return kinds_[static_cast<int>(kind)]; }

const std::string& AdController::UnitIdOf(AdType kind) const {
    switch (kind) {
        case AdType::STATIC:
            return StaticAdUnitId;
        case AdType::INTERSTITIAL:
            return InterstitialAdUnitId;
        case AdType::REWARDED:
            return RewardedAdUnitId;
        default:
            return RewardedInterstitialAdUnitId;
    }
}

int& AdController::RetryCounter(AdType kind) {
    switch (kind) {
        case AdType::REWARDED:
            return rewardedRetryAttempt;
        case AdType::REWARDED_INTERSTITIAL:
            return rewardedInterstitialRetryAttempt;
        default:
            return interstitialRetryAttempt;  // static and interstitial share one
    }
}

double AdController::DelayClock(AdType kind) const { return KindOf(kind).delayClock; }
bool AdController::IsBeingLoaded(AdType kind) const { return KindOf(kind).beingLoaded; }

void AdController::ResetTime(AdType kind) { KindOf(kind).delayClock = Now(); }

void AdController::Initialize(AdType kind) {
    if (!IsReadyToLoad(kind)) return;
    AdLog(Text(kind).init);
    // The cool-down also counts from start-up, so the first advert waits adDelay seconds even if
    // it loads at once.
    ResetTime(kind);
    // Each kind hears only its own unit, though static and interstitial share a format.
    engine::Ref<AdController> self(this);
    services::Ads::service()->Subscribe(Text(kind).format, [self, kind](const AdEvent& event) {
        if (!self) return;
        if (event.unitId != self->UnitIdOf(kind)) return;
        self->OnAdEvent(kind, event);
    });
    // Follows the subscription, so an answer that arrives during the call itself is still heard.
    Load(kind);
}

// isSdkInitialized also stands for a present service: this code sets it in the service's own
// callback, which is why Initialize and Load use the service pointer without a null test.
bool AdController::IsReadyToLoad(AdType kind) const {
    if (UnitIdOf(kind).empty()) return false;
    if (Text(kind).gatedByAdsKey && !AdConstants::shouldDisplayAds()) return false;
    return ShowFlag(kind) && !KindOf(kind).beingLoaded && isSdkInitialized;
}

// Needs a loaded advert as well as a finished cool-down. If adDelay were 30, an advert closed at
// second 100 could be followed by one of the same kind from second 130; other kinds keep their own
// clocks.
bool AdController::IsAvailable(AdType kind) const {
    const services::AdService* ads = services::Ads::service();
    if (UnitIdOf(kind).empty() || !ads || !ads->IsReady(Text(kind).format, UnitIdOf(kind))) return false;
    if (Text(kind).gatedByAdsKey && !AdConstants::shouldDisplayAds()) return false;
    return ShowFlag(kind) && Now() >= KindOf(kind).delayClock + AdConstants::adDelay && isSdkInitialized;
}

void AdController::Load(AdType kind) {
    if (!IsReadyToLoad(kind)) return;
    // Set before the request, since a service that answers within the call clears it in OnAdEvent;
    // set afterwards, it would stay true and block later loads of this kind.
    KindOf(kind).beingLoaded = true;
    services::Ads::service()->Load(Text(kind).format, UnitIdOf(kind));
}

void AdController::Show(AdType kind) {
    if (IsAvailable(kind)) {
        if (VelqAnalysisManager::Instance) VelqAnalysisManager::Instance->AdAnalysis(kind);
        // Paired with the UpdateGameSound(true) in OnAdEvent for both ways an advert can end,
        // closed or failed to display.
        UpdateGameSound(false);
        if (Rewarded(kind)) {
            // A new advert: nothing seen, nothing paid.
            AdConstants::sawRewarded = false;
            KindOf(kind).granted = false;
            KindOf(kind).hidden = false;
        }
        // On a phone a full-screen advert sends the game to the background: the return
        // from it is not answered with an app-open advert.
        AppOpenAdManager::ResumeFromAds = true;
        services::Ads::service()->Show(Text(kind).format, UnitIdOf(kind));
        return;
    }
    AdLog(Text(kind).notReady);
    TraceOp(kind, "unavailable");
    // Raised so that a screen waiting for the reward gets an answer. The Load below does nothing
    // while a request is already running, so repeated tries do not pile up.
    if (Rewarded(kind)) NoAdAvailable();
    Load(kind);
}

void AdController::RetryStep(AdType kind, const services::AdError& error) {
    int& r = RetryCounter(kind);
    r += 1;
    // The counter goes up first, so the first failure waits 2 seconds, the third 8, and the sixth
    // and later ones 64. Static and interstitial share a counter: one failure of each waits 2 and
    // then 4 seconds, and a successful load of either resets it.
    const int delay = 1 << std::min(kMaxBackOffPower, r);
    AdLog(Text(kind).failed + error.name);
    // Must be cleared before the retry fires, or IsReadyToLoad would refuse the reload.
    KindOf(kind).beingLoaded = false;
    TraceOp(kind, "retry", {{"delay", delay}});
    Invoke(Text(kind).reloadName, static_cast<float>(delay));
}

// The reward and the close may come in either order. Reward first: sawRewarded is set, and the
// close marks the advert granted and raises the reward hook. Close first: the cancel hook is
// raised, and a reward arriving later raises the reward hook after it, so listeners can hear both
// for one advert.
void AdController::OnAdEvent(AdType kind, const AdEvent& event) {
    const KindText& text = Text(kind);
    Kind& k = KindOf(kind);
    switch (event.op) {
        case AdOp::Loaded:
            AdLog(text.loaded);
            k.beingLoaded = false;
            RetryCounter(kind) = 0;
            break;
        case AdOp::LoadFailed:
            RetryStep(kind, event.error);
            break;
        case AdOp::DisplayFailed:
            AdLog(text.displayFailed + event.error.name);
            UpdateGameSound(true);
            if (Rewarded(kind)) NoAdAvailable();
            Load(kind);
            break;
        case AdOp::Displayed:
            AdLog(text.displayed);
            AdConstants::IsAdWasShowing = true;
            break;
        case AdOp::Clicked:
            AdLog(text.clicked);
            break;
        case AdOp::ReceivedReward:
            if (!Rewarded(kind)) break;
            AdLog(text.reward);
            if (k.granted) break;  // this advert has paid already
            if (k.hidden) {
                // The reward came after the close: still this advert's, and still paid once.
                k.granted = true;
                GaveReward();
            } else {
                AdConstants::sawRewarded = true;
            }
            break;
        case AdOp::Hidden:
            AdLog(text.dismissed);
            // The cool-down runs from the close, not from the moment the advert appeared.
            ResetTime(kind);
            AdConstants::IsAdWasShowing = true;
            UpdateGameSound(true);
            if (Rewarded(kind)) {
                // granted is set before the hook is raised, so a repeated reward event for this
                // advert stops at the check above and does not pay twice.
                if (AdConstants::sawRewarded && !k.granted)
                    k.granted = true;
                else
                    AdConstants::sawRewarded = false;
                k.hidden = true;
                DecideForReward();
            }
            Load(kind);
            break;
        case AdOp::RevenuePaid:
            AdLog(text.revenue);
            AdConstants::IsAdWasShowing = true;
            TrackAdRevenue(text.label, event.revenue);
            break;
    }
}

void AdController::DecideForReward() {
    if (AdConstants::sawRewarded)
        GaveReward();
    else
        CancelReward();
    // Cleared after the hook, so a listener called from here still reads the outcome in
    // sawRewarded. On the late path in OnAdEvent the flag is already false when the reward hook is
    // raised.
    AdConstants::sawRewarded = false;
}

void AdController::GaveReward() {
    AdLog("Gave Reward");
    gaveRewardMethod.Raise();
}

void AdController::CancelReward() {
    AdLog("Reward Skipped");
    cancelRewardedAdMethod.Raise();
}

void AdController::NoAdAvailable() {
    AdLog("No Rewarded Ad Available");
    noRewardedVideoMethod.Raise();
}

void AdController::TrackAdRevenue(const std::string& adString, const services::AdRevenueInfo& info) {
    if (VelqAnalysisManager::Instance) VelqAnalysisManager::Instance->PaidAdAnalytics(adString, info);
}

void AdController::UpdateGameSound(bool status) {
    AdLog(std::string("Game Sound => ") + (status ? "ON" : "OFF"));
    updateGameSoundMethod.Raise(status);
}

void AdController::PromptRateMenu(bool ratePopUp) {
    if (!AdConstants::shouldDisplayRateMenu()) return;
    Hide(BannerAdTypes::NATIVE);
    // A listener takes over the whole prompt, and the time scale is then left alone. With no
    // listener, ratePopUp decides whether the game's time stops; nothing here starts it again.
    if (!reviewDialogMethod.empty()) {
        reviewDialogMethod.Raise();
        return;
    }
    if (ratePopUp) engine::Time::SetTimeScale(0);
}

void AdController::OnFirebaseCompleteFetching(const std::map<std::string, std::string>& values) {
    onFirebaseRemoteConfigSuccess.Raise(values);
}

bool AdController::Request(AdConstants::States state) {
    AdConstants::currentState = state;
    if (!instance) return false;
    instance->ChangeState();
    return true;
}

void AdController::ChangeState() {
    switch (AdConstants::currentState) {
        case AdConstants::States::OnGameOver:
            ShowAd(AdType::INTERSTITIAL);
            break;
        case AdConstants::States::OnPlaying:
            ShowAd(AdType::STATIC);
            break;
        case AdConstants::States::OnBecomeActive:
            if (showAdsOnBecomeActive) ShowAd(AdType::STATIC);
            break;
        case AdConstants::States::OnPause:
            // Pauses alternate: count 0 asks for an interstitial, 1 for a static, 2 for an
            // interstitial again. The count rises even when no advert was available, so the turn
            // is not kept for the next pause.
            ShowAd(staticAdCount % 2 == 0 ? AdType::INTERSTITIAL : AdType::STATIC);
            staticAdCount += 1;
            break;
        case AdConstants::States::OnMainMenu:
            AppOpenAdManager::Instance()->ShowAdIfAvailable();
            break;
        case AdConstants::States::OnHalfSummaryMenu:
            ShowAd(AdType::STATIC);
            break;
        case AdConstants::States::OnRewarded:
            Show(AdType::REWARDED);
            break;
        case AdConstants::States::OnRewardedInterstitial:
            ShowAd(AdType::REWARDED_INTERSTITIAL);
            break;
        default:
            break;
    }
}

// Chooses a substitute when a kind has no unit id: static falls back to interstitial, and rewarded
// interstitial to rewarded. The substitute then runs entirely as its own kind, with its own
// cool-down and flags. An id that is set but has no advert ready does not fall back.
void AdController::ShowAd(AdType type) {
    switch (type) {
        case AdType::STATIC:
            if (!AdConstants::shouldDisplayAds()) return;
            if (!StaticAdUnitId.empty())
                Show(AdType::STATIC);
            else if (!InterstitialAdUnitId.empty())
                Show(AdType::INTERSTITIAL);
            break;
        case AdType::INTERSTITIAL:
            if (AdConstants::shouldDisplayAds()) Show(AdType::INTERSTITIAL);
            break;
        case AdType::REWARDED_INTERSTITIAL:
            if (!RewardedInterstitialAdUnitId.empty())
                Show(AdType::REWARDED_INTERSTITIAL);
            else if (!RewardedAdUnitId.empty())
                Show(AdType::REWARDED);
            break;
        case AdType::REWARDED:
            Show(AdType::REWARDED);
            break;
        default:
            break;
    }
}

// Uses the same substitutes as ShowAd. The two have to change together, or a screen would preload
// one kind and then ask to show another.
void AdController::LoadAd(AdType type) {
    switch (type) {
        case AdType::STATIC:
            if (!AdConstants::shouldDisplayAds()) return;
            if (!StaticAdUnitId.empty())
                Load(AdType::STATIC);
            else if (!InterstitialAdUnitId.empty())
                Load(AdType::INTERSTITIAL);
            break;
        case AdType::INTERSTITIAL:
            if (AdConstants::shouldDisplayAds()) Load(AdType::INTERSTITIAL);
            break;
        case AdType::REWARDED_INTERSTITIAL:
            if (!RewardedInterstitialAdUnitId.empty())
                Load(AdType::REWARDED_INTERSTITIAL);
            else if (!RewardedAdUnitId.empty())
                Load(AdType::REWARDED);
            break;
        case AdType::REWARDED:
            Load(AdType::REWARDED);
            break;
        default:
            break;
    }
}
