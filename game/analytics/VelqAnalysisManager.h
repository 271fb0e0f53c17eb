#pragma once
// Local: AnalyticsType::FIREBASE means the local analytics stand-in (services/analytics); no vendor SDK.
// The advert side of the analytics, on the advert root: it starts the analytics service
// and the crash reports, reports every advert shown or banner loaded and every paid
// impression (to the analytics service or the custom-event service, by a setting), and
// fetches the remote values: the records it tracks are updated by containment of their
// names, then the whole value set is published on the remote-configuration service (for
// the game's fetcher, FirebaseDataFetcher) and raised on remoteValuesFetched (the advert
// controller passes it on to its hook onFirebaseRemoteConfigSuccess).
// Its two own records carry the device advert settings and the low-end device list.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiEvent.h"
#include "game/core/AdKinds.h"
#include "game/core/Signal.h"
#include "services/ads/AdService.h"
#include "services/config/RemoteConfigService.h"

class VelqAnalysisManager : public engine::Component {
public:
    enum class AnalyticsType : int { CUSTOM_EVENTS = 0, FIREBASE = 1, FACEBOOK = 2, NONE = 3 };

    struct FirebaseRemoteData;
    // Listeners receive the record once it has been updated.
    using RemoteEvent = engine::UiEvent<FirebaseRemoteData&>;

    struct FirebaseRemoteData {
        enum class DataType : int { NUMBER = 0, STRING = 1, BOOLEAN = 2, JSON = 3 };
        std::string name;  // the remote keys it follows: any key this name contains
        DataType type = DataType::NUMBER;
        int DefaultValue_Number = 0;
        std::string DefaultValue_String;
        bool DefaultValue_Boolean = false;
        std::string DefaultValue_Json;
        std::shared_ptr<RemoteEvent> onFetched;  // none: nobody is told
    };
    using Record = std::shared_ptr<FirebaseRemoteData>;

    static inline engine::Ref<VelqAnalysisManager> Instance;
    // Raised with the value set of each successful fetch, after the game's fetcher has it.
    static inline Signal<const services::RemoteValues&> remoteValuesFetched;

    // Scene settings.
    AnalyticsType analyticsType = AnalyticsType::FIREBASE;
    bool isInstanced = false;
    std::vector<Record> remote_Data;  // set up in the scene, then the two records below are appended

    Record remote_adsSettings;                    // "Device_Settings"
    Record remote_LowEndDevices;                  // "LowEndDevices"
    engine::UiEvent<> OnFirebaseInitialized;      // the analytics service has started, or failed to
    engine::UiEvent<> OnRemoteConfigInitialized;  // a fetch succeeded or failed
    bool sendAnalytics = true;                    // every event of this class and the session milestones

    VelqAnalysisManager();
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void firebaseAnalysis();
    void SetupPluginRemoteData();
    void FetchFireBase();
    void OnRemoteDataFetched();

    void AdAnalysis(ad_kinds::BannerAdTypes type);
    void AdAnalysis(ad_kinds::AdType type);
    void AdAnalysis(const std::string& adType);
    // `adString` is the revenue label ("Rewarded", "Banner"...); it is not sent.
    void PaidAdAnalytics(const std::string& adString, const services::AdRevenueInfo& info);

    void OnFetchAdsSettings(FirebaseRemoteData& data);
    void OnFetchLowEndDevicesSettings(FirebaseRemoteData& data);

    // "tROAS" + name.
    static void setAdValue(const std::string& str, const std::string& val);
    static std::string getAdValue(const std::string& str);

    // Whether this run's advert analytics may send now (the switch and the privacy answer).
    bool MaySend() const;

private:
    void OnFetched(services::FetchOutcome outcome);
    static void UpdateRecord(FirebaseRemoteData& record, const std::string& value);
};
