/*
 * Ties the start of the adverts to two analytics events, with a timed call as the fallback, and
 * creates the object that fetches remote values. The pending StartAdController call is the state
 * both listeners share: whichever comes first, the timeout or the remote values, starts the
 * adverts.
 */
#include "scenes/RemoteConfigStartUp.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "game/ads/AdController.h"
#include "game/analytics/VelqAnalysisManager.h"
#include "game/config/FirebaseDataFetcher.h"

namespace scenes {

void BindServiceStartUp(AdController& controller, VelqAnalysisManager& analytics) {
    engine::Ref<AdController> ads(controller);
    engine::Ref<VelqAnalysisManager> velq(analytics);
    analytics.OnFirebaseInitialized.AddListener([ads, velq] {
        // The pending call is also the mark that the adverts have not started yet.
        if (ads) ads->Invoke("StartAdController", kRemoteConfigWait);
        // Requested after the timer is set, so even an immediate answer finds the pending call.
        if (velq) velq->FetchFireBase();
    });
    analytics.OnRemoteConfigInitialized.AddListener([ads] {
        // Once the timer has fired nothing is pending, so a late answer stops here.
        if (!ads || !ads->IsInvoking("StartAdController")) return;
        // Cancelled before the direct call, or the timer would start the adverts again.
        ads->CancelInvoke("StartAdController");
        ads->StartAdController();
    });
}

engine::GameObject& BuildRemoteConfigFetcher(engine::World& world) {
    // One fetcher for the whole run: a second start-up scene keeps the first one's.
    if (FirebaseDataFetcher::Instance) return FirebaseDataFetcher::Instance->gameObject();
    engine::GameObject& object = world.CreateObject("FirebaseDataFetcher");
    auto& fetcher = object.AddComponent<FirebaseDataFetcher>();
    fetcher.hasPluginRemoteConfig = true;
    fetcher.isAppOpenAdOnBecomeActive = true;
    RemoteConfigVariable settings;
    settings.variableName = kGameSettingsKey;
    settings.fetchVariableType = FetchVariableType::JASON;
    RemoteConfigVariable appOpen;
    appOpen.variableName = kAppOpenKey;
    appOpen.fetchVariableType = FetchVariableType::BOOL;
    appOpen.fetchVariableBoal = true;
    fetcher.remoteConfigVariables = {settings, appOpen};
    return object;
}

}  // namespace scenes
