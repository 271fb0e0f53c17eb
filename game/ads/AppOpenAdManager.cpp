/*
 * Loads one app-open advert at a time and shows it when the checks in ShowAdIfAvailable pass.
 * Loading and showing feed each other: a dismissed or failed advert is dropped and a new load
 * begins, and the first successful load may show its advert at once. Service callbacks hold the
 * manager weakly, so one that arrives after Reset finds nothing to change.
 */
#include "game/ads/AppOpenAdManager.h"

#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/save/PlayerPrefs.h"
#include "game/core/AdConstants.h"
#include "game/core/PrefKeys.h"
#include "game/core/TutorialSteps.h"

namespace {
std::shared_ptr<AppOpenAdManager> gInstance;

// Unit ids are settings and never logged: the tier says which one.
std::string Failure(int tier, const std::string& reason) {
    return "Failed to load AOA tier " + std::to_string(tier) + " - id: (tier " + std::to_string(tier) +
           " unit). Reason: " + reason;
}
}  // namespace

AppOpenAdManager* AppOpenAdManager::Instance() {
    if (!gInstance) gInstance = std::make_shared<AppOpenAdManager>();
    return gInstance.get();
}

// The switches and hooks are static and outlive the instance, so they are put back by hand.
void AppOpenAdManager::Reset() {
    gInstance.reset();
    ConfigOpenApp = ConfigResumeApp = true;
    hasDisplayedFirstAd = ResumeFromAds = false;
    remoteAppOpenSwitch = nullptr;
    utcNow = nullptr;
}

// An advert loaded at 10:00 can be shown until just before 14:00; at exactly four hours it has
// expired.
bool AppOpenAdManager::IsAdAvailable() const { return ad && Now() - loadTime < kMaxAdAge; }

const std::string& AppOpenAdManager::TierId() const {
    if (tierIndex == 2) return ID_TIER_2;
    if (tierIndex == 3) return ID_TIER_3;
    return ID_TIER_1;
}

void AppOpenAdManager::LoadAOA() {
    services::AppOpenService* service = services::AppOpenAds::service();
    if (!service) {
        engine::log::Info("No app-open advert service: app-open adverts stay off this run");
        return;
    }
    std::weak_ptr<AppOpenAdManager> weak = weak_from_this();
    // Captured by value for the failure text, with the same fallback to the first unit as TierId.
    const int tier = tierIndex == 2 || tierIndex == 3 ? tierIndex : 1;
    service->Load(TierId(), [weak, tier](std::shared_ptr<services::AppOpenAd> loaded, const std::string& error) {
        auto self = weak.lock();
        if (!self) return;
        if (!loaded) {
            engine::log::Info(Failure(tier, error));
            self->tierIndex += 1;
            // Failures move the index from 1 to 2 to 3, loading again each time. A third failure
            // makes it 4, which resets it to 1 and stops until the next request.
            if (self->tierIndex <= 3) {
                self->LoadAOA();
            } else {
                self->tierIndex = 1;
            }
            return;
        }
        self->ad = std::move(loaded);
        self->tierIndex = 1;
        // Must be set before ShowAdIfAvailable runs, since IsAdAvailable measures the advert's age
        // from it.
        self->loadTime = self->Now();
        if (!self->showFirstOpen && ConfigOpenApp) {
            self->ShowAdIfAvailable();
            // Set even if ShowAdIfAvailable declined, so later loads only store their advert.
            self->showFirstOpen = true;
        }
    });
}

void AppOpenAdManager::ShowAdIfAvailable() {
    // With no fetcher there is no remote switch to arm: go on to the advert.
    if (remoteAppOpenSwitch)
        if (bool* armed = remoteAppOpenSwitch(); armed && !*armed) {
            *armed = true;
            return;
        }
    if (!AdConstants::shouldDisplayAds()) return;
    // A first launch greets the player with the tutorial, never a "welcome back".
    if (engine::PlayerPrefs::GetInt(PrefKeys::TutorialManager, 0) < TutorialStep::kCompleted) return;
    if (IsAdAvailable() && !isShowingAd) {
        std::weak_ptr<AppOpenAdManager> weak = weak_from_this();
        services::AppOpenAd& shown = *ad;
        shown.OnAdDidDismissFullScreenContent = [weak] {
            if (auto self = weak.lock()) {
                self->ad.reset();
                self->isShowingAd = false;
                self->LoadAOA();
            }
        };
        shown.OnAdFailedToPresentFullScreenContent = [weak](const std::string& error) {
            engine::log::Info("Failed to present the ad (reason: " + error + ")");
            if (auto self = weak.lock()) {
                self->ad.reset();
                self->LoadAOA();
            }
        };
        shown.OnAdDidPresentFullScreenContent = [weak] {
            if (auto self = weak.lock()) self->isShowingAd = true;
        };
        shown.OnAdDidRecordImpression = [] {};
        shown.OnAdPaid = [](const std::string& currency, int64_t micros) {
            engine::log::Info("Received paid event. (currency: " + currency + ", value: " + std::to_string(micros));
        };
        // Kept alive by the callbacks' owner until it is dismissed.
        std::shared_ptr<services::AppOpenAd> keep = ad;
        // The local pointer holds the advert through this call, as a callback run inside it may
        // reset the member.
        keep->Show();
        return;
    }
    // This load only prepares an advert for a later request, unless the first-open showing is
    // still due. An advert already on screen leads to no load.
    if (!IsAdAvailable()) LoadAOA();
}
