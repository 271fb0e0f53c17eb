/*
 * Runs the advert analytics from start-up to shutdown. Start brings up the analytics service and
 * then builds two JSON records from the local device settings. A later FetchFireBase call passes
 * through OnFetched to OnRemoteDataFetched, which updates the matching records, tells their
 * listeners and publishes the values. The advert reports form a separate path: each checks MaySend
 * and then picks the service by analyticsType. Service callbacks hold a Ref to this component and
 * do nothing once it is gone.
 */
#include "game/analytics/VelqAnalysisManager.h"

#include <exception>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/save/PlayerPrefs.h"
#include "game/analytics/AnalyticsConsent.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/config/DeviceSettingsJson.h"
#include "game/config/DeviceSettingsManager.h"
#include "game/config/RemoteValue.h"
#include "game/core/AdConstants.h"
#include "game/core/AnalyticsSend.h"
#include "game/core/Constants.h"
#include "game/core/PrefKeys.h"
#include "services/analytics/AnalyticsService.h"
#include "services/analytics/CrashReportService.h"

namespace {

using services::FetchOutcome;
using services::LastFetchStatus;

std::string Framed(const std::string& text) { return "=================> " + text + " =================>"; }

// Shared by the three outcomes that leave the defaults in use: no configuration service, a failed
// fetch, and an exception while values are applied.
const char* kDefaultsStay = "Remote values not fetched: the local JSON defaults stay in use";

}  // namespace

// Start does not fetch, so FetchFireBase is registered under its name to let it be triggered from
// outside the class.
VelqAnalysisManager::VelqAnalysisManager() { Expose("FetchFireBase", &VelqAnalysisManager::FetchFireBase); }

// Registration is optional: without isInstanced the component works but never becomes Instance.
// With it, the first one to wake wins, and a later one destroys its whole game object, including
// the other components on it.
void VelqAnalysisManager::Awake() {
    if (!isInstanced) return;
    if (!Instance)
        Instance = this;
    else if (Instance.get() != this)
        world().Destroy(gameObject());
}

void VelqAnalysisManager::OnDestroy() {
    // A duplicate destroyed by Awake also passes through here; the comparison keeps it from
    // clearing the registration of the first instance.
    if (Instance.get() == this) Instance.reset();
}

void VelqAnalysisManager::Start() {
    firebaseAnalysis();
    SetupPluginRemoteData();
}

// Consent is asked again on every call rather than remembered at start-up, so each send follows
// the answer in force at that moment. Both conditions must hold.
bool VelqAnalysisManager::MaySend() const { return sendAnalytics && analytics::ConsentAllowsAnalytics(); }

void VelqAnalysisManager::firebaseAnalysis() {
    engine::log::Info("Checking Dependencies");
    services::AnalyticsService* service = services::Analytics::service();
    if (!service) {
        engine::log::Error(Framed("No analytics service: advert analytics are not sent"));
        // Raised even without a service, so listeners that wait for analytics start-up still go
        // on.
        OnFirebaseInitialized.Invoke();
        return;
    }
    // Initialize may answer after this component has been destroyed; the callback tests the Ref
    // before touching any member.
    engine::Ref<VelqAnalysisManager> self(this);
    service->Initialize([self](bool available) {
        if (!self) return;
        try {
            // Crash collection depends on consent and on a crash service being present, not on
            // whether analytics turned out to be available.
            if (services::CrashReportService* crashes = services::CrashReports::service())
                if (analytics::ConsentAllowsAnalytics()) crashes->SetCrashCollectionEnabled(true);
            if (available) {
                self->sendAnalytics = true;
                engine::log::Info(Framed("Analytics initialized successfully"));
            } else {
                engine::log::Error(Framed("Analytics dependencies are not available"));
            }
            self->OnFirebaseInitialized.Invoke();
        } catch (const std::exception& e) {
            engine::log::Error(e.what());
        }
    });
}

// Builds the records whose defaults are the device settings shipped with the game, so that a fetch
// has something to update. Without a DeviceSettingsManager on this object, or without a template
// copy, it adds nothing and the records set up in the scene remain the tracked ones.
void VelqAnalysisManager::SetupPluginRemoteData() {
    DeviceSettingsManager* devices = gameObject().GetComponent<DeviceSettingsManager>();
    AdsSettings* copy = devices ? devices->CopyTemplate(nullptr) : nullptr;
    if (!copy) return;
    // Both texts must be written before the temporary copy is destroyed, because they are read
    // from its fields.
    const std::string settingsJson = device_settings::Write(copy->deviceSettings);
    const std::string lowEndJson = device_settings::WriteLowEndDevices(copy->lowEndDevices);
    world().Destroy(copy->gameObject());

    engine::Ref<VelqAnalysisManager> self(this);
    // Makes one JSON record with its local default and a listener that forwards to the given
    // member function. The record is shared, so the named field and remote_Data refer to the same
    // object and an update is visible through both.
    auto record = [&](const char* name, const std::string& json,
                      void (VelqAnalysisManager::*listener)(FirebaseRemoteData&)) {
        auto r = std::make_shared<FirebaseRemoteData>();
        r->type = FirebaseRemoteData::DataType::JSON;
        r->name = name;
        r->DefaultValue_Json = json;
        r->onFetched = std::make_shared<RemoteEvent>();
        r->onFetched->AddListener([self, listener](FirebaseRemoteData& data) {
            if (self) (self.get()->*listener)(data);
        });
        return r;
    };
    remote_adsSettings = record("Device_Settings", settingsJson, &VelqAnalysisManager::OnFetchAdsSettings);
    // An empty default keeps the record out of remote_Data, so no fetch will update it or call its
    // listener, although the field still points to it.
    if (remote_adsSettings->DefaultValue_Json.empty()) {
        engine::log::Error("Json Devices Formatting Failed");
    } else {
        remote_Data.push_back(remote_adsSettings);
        engine::log::Info("Defaul Device Json Settings " + remote_adsSettings->DefaultValue_Json);
    }
    // The low-end list follows the same rule, independently: one record can be tracked while the
    // other is not.
    remote_LowEndDevices = record("LowEndDevices", lowEndJson, &VelqAnalysisManager::OnFetchLowEndDevicesSettings);
    if (remote_LowEndDevices->DefaultValue_Json.empty()) {
        engine::log::Error("Json Low End Formatting Failed");
    } else {
        remote_Data.push_back(remote_LowEndDevices);
        engine::log::Info("Defaul Low End Json Settings " + remote_LowEndDevices->DefaultValue_Json);
    }
}

void VelqAnalysisManager::FetchFireBase() {
    services::RemoteConfigService* service = services::RemoteConfig::service();
    if (!service) {
        // Start-up goes on as after a failed fetch.
        engine::log::Error(AdConstants::Colorize(kDefaultsStay, "Red", true));
        // Listeners waiting for the configuration are released here too; otherwise they would wait
        // for a fetch that cannot start.
        OnRemoteConfigInitialized.Invoke();
        return;
    }
    try {
        engine::Ref<VelqAnalysisManager> self(this);
        service->Fetch(0, [self](FetchOutcome outcome) {
            if (self) self->OnFetched(outcome);
        });
    } catch (const std::exception& e) {
        engine::log::Error(e.what());
    }
}

// The outcome only selects a log line. What happens next depends on the service's own
// lastFetchStatus, so a Canceled outcome with a last status of Success still applies the values.
void VelqAnalysisManager::OnFetched(FetchOutcome outcome) {
    try {
        switch (outcome) {
            case FetchOutcome::Canceled:
                engine::log::Info("Fetch canceled.");
                break;
            case FetchOutcome::Faulted:
                engine::log::Info("Fetch encountered an error.");
                break;
            case FetchOutcome::Completed:
                engine::log::Info("Fetch completed successfully!");
                break;
        }
        services::RemoteConfigService* service = services::RemoteConfig::service();
        if (!service) return;
        const services::RemoteConfigInfo info = service->Info();
        switch (info.lastFetchStatus) {
            case LastFetchStatus::Success: {
                const double fetchTime = info.fetchTime;
                service->Activate([fetchTime](bool) {
                    engine::log::Info("Remote data loaded and ready (last fetch time " +
                                      remote::FormatUnixTime(fetchTime) + ").");
                });
                // Records are updated before the event is raised, so its listeners read the new
                // values. OnRemoteDataFetched catches standard exceptions itself, so the event
                // follows even when a value was rejected.
                OnRemoteDataFetched();
                OnRemoteConfigInitialized.Invoke();
                break;
            }
            case LastFetchStatus::Failure:
                engine::log::Error(AdConstants::Colorize(kDefaultsStay, "Red", true));
                OnRemoteConfigInitialized.Invoke();
                if (info.lastFetchFailureReason == services::FetchFailureReason::Throttled)
                    engine::log::Info("Fetch throttled until " + remote::FormatUnixTime(info.throttledEndTime));
                else if (info.lastFetchFailureReason == services::FetchFailureReason::Error)
                    engine::log::Info("Fetch failed for unknown reason");
                break;
            // A pending fetch has no result yet, so OnRemoteConfigInitialized is not raised.
            case LastFetchStatus::Pending:
                engine::log::Info("Latest Fetch call still pending.");
                break;
        }
    } catch (const std::exception& e) {
        engine::log::Error(e.what());
    }
}

// Writes the one field that matches the record's type and leaves the others alone. Text and JSON
// are limited to their own byte maximums.
void VelqAnalysisManager::UpdateRecord(FirebaseRemoteData& record, const std::string& value) {
    switch (record.type) {
        case FirebaseRemoteData::DataType::NUMBER:
            record.DefaultValue_Number = remote::ToInt(value, record.DefaultValue_Number);
            break;
        case FirebaseRemoteData::DataType::STRING:
            record.DefaultValue_String = engine::json::CutUtf8(value, remote::kMaxTextBytes);
            break;
        case FirebaseRemoteData::DataType::BOOLEAN: {
            const std::optional<bool> yes = remote::ParseBool(value);
            // The exception leaves the whole pass in OnRemoteDataFetched: records already updated
            // keep their new values, later keys are not applied, and nothing is published or
            // emitted.
            if (!yes) throw std::runtime_error("Remote value " + record.name + " is not true or false");
            record.DefaultValue_Boolean = *yes;
            break;
        }
        case FirebaseRemoteData::DataType::JSON:
            record.DefaultValue_Json = engine::json::CutUtf8(value, remote::kMaxJsonBytes);
            break;
    }
}

// Applies each fetched key to every record whose name contains it. For example, key "Device"
// updates both "Device_Settings" and "LowEndDevices", "LowEnd" only the second, and
// "Device_Settings_2" neither, since the name must contain the key and not the reverse. When
// several keys match one record, the last in iteration order stays, and the listener runs after
// each update.
void VelqAnalysisManager::OnRemoteDataFetched() {
    try {
        services::RemoteConfigService* service = services::RemoteConfig::service();
        if (!service) throw std::runtime_error("no remote configuration service");
        const services::RemoteValues values = service->AllValues();
        for (const auto& [key, value] : values) {
            // Every name contains the empty text: such a key would overwrite every record.
            if (key.empty()) continue;
            for (const Record& record : remote_Data) {
                // Entries may be null, so the pointer is tested before its name is read.
                if (!record || record->name.find(key) == std::string::npos) continue;
                UpdateRecord(*record, value);
                if (record->onFetched) record->onFetched->Invoke(*record);
            }
        }
        // Publishing comes first so that a listener of the signal that reads the published set
        // finds this fetch's values.
        services::RemoteConfig::Publish(values);
        remoteValuesFetched.Emit(values);
    } catch (const std::exception& e) {
        engine::log::Error(e.what());
        engine::log::Error(AdConstants::Colorize(std::string(kDefaultsStay) + ": " + e.what(), "Red", true));
        return;
    }
    engine::log::Info(AdConstants::Colorize("Custom remote values fetched", "Green", true));
}

// Turns the banner kind into an event name and passes it to the text overload, where consent and
// the choice of service are handled.
void VelqAnalysisManager::AdAnalysis(ad_kinds::BannerAdTypes type) {
    switch (type) {
        case ad_kinds::BannerAdTypes::BANNER:
            AdAnalysis(std::string("ad_banner"));
            break;
        case ad_kinds::BannerAdTypes::ADAPTIVE:
            AdAnalysis(std::string("ad_adaptive_banner"));
            break;
        case ad_kinds::BannerAdTypes::NATIVE:
            AdAnalysis(std::string("ad_native"));
            break;
    }
}

// NO_AD is reported as well, under the name "ad_no_reward".
void VelqAnalysisManager::AdAnalysis(ad_kinds::AdType type) {
    switch (type) {
        case ad_kinds::AdType::STATIC:
            return AdAnalysis(std::string("ad_static"));
        case ad_kinds::AdType::INTERSTITIAL:
            return AdAnalysis(std::string("ad_interstitial"));
        case ad_kinds::AdType::REWARDED:
            return AdAnalysis(std::string("ad_rewarded"));
        case ad_kinds::AdType::REWARDED_INTERSTITIAL:
            return AdAnalysis(std::string("ad_rewarded_interstitial"));
        case ad_kinds::AdType::NO_AD:
            return AdAnalysis(std::string("ad_no_reward"));
        case ad_kinds::AdType::OPEN_AD:
            return AdAnalysis(std::string("ad_app_open"));
    }
}

// The two services get different shapes. For CUSTOM_EVENTS the event name is fixed, with the
// application version as key and the advert as value: version "1.2" showing a banner gives
// "Ads_Analysis" with "1.2" = "ad_banner". For FIREBASE the advert name is itself the event,
// without parameters.
void VelqAnalysisManager::AdAnalysis(const std::string& adType) {
    if (!MaySend()) return;
    switch (analyticsType) {
        case AnalyticsType::CUSTOM_EVENTS:
            analytics::SendCustom("Ads_Analysis", {{AnalyticsManager::AppVersion(), adType}});
            break;
        case AnalyticsType::FIREBASE:
            analytics::Send(adType);
            break;
        case AnalyticsType::NONE:
            engine::log::Info("No analytics sent");
            break;
        // Sends nothing and, unlike NONE, logs nothing.
        case AnalyticsType::FACEBOOK:
            break;
    }
}

// Passes the same gate as AdAnalysis, but each service has its own event name and parameter set,
// so a new field must be added to each branch that should carry it.
void VelqAnalysisManager::PaidAdAnalytics(const std::string&, const services::AdRevenueInfo& info) {
    if (!MaySend()) return;
    switch (analyticsType) {
        case AnalyticsType::FIREBASE:
            analytics::Send("paid_ad_impressions_new", {{"ad_platform", std::string("AppLovin")},
                                                        {"ad_source", info.network},
                                                        {"ad_unit_name", info.adUnitId},
                                                        {"ad_format", info.adFormat},
                                                        {"value", info.revenue},
                                                        {"currency", std::string("USD")}});
            break;
        case AnalyticsType::CUSTOM_EVENTS: {
            const services::AdService* ads = services::Ads::service();
            analytics::SendCustom("paid_ad_impressions", {{"valueMicros", info.revenue},
                                                          {"currency", ads ? ads->CountryCode() : std::string()},
                                                          {"precision", info.precision},
                                                          {"network", info.network}});
            break;
        }
        case AnalyticsType::NONE:
            engine::log::Info("No analytics sent");
            break;
        case AnalyticsType::FACEBOOK:
            break;
    }
}

// UpdateRecord has already stored the new JSON in the record. This hands the text, unparsed, to
// the DeviceSettingsManager on the same object; without one, the text is only logged.
void VelqAnalysisManager::OnFetchAdsSettings(FirebaseRemoteData& data) {
    engine::log::Info(AdConstants::Colorize("Android Ads Settings Fetched Sucessfully Data: " + data.DefaultValue_Json,
                                            "Green", true));
    if (DeviceSettingsManager* devices = gameObject().GetComponent<DeviceSettingsManager>())
        devices->deviceSettingsJson = data.DefaultValue_Json;
}

// The new list stays in the record; this listener just logs it.
void VelqAnalysisManager::OnFetchLowEndDevicesSettings(FirebaseRemoteData& data) {
    engine::log::Info(AdConstants::Colorize(
        "Low End Devices Ads Settings Fetched Sucessfully Data: " + data.DefaultValue_Json, "Green", true));
}

// Setter and getter must build the key through the same PrefKeys::TROAS call, or a stored value
// would not be found again.
void VelqAnalysisManager::setAdValue(const std::string& str, const std::string& val) {
    Constants::SetPrefsString(PrefKeys::TROAS(str), val);
}

// A name never stored reads as "0", so a caller expecting a number gets text it can parse.
std::string VelqAnalysisManager::getAdValue(const std::string& str) {
    return engine::PlayerPrefs::GetString(PrefKeys::TROAS(str), "0");
}
