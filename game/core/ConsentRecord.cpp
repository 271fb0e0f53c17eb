/*
 * Keeps the consent answer in PlayerPrefs and passes it to the advert and analytics services.
 * Store records a new answer and informs both at once; Apply and ApplyToAnalytics repeat the
 * stored state to one service each. A service that is not present is skipped.
 */
#include "game/core/ConsentRecord.h"

#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/save/PlayerPrefs.h"
#include "game/core/PrefKeys.h"
#include "services/ads/AdService.h"
#include "services/analytics/AnalyticsService.h"

using engine::PlayerPrefs;

namespace ConsentRecord {
namespace {

void Send(bool agreed) {
    engine::Trace::Event("consent", {{"answer", agreed}});
    if (services::AdService* ads = services::Ads::service()) ads->SetHasUserConsent(agreed);
}

void LetAnalyticsGo(bool go) {
    if (services::AnalyticsService* analytics = services::Analytics::service()) analytics->SetCollectionEnabled(go);
}

}  // namespace

std::optional<bool> Stored() {
    // The key's presence is tested first because a stored 0 means "no", which must stay distinct
    // from no answer.
    if (!PlayerPrefs::HasKey(PrefKeys::PrivacyConsentAnswer)) return std::nullopt;
    return PlayerPrefs::GetInt(PrefKeys::PrivacyConsentAnswer, 0) == 1;
}

void Store(bool agreed) {
    PlayerPrefs::SetInt(PrefKeys::PrivacyConsentAnswer, agreed ? 1 : 0);
    PlayerPrefs::SetInt(PrefKeys::ISPrivacyPolicyManged, 1);
    PlayerPrefs::Save();
    Send(agreed);
    // Collection opens for a refusal too: the answer decides advert personalisation, while
    // analytics waits only for an answer to exist.
    LetAnalyticsGo(true);
}

void Apply() {
    const std::optional<bool> stored = Stored();
    if (stored) {
        Send(*stored);
    } else {
        engine::log::Info("No consent answer stored yet: the advert service is told nothing");
    }
}

bool AnalyticsMayGo() { return Stored().has_value(); }

void ApplyToAnalytics() { LetAnalyticsGo(AnalyticsMayGo()); }

}  // namespace ConsentRecord
