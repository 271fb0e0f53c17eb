/*
 * Turns a set of remote key/value strings into typed game settings. A set arrives either through
 * the subscription made in OnEnable or, with hasPluginRemoteConfig off, through
 * InitializeFirebase, FetchFireBase and OnOwnFetch in turn; both routes meet in
 * FetchKeysFromFirebase. From there Apply converts each tracked value by its declared type, and a
 * JASON record goes on to ApplyGameSwitches. The getters read the variable records held in memory,
 * which updateDataFromPref can refill from the stored preferences without a fetch.
 */
#include "game/config/FirebaseDataFetcher.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/save/PlayerPrefs.h"
#include "game/config/RemoteValue.h"
#include "game/core/AnalyticsSend.h"
#include "game/core/CommentarySystem.h"
#include "game/core/Constants.h"
#include "game/core/PrefKeys.h"
#include "game/core/ResetHooks.h"

namespace {

using services::FetchOutcome;
using services::LastFetchStatus;

// The own fetch path's defaults.
const services::RemoteValues kOwnDefaults = {{"config_test_string", "default local string"},
                                             {"config_test_int", "1"},
                                             {"config_test_float", "1.0"},
                                             {"config_test_bool", "false"}};

// A failure inside the loop that applies a value set: it ends the loop.
class ApplyError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace

// The function-local static is initialised on the first construction only, so the reset hook is
// registered once however many fetchers are made.
FirebaseDataFetcher::FirebaseDataFetcher() {
    // A new process has no subscriber left (tests start each case so).
    static const bool registered = (GameState::OnResetAll(&services::RemoteConfig::ClearSubscribers), true);
    (void)registered;
    Expose("InitializeFirebase", &FirebaseDataFetcher::InitializeFirebase);
    Expose("updateDataFromPref", &FirebaseDataFetcher::updateDataFromPref);
}

void FirebaseDataFetcher::Awake() {
    Instance = this;
    world().DontDestroyOnLoad(gameObject());
}

void FirebaseDataFetcher::OnEnable() {
    // Zero in subscription_ means not subscribed, so enabling twice cannot leave two subscriptions
    // of which only the last could be cancelled.
    if (!hasPluginRemoteConfig || subscription_ != 0) return;
    // The callback captures a Ref it can test instead of a bare this, so a value set published
    // after the component is gone is dropped.
    engine::Ref<FirebaseDataFetcher> self(this);
    subscription_ = services::RemoteConfig::Subscribe([self](const services::RemoteValues& values) {
        if (self) self->FirebaseRemoteConfigSuccess(values);
    });
}

void FirebaseDataFetcher::OnDisable() {
    if (subscription_ == 0) return;
    services::RemoteConfig::Unsubscribe(subscription_);
    subscription_ = 0;
}

void FirebaseDataFetcher::OnDestroy() {
    // Covers a destroy without a disable before it; after a normal disable the token is 0 and this
    // does nothing.
    OnDisable();
    // A later fetcher's Awake may have taken Instance over, and destroying the older one must not
    // clear it.
    if (Instance.get() == this) Instance.reset();
}

void FirebaseDataFetcher::FirebaseRemoteConfigSuccess(const services::RemoteValues& values) {
    // The flag is tested again on delivery: switching it off after subscribing leaves the
    // subscription in place but its value sets ignored.
    if (hasPluginRemoteConfig) FetchKeysFromFirebase(values);
}

// Walks the received set, not the variable list: a key without a variable is skipped, and a
// variable absent from the set keeps its value. With two variables of one name only the first is
// updated, which is also the one Find returns.
void FirebaseDataFetcher::FetchKeysFromFirebase(const services::RemoteValues& values) {
    fetchValue = values;
    // The try encloses the whole loop, so one ApplyError abandons the keys after it. Those applied
    // before it keep their new values, and the completion event below still fires.
    try {
        for (const auto& [key, value] : values) {
            RemoteConfigVariable* variable = nullptr;
            for (RemoteConfigVariable& v : remoteConfigVariables)
                if (v.variableName == key) {
                    variable = &v;
                    break;
                }
            if (!variable) continue;
            Apply(*variable, key, value);
            engine::PlayerPrefs::Save();
            // Reached only when Apply did not throw, so a rejected value does not mark its
            // variable as synced.
            variable->isSynced = true;
        }
    } catch (const ApplyError& e) {
        engine::log::Error(e.what());
    }
    onDataFetchedComplete.Invoke();
}

void FirebaseDataFetcher::Apply(RemoteConfigVariable& variable, const std::string& key, const std::string& value) {
    switch (variable.fetchVariableType) {
        case FetchVariableType::INT: {
            // Text that is no number leaves the variable as it is: holding 5 and receiving "abc",
            // it logs the warning, stays 5 and stores 5 again under the key.
            const std::optional<double> number = remote::ParseNumber(value);
            if (!number) engine::log::Warning("Remote value " + key + " is not a number: it keeps its value");
            variable.fetchVariableInt =
                number ? remote::ToInt(*number, variable.fetchVariableInt) : variable.fetchVariableInt;
            Constants::SetPrefs(key, variable.fetchVariableInt);
            break;
        }
        case FetchVariableType::TEXT:
            variable.fetchVariableString = engine::json::CutUtf8(value, remote::kMaxTextBytes);
            Constants::SetPrefsString(key, variable.fetchVariableString);
            break;
        case FetchVariableType::BOOL: {
            // Parsed before anything is written, so a rejected value leaves the gate, the variable
            // and the stored preference untouched.
            const std::optional<bool> yes = remote::ParseBool(value);
            if (!yes) throw ApplyError("Remote value " + key + " is not true or false");
            isAppOpenAdOnBecomeActive = *yes;
            variable.fetchVariableBoal = *yes;
            // Stored as 1 or 0, the form updateDataFromPref compares against 1 when it reads the
            // value back.
            Constants::SetPrefs(key, *yes ? 1 : 0);
            break;
        }
        case FetchVariableType::JASON: {
            variable.fetchVariableJson = engine::json::CutUtf8(value, remote::kMaxJsonBytes);
            Constants::SetPrefsString(key, variable.fetchVariableJson);
            JSONExample record;
            std::string error, warnings;
            // The text is already in the variable and the preferences at this point, but a failed
            // read throws before jE and the switches in Constants change, so the game goes on with
            // the previous record.
            if (!JSONExample::Read(variable.fetchVariableJson, record, error, warnings))
                throw ApplyError("Remote game switches " + key + " not read: " + error);
            if (!warnings.empty()) engine::log::Warning("Remote game switches " + key + ": " + warnings);
            jE = record;
            ApplyGameSwitches(record);
            break;
        }
    }
}

// The record replaces every switch at once, with no merging. Since a missing key reads as 0 or
// false, the record {"Is_OverAd": true} turns the other flags off, sets both step counts to 0 and,
// through the last branch, switches the commentary off.
void FirebaseDataFetcher::ApplyGameSwitches(const JSONExample& record) {
    Constants::isSkipTutorialJson = record.Is_SkipTutorial;
    Constants::isChangeModePopup = record.Is_ChangeModePopup;
    Constants::isCheerLeader = record.Is_CheerLeader;
    Constants::isBoundaryAdJson = record.Is_BoundaryAd;
    Constants::isOverAdJson = record.Is_OverAd;
    Constants::isStaticAd = record.Is_StaticAd;
    Constants::stepToSkipTutorialButton = record.StepToSkip;
    Constants::stepToBoundaryAd = record.BoundaryCount;
    if (record.Is_Commentary) {
        Constants::SetPrefs(PrefKeys::CommentaryManager, 1);
        // Both languages on: Hindi, written last, wins; neither: the language stays, or
        // English after an earlier "off" left none, so the commentator is heard.
        if (record.Is_English) Constants::SetPrefs(PrefKeys::LanguageIndex, 0);
        if (record.Is_Hindi) Constants::SetPrefs(PrefKeys::LanguageIndex, 1);
        // Has to come after the writes above, so that a language just chosen by the record is
        // taken into account.
        const int language = CommentarySystem::LanguageWhenTurnedOn();
        if (Constants::GetPref(PrefKeys::LanguageIndex) != language)
            Constants::SetPrefs(PrefKeys::LanguageIndex, language);
    } else {
        Constants::SetPrefs(PrefKeys::CommentaryManager, 0);
        // -1 stands for no language, next to 0 for English and 1 for Hindi. It drops the earlier
        // choice, so turning the commentary on again without a language flag does not bring back
        // Hindi.
        Constants::SetPrefs(PrefKeys::LanguageIndex, -1);
    }
    // The settings screen shows the switches as they now are.
    gameSwitchesApplied.Emit();
}

// Does nothing while the subscription route is in use, so the two routes do not both apply values.
// Without a service it logs and leaves, raising neither event.
void FirebaseDataFetcher::InitializeFirebase() {
    if (hasPluginRemoteConfig) return;
    services::RemoteConfigService* service = services::RemoteConfig::service();
    if (!service) {
        engine::log::Error("No remote configuration service: the remote values stay as they were");
        return;
    }
    engine::Ref<FirebaseDataFetcher> self(this);
    // The fetch starts from the callback, once the defaults are in, rather than straight after
    // this call.
    service->SetDefaults(kOwnDefaults, [self] {
        if (self) self->FetchFireBase();
    });
}

void FirebaseDataFetcher::FetchFireBase() {
    // Checked afresh, as is the service, because this runs from a callback and can also be called
    // directly; either may have changed since InitializeFirebase.
    if (hasPluginRemoteConfig) return;
    services::RemoteConfigService* service = services::RemoteConfig::service();
    if (!service) return;
    engine::Ref<FirebaseDataFetcher> self(this);
    service->Fetch(0, [self](FetchOutcome outcome) {
        if (self) self->OnOwnFetch(outcome);
    });
}

// Works in two steps: the outcome only picks an analytics event and a log line, while the
// service's own lastFetchStatus decides whether values are applied, the failure event is raised or
// nothing more happens.
void FirebaseDataFetcher::OnOwnFetch(FetchOutcome outcome) {
    services::RemoteConfigService* service = services::RemoteConfig::service();
    if (!service) return;
    switch (outcome) {
        case FetchOutcome::Canceled:
            sendAnalytics("FETCH_CANCELED");
            engine::log::Info("Fetch canceled.");
            break;
        case FetchOutcome::Faulted:
            sendAnalytics("FETCH_ERROR");
            engine::log::Info("Fetch encountered an error.");
            break;
        case FetchOutcome::Completed:
            sendAnalytics("FETCH_COMPLETED");
            engine::log::Info("Fetch completed successfully!");
            break;
    }
    const services::RemoteConfigInfo info = service->Info();
    switch (info.lastFetchStatus) {
        case LastFetchStatus::Success: {
            engine::Ref<FirebaseDataFetcher> self(this);
            // Copied out because info is a local that may be gone when the callback runs.
            const double fetchTime = info.fetchTime;
            service->Activate([self, fetchTime](bool) {
                if (!self) return;
                self->sendAnalytics("FETCH_COMPLETED_UNZIPPED");
                engine::log::Info("Remote data loaded and ready (last fetch time " + remote::FormatUnixTime(fetchTime) +
                                  ").");
            });
            FetchKeysFromFirebase(service->AllValues());
            break;
        }
        case LastFetchStatus::Failure:
            if (info.lastFetchFailureReason == services::FetchFailureReason::Throttled) {
                sendAnalytics("FETCH_COMPLETED_UNZIPPING_THROTTLED");
                engine::log::Info("Fetch throttled until " + remote::FormatUnixTime(info.throttledEndTime));
            } else if (info.lastFetchFailureReason == services::FetchFailureReason::Error) {
                sendAnalytics("FETCH_COMPLETED_UNZIPPING_ERROR");
                engine::log::Info("Fetch failed for unknown reason");
            }
            // Raised whatever the reason, including one that matched neither branch above and so
            // sent no analytics.
            onDataFetchedFailed.Invoke();
            break;
        // Neither of the two UI events is raised here, so a listener waiting for one gets no
        // answer from this call.
        case LastFetchStatus::Pending:
            sendAnalytics("FETCH_COMPLETED_UNZIPPED_PENDING");
            engine::log::Info("Latest Fetch call still pending.");
            break;
    }
}

// The pointer leads into remoteConfigVariables and is good only until that vector is resized or
// reassigned. The getters below use it at once and return copies.
const RemoteConfigVariable* FirebaseDataFetcher::Find(const std::string& name) const {
    for (const RemoteConfigVariable& v : remoteConfigVariables)
        if (v.variableName == name) return &v;
    return nullptr;
}

// An unknown name gives 0, the same as a variable holding 0. The declared type is not checked
// either: asking for the int of a TEXT variable returns whatever its int field holds.
int FirebaseDataFetcher::getIntRemoteConfigValue(const std::string& target) const {
    const RemoteConfigVariable* v = Find(target);
    return v ? v->fetchVariableInt : 0;
}
std::string FirebaseDataFetcher::getStringRemoteConfigValue(const std::string& target) const {
    const RemoteConfigVariable* v = Find(target);
    return v ? v->fetchVariableString : std::string();
}
bool FirebaseDataFetcher::getBoolRemoteConfigValue(const std::string& target) const {
    const RemoteConfigVariable* v = Find(target);
    return v && v->fetchVariableBoal;
}
std::string FirebaseDataFetcher::getJasonRemoteConfigValue(const std::string& target) const {
    const RemoteConfigVariable* v = Find(target);
    return v ? v->fetchVariableJson : std::string();
}

// Refills the records only: isSynced, isAppOpenAdOnBecomeActive and the switches in Constants stay
// as they are, even for a JASON variable.
void FirebaseDataFetcher::updateDataFromPref() {
    for (RemoteConfigVariable& v : remoteConfigVariables) {
        switch (v.fetchVariableType) {
            case FetchVariableType::INT:
                v.fetchVariableInt = engine::PlayerPrefs::GetInt(v.variableName, v.fetchVariableInt);
                break;
            case FetchVariableType::TEXT:
                v.fetchVariableString = engine::PlayerPrefs::GetString(v.variableName, v.fetchVariableString);
                break;
            case FetchVariableType::BOOL:
                // Only exactly 1 counts as true; the current value is turned into 1 or 0 first so
                // that a missing preference leaves it unchanged.
                v.fetchVariableBoal = engine::PlayerPrefs::GetInt(v.variableName, v.fetchVariableBoal ? 1 : 0) == 1;
                break;
            case FetchVariableType::JASON:
                v.fetchVariableJson = engine::PlayerPrefs::GetString(v.variableName, v.fetchVariableJson);
                break;
        }
    }
}

void FirebaseDataFetcher::sendAnalytics(const std::string& eventName) {
    analytics::SendCustom("REMOTE_CONFIG", {{"FETCHING_STATS_REMOTE_CONFIG", eventName}});
}
