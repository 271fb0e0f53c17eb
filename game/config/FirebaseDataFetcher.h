#pragma once
// Local: despite its name it reads the local remote-configuration stand-in (services/config); no vendor SDK.
// Makes the remote values usable by the game: each tracked value is copied into its
// variable record and mirrored in the stored preferences under its own key (so the next
// launch knows it before any fetch), and the game-switch record is written into Constants
// and the commentary settings. Normally it subscribes to the remote-configuration service
// (services::RemoteConfig) and takes the value set of the advert root's fetch as it is
// published; with hasPluginRemoteConfig off the fetcher asks the service itself.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiEvent.h"
#include "game/config/JSONExample.h"
#include "game/config/RemoteConfigVariable.h"
#include "game/core/Signal.h"
#include "services/config/RemoteConfigService.h"

class FirebaseDataFetcher : public engine::Component {
public:
    // Scene settings.
    bool isAppOpenAdOnBecomeActive = true;  // app-open gate; every fetched yes/no variable overwrites it
    bool hasPluginRemoteConfig = true;
    float initialWaitForWait = 10;                            // read by nothing
    std::vector<RemoteConfigVariable> remoteConfigVariables;  // in priority order

    services::RemoteValues fetchValue;  // the last value set received
    engine::UiEvent<> onDataFetchedComplete;
    engine::UiEvent<> onDataFetchedFailed;
    JSONExample jE;  // the last game-switch record read

    // The last fetcher created.
    static inline engine::Ref<FirebaseDataFetcher> Instance;
    // Raised once a game-switch record has been written, for the settings screen (connected
    // in game/GameWiring.cpp).
    static inline Signal<> gameSwitchesApplied;

    FirebaseDataFetcher();
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void FirebaseRemoteConfigSuccess(const services::RemoteValues& values);
    // Applies a value set (see the class comment); always ends with onDataFetchedComplete.
    void FetchKeysFromFirebase(const services::RemoteValues& values);
    // The fetcher's own fetch path (only with hasPluginRemoteConfig off).
    void InitializeFirebase();
    void FetchFireBase();

    int getIntRemoteConfigValue(const std::string& target) const;
    std::string getStringRemoteConfigValue(const std::string& target) const;
    bool getBoolRemoteConfigValue(const std::string& target) const;
    std::string getJasonRemoteConfigValue(const std::string& target) const;
    // Reloads every variable from its stored preference, the current value as default.
    void updateDataFromPref();
    // The custom event "REMOTE_CONFIG" with "FETCHING_STATS_REMOTE_CONFIG": eventName.
    void sendAnalytics(const std::string& eventName);

private:
    const RemoteConfigVariable* Find(const std::string& name) const;
    void Apply(RemoteConfigVariable& variable, const std::string& key, const std::string& value);
    void ApplyGameSwitches(const JSONExample& record);
    void OnOwnFetch(services::FetchOutcome outcome);

    services::RemoteConfig::Token subscription_ = 0;
};
