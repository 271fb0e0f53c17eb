// The advert analytics: one event per advert shown, the paid impressions in both formats,
// the remote records matched by containment, and the start-up of the services in order.
#include <gtest/gtest.h>

#include <climits>
#include <fstream>
#include <ostream>

#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/device/DeviceInfo.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/analytics/VelqAnalysisManager.h"
#include "game/analytics/VelqSessionTimeManager.h"
#include "game/config/DeviceSettingsManager.h"
#include "game/config/FirebaseDataFetcher.h"
#include "game/core/AdConstants.h"
#include "game/core/Constants.h"
#include "game/core/PrefKeys.h"
#include "scenes/AdUnits.h"
#include "scenes/AdsSettingsTemplate.h"
#include "scenes/AdvertRoot.h"
#include "scenes/RemoteConfigStartUp.h"
#include "services/config/LocalRemoteConfig.h"
#include "tests/support/AdWorld.h"
#include "tests/support/AnalyticsLog.h"
#include "tests/support/TestWorld.h"

namespace {

using Json = nlohmann::ordered_json;
using AdType = AdController::AdType;
using Banner = AdController::BannerAdTypes;
using Type = VelqAnalysisManager::AnalyticsType;
using Record = VelqAnalysisManager::FirebaseRemoteData;

// Checks what the advert analytics sends and how remote values reach it. The fixture sets up a
// world, an event log and the component under test, with the consent question already answered so
// that paid reports are not held back. Tests set the service type, call the component and read the
// log. The record tests feed it values from a local configuration service and watch which records
// and hooks react, and the start-up tests build the whole advert root and run frames until the
// adverts start. AdController and AdConstants keep static state, so it is reset around the tests.
struct Fixture {
    Fixture() {
        AdConstants::Reset();
        AdController::ResetStatics();
        t.prefs.SetInt(PrefKeys::PrivacyConsentAnswer, 1);  // the player has answered the consent dialog
        velq = &t.Object("AdvertRoot").AddComponent<VelqAnalysisManager>();
    }
    // Runs before the members are destroyed, so the static state is reset while the world still
    // exists.
    ~Fixture() { AdController::ResetStatics(); }
    // (service name params) of every event sent.
    std::vector<std::string> Sent() const {
        std::vector<std::string> out;
        // Flattens an event to one line, such as "analytics ad_rewarded {}", so a whole sequence
        // can be compared with a list of strings.
        for (const auto& e : log.Events()) out.push_back(e.service + " " + e.name + " " + e.params.dump());
        return out;
    }

    // Declared first because the constructor body and the component both depend on it; the world
    // owns the object that velq points to.
    testing_support::TestWorld t;
    testing_support::AnalyticsLog log;
    VelqAnalysisManager* velq = nullptr;
};

struct Shown {
    // Becomes the suffix of the generated test name, so it must be unique and made of letters and
    // digits.
    const char* name;
    Type type;
    std::function<void(VelqAnalysisManager&)> show;
    // Expected lines in the format of Sent(). Empty means silence, and VERSION marks where the app
    // version goes.
    std::vector<std::string> sent;
};
// GoogleTest finds this by its name and the argument's type, and prints the row's name in place of
// its raw bytes.
void PrintTo(const Shown& x, std::ostream* os) { *os << x.name; }

class AdvertEvents : public ::testing::TestWithParam<Shown> {};

TEST_P(AdvertEvents, NameTheAdvertForTheChosenService) {
    Fixture f;
    // Set before the call, since the type decides the shape of the event as well as its
    // destination.
    f.velq->analyticsType = GetParam().type;
    GetParam().show(*f.velq);
    // Copied because the parameter is const and the marker has to be replaced in it. The 7 below
    // is the length of "VERSION"; lines without the marker stay as they are.
    std::vector<std::string> expected = GetParam().sent;
    for (std::string& e : expected)
        if (auto at = e.find("VERSION"); at != std::string::npos) e.replace(at, 7, AnalyticsManager::AppVersion());
    // Comparing the complete lists also catches an extra event, not just a missing one.
    EXPECT_EQ(f.Sent(), expected);
}

// In the Firebase form the advert kind is the event name and there are no parameters. In the
// custom form the event is Ads_Analysis, with the version as key and the kind as value. NO_AD is
// reported as ad_no_reward, and the NATIVE banner as ad_native. NONE and FACEBOOK are valid types
// that send nothing.
INSTANTIATE_TEST_SUITE_P(
    Kinds, AdvertEvents,
    ::testing::Values(
        Shown{"RewardedToAnalytics",
              Type::FIREBASE,
              [](auto& v) { v.AdAnalysis(AdType::REWARDED); },
              {"analytics ad_rewarded {}"}},
        Shown{"RewardedToCustomEvents",
              Type::CUSTOM_EVENTS,
              [](auto& v) { v.AdAnalysis(AdType::REWARDED); },
              {R"(custom Ads_Analysis {"VERSION":"ad_rewarded"})"}},
        Shown{"Static", Type::FIREBASE, [](auto& v) { v.AdAnalysis(AdType::STATIC); }, {"analytics ad_static {}"}},
        Shown{"NoReward", Type::FIREBASE, [](auto& v) { v.AdAnalysis(AdType::NO_AD); }, {"analytics ad_no_reward {}"}},
        Shown{"AppOpen", Type::FIREBASE, [](auto& v) { v.AdAnalysis(AdType::OPEN_AD); }, {"analytics ad_app_open {}"}},
        Shown{"RewardedInterstitial",
              Type::FIREBASE,
              [](auto& v) { v.AdAnalysis(AdType::REWARDED_INTERSTITIAL); },
              {"analytics ad_rewarded_interstitial {}"}},
        Shown{"Banner", Type::FIREBASE, [](auto& v) { v.AdAnalysis(Banner::BANNER); }, {"analytics ad_banner {}"}},
        Shown{"AdaptiveBanner",
              Type::FIREBASE,
              [](auto& v) { v.AdAnalysis(Banner::ADAPTIVE); },
              {"analytics ad_adaptive_banner {}"}},
        Shown{"MediumRectangle",
              Type::CUSTOM_EVENTS,
              [](auto& v) { v.AdAnalysis(Banner::NATIVE); },
              {R"(custom Ads_Analysis {"VERSION":"ad_native"})"}},
        Shown{"NoneSendsNothing", Type::NONE, [](auto& v) { v.AdAnalysis(AdType::INTERSTITIAL); }, {}},
        Shown{"FacebookSendsNothing", Type::FACEBOOK, [](auto& v) { v.AdAnalysis(AdType::INTERSTITIAL); }, {}},
        Shown{"SwitchedOff",
              Type::FIREBASE,
              [](auto& v) {
                  // The switch wins over the type: Firebase is chosen and consent is answered, yet
                  // neither the advert event nor the paid report may leave.
                  v.sendAnalytics = false;
                  v.AdAnalysis(AdType::INTERSTITIAL);
                  v.PaidAdAnalytics("Interstitial", {});
              },
              {}}),
    [](const auto& info) { return std::string(info.param.name); });

services::AdRevenueInfo Revenue() {
    services::AdRevenueInfo info;
    info.network = "House";
    // The many decimals are deliberate: rounding, a float conversion or a change of unit would
    // show up in the comparison.
    info.revenue = 0.0123456789;
    info.precision = "exact";
    info.adUnitId = "rewarded";
    info.adFormat = "REWARDED";
    return info;
}

// What counts is that an answer is stored, not which one: with no key nothing is sent, and with a
// 0 the report goes out.
TEST(PaidImpressions, WaitForTheConsentAnswer) {
    Fixture f;
    // Removes the answer that the fixture's constructor stored.
    f.t.prefs.Clear();  // a save with no consent answer
    services::Ads::Use(&f.t.world.Service<services::HouseAds>());
    f.velq->analyticsType = Type::FIREBASE;
    f.velq->PaidAdAnalytics("Rewarded", Revenue());
    EXPECT_TRUE(f.log.Events().empty()) << "nothing leaves before the player has answered";
    f.t.prefs.SetInt(PrefKeys::PrivacyConsentAnswer, 0);
    f.velq->PaidAdAnalytics("Rewarded", Revenue());
    // One event after two calls, so the report made before the answer was dropped and not kept to
    // be sent later.
    EXPECT_EQ(f.log.Events().size(), 1u);
    // The world owns the advert service and is destroyed with the fixture, so the global pointer
    // has to be cleared first.
    services::Ads::Use(nullptr);
}

// The same revenue goes out twice with different names and fields. The Firebase form sends "USD"
// as currency, while the custom form puts the country there, here IN from the hi_IN locale.
TEST(PaidImpressions, SendTheRevenueUnchangedInBothFormats) {
    Fixture f;
    // Set before the advert service is created and asked, so the country does not depend on the
    // machine. The last argument replaces any value already there.
    setenv("LC_ALL", "hi_IN.UTF-8", 1);
    services::Ads::Use(&f.t.world.Service<services::HouseAds>());
    f.velq->analyticsType = Type::FIREBASE;
    f.velq->PaidAdAnalytics("Rewarded", Revenue());
    f.velq->analyticsType = Type::CUSTOM_EVENTS;
    f.velq->PaidAdAnalytics("Rewarded", Revenue());
    const auto events = f.log.Events();
    // Stops here unless both reports arrived, since the lines below read both entries by index.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].name, "paid_ad_impressions_new");
    EXPECT_EQ(events[0].params.dump(),
              R"({"ad_platform":"AppLovin","ad_source":"House","ad_unit_name":"rewarded","ad_format":"REWARDED",)"
              R"("value":0.0123456789,"currency":"USD"})");
    EXPECT_EQ(events[1].service, "custom");
    EXPECT_EQ(events[1].name, "paid_ad_impressions");
    // Multiplying by a million would give 12345.6789; the key says micros, but the value is the
    // plain revenue.
    EXPECT_EQ(events[1].params["valueMicros"].get<double>(), 0.0123456789) << "not turned into micros";
    EXPECT_EQ(events[1].params["precision"], "exact");
    EXPECT_EQ(events[1].params["network"], "House");
    EXPECT_EQ(events[1].params["currency"], "IN") << "the country, as the advert service knows it";
    services::Ads::Use(nullptr);
}

// Follows a real request through the advert world instead of calling the component. The log is
// created first, so it is already listening when the world is built and started.
TEST(PaidImpressions, AHouseAdvertOnScreenIsReportedWithItsPaidImpression) {
    testing_support::AnalyticsLog log;
    testing_support::AdWorld w;
    Constants::SetPrefs(PrefKeys::PrivacyConsentAnswer, 1);
    auto& velq = w.root->AddComponent<VelqAnalysisManager>();
    // Set before the world starts; the tests that call Awake by hand keep the same order.
    velq.isInstanced = true;
    w.Start();
    w.Request(AdConstants::States::OnRewarded);
    w.Frames(2);
    std::vector<std::string> names;
    for (const auto& e : log.Events()) names.push_back(e.name);
    // The order is fixed: the advert event first, then its paid impression in the Firebase form.
    // The type is not set in this test, so the started component has to arrive at it by itself.
    ASSERT_EQ(names, (std::vector<std::string>{"ad_rewarded", "paid_ad_impressions_new"}));
    EXPECT_EQ(log.Events()[1].params["ad_unit_name"], "rewarded") << "the unit by its kind, never its id";
}

// The milestone counter and the sending are separate: with the switch off the index still moves
// on, so turning it back on would not replay a milestone already passed.
TEST(SessionMilestones, AreSilencedByTheAdvertAnalyticsSwitch) {
    Fixture f;
    f.velq->isInstanced = true;
    f.velq->Awake();
    auto& session = f.t.Object("Session").AddComponent<VelqSessionTimeManager>();
    session.sessionTimeMethod = VelqSessionTimeManager::SessionTimeMethods::EveryFrame;
    f.t.Frames(2);
    EXPECT_TRUE(f.velq->sendAnalytics) << "a started analytics service turns the switch on";
    // Has to come after the two frames, because the start of the analytics service sets the switch
    // to true and would undo an earlier change.
    f.velq->sendAnalytics = false;
    f.t.Seconds(121, 0.1f);
    EXPECT_EQ(session.currentThresholdIndex, 1) << "the milestone is passed";
    EXPECT_TRUE(f.log.Events().empty()) << "but not sent";
}

// Remote records are updated by every key their name contains.
struct Matching : Fixture {
    // Installs a local configuration service owned by the world. The device settings component
    // goes on the same object as the analytics component.
    Matching() {
        service = &t.world.Service<services::LocalRemoteConfig>();
        services::RemoteConfig::Use(service);
        devices = &velq->gameObject().AddComponent<DeviceSettingsManager>();
    }
    // Runs before the base destructor and the end of the world, so the global pointer never refers
    // to a destroyed service.
    ~Matching() { services::RemoteConfig::Use(nullptr); }
    // The record is shared between the list and the caller, so a test sees later changes through
    // the returned pointer. The listener notes the name of each record raised, which lets tests
    // check the order too.
    std::shared_ptr<Record> Add(std::string name, Record::DataType type) {
        auto r = std::make_shared<Record>();
        r->name = std::move(name);
        r->type = type;
        r->onFetched = std::make_shared<VelqAnalysisManager::RemoteEvent>();
        r->onFetched->AddListener([this](Record& rec) { raised.push_back(rec.name); });
        velq->remote_Data.push_back(r);
        return r;
    }
    void Values(services::RemoteValues values) { service->SetDefaults(std::move(values), nullptr); }

    services::LocalRemoteConfig* service = nullptr;
    DeviceSettingsManager* devices = nullptr;
    // Names in the order their listeners were called. The listeners capture this object, so it
    // must stay where it was built.
    std::vector<std::string> raised;
};

// A record takes a value when its name contains the key, so "Count" reaches Ads_Count and
// "Device_Settings" reaches Copy_of_Device_Settings. Unrelated contains neither and keeps its
// empty text.
TEST(RemoteRecords, AreMatchedByContainmentAndPassedOn) {
    Matching m;
    // Done before the set-up call, which then fills the list with its own two records.
    scenes::RegisterAdsSettingsTemplate();
    m.velq->SetupPluginRemoteData();
    ASSERT_EQ(m.velq->remote_Data.size(), 2u);
    auto copy = m.Add("Copy_of_Device_Settings", Record::DataType::JSON);
    auto count = m.Add("Ads_Count", Record::DataType::NUMBER);
    auto other = m.Add("Unrelated", Record::DataType::STRING);
    services::RemoteValues passedOn;
    AdController::onFirebaseRemoteConfigSuccess.Add([&](const services::RemoteValues& v) { passedOn = v; });
    auto& controller = m.velq->gameObject().AddComponent<AdController>();
    // Marks the controller before Awake is called by hand; the other tests with a controller
    // follow the same order.
    controller.isInstanced = true;
    controller.Awake();
    // The values test three edges: a key that matches more than one record, a number far beyond
    // the range of int, which is held at INT_MAX, and an empty key, which a plain substring search
    // would find in every name.
    m.Values({{"Device_Settings", R"({"platform":"Android"})"}, {"Count", "1e20"}, {"", "everything"}});
    m.velq->OnRemoteDataFetched();
    EXPECT_EQ(m.velq->remote_adsSettings->DefaultValue_Json, R"({"platform":"Android"})");
    EXPECT_EQ(m.devices->deviceSettingsJson, R"({"platform":"Android"})") << "kept for the device settings";
    EXPECT_EQ(copy->DefaultValue_Json, R"({"platform":"Android"})") << "a name containing the key matches too";
    EXPECT_EQ(count->DefaultValue_Number, INT_MAX);
    EXPECT_EQ(other->DefaultValue_String, "") << "an empty key matches nothing";
    EXPECT_NE(m.velq->remote_LowEndDevices->DefaultValue_Json, "everything");
    // Ads_Count comes first although its record was added later and its value listed later, so the
    // order follows the sorted keys, "Count" before "Device_Settings".
    EXPECT_EQ(m.raised, (std::vector<std::string>{"Ads_Count", "Copy_of_Device_Settings"}));
    // The set is passed on whole, including the empty key that matched no record.
    EXPECT_EQ(passedOn.size(), 3u);
}

// One unreadable value is enough to keep the entire set from the hook. The record stays at false,
// its value before the fetch.
TEST(RemoteRecords, AYesNoThatIsNeitherStopsThemBeingPassedOn) {
    Matching m;
    auto flag = m.Add("Flag", Record::DataType::BOOLEAN);
    int passed = 0;
    AdController::onFirebaseRemoteConfigSuccess.Add([&](const services::RemoteValues&) { ++passed; });
    auto& controller = m.velq->gameObject().AddComponent<AdController>();
    controller.isInstanced = true;
    controller.Awake();
    // Created after the set-up, so the count of two covers just the fetch.
    engine::log::LogCapture log;
    m.Values({{"Flag", "sometimes"}});
    m.velq->OnRemoteDataFetched();
    EXPECT_FALSE(flag->DefaultValue_Boolean);
    EXPECT_EQ(passed, 0);
    EXPECT_EQ(log.Count(engine::log::Level::Error), 2) << "the message, then the defaults-stay line";
}

// A fetched value set goes from the service to the game's fetcher first, so the advert
// controller's hook, raised next, already sees the values applied.
TEST(RemoteRecords, TheFetcherHasTheValuesBeforeTheAdvertControllersHook) {
    Matching m;
    // Sits on its own object and is handed to nobody, so the analytics component has to find it in
    // the world.
    auto& fetcher = m.t.Object("FirebaseDataFetcher").AddComponent<FirebaseDataFetcher>();
    RemoteConfigVariable count;
    count.variableName = "Level_Count";
    count.fetchVariableType = FetchVariableType::INT;
    fetcher.remoteConfigVariables = {count};
    std::vector<int> seen;
    // Reads the fetcher at the moment the hook is raised. If the hook came first, the recorded
    // number would not be 7; a single entry also shows that it was raised once.
    AdController::onFirebaseRemoteConfigSuccess.Add(
        [&](const services::RemoteValues&) { seen.push_back(fetcher.getIntRemoteConfigValue("Level_Count")); });
    auto& controller = m.velq->gameObject().AddComponent<AdController>();
    controller.isInstanced = true;
    controller.Awake();
    m.Values({{"Level_Count", "7"}});
    m.velq->OnRemoteDataFetched();
    EXPECT_EQ(seen, std::vector<int>{7});
    EXPECT_EQ(Constants::GetPref("Level_Count"), 7) << "kept for the next launch";
}

// The whole advert root of the start-up scene, its services local.
class ServiceStartUp : public ::testing::Test {
protected:
    // Static state is reset first, then the services are installed, so the root built later by a
    // test finds them ready. Nothing here builds the root, because the document has to be in place
    // before that.
    void SetUp() override {
        engine::Trace::OpenMemory();
        AdConstants::Reset();
        AdController::ResetStatics();
        Constants::isOverAdJson = false;
        t.prefs.SetInt(PrefKeys::PrivacyConsentAnswer, 1);
        // Fixed device facts keep the result independent of the machine running the test. The
        // 16000 of memory lies below the 999999 threshold in the document, so the low-memory
        // settings apply.
        engine::DeviceFacts facts;
        facts.operatingSystem = "Debian GNU/Linux 12";
        facts.systemMemorySize = 16000;
        engine::DeviceInfo::Override(facts);
        house = &t.world.Service<services::HouseAds>();
        const scenes::AdUnitIds& ids = scenes::AdvertIds();
        house->Configure(services::AdsSettings::Defaults(ids.sdkKey, ids.staticId, ids.interstitialId, ids.rewardedId,
                                                         ids.rewardedInterstitialId),
                         {{"A", "B"}});
        services::Ads::Use(house);
        config = &t.world.Service<services::LocalRemoteConfig>();
        services::RemoteConfig::Use(config);
        // The process id keeps test processes running side by side from writing to the same file.
        path = ::testing::TempDir() + "start-up-" + std::to_string(::getpid()) + ".json";
    }
    // Runs while the world is still alive, so the global pointers are cleared before their
    // services go. Removing the file is harmless when a test wrote none, as the result is ignored.
    void TearDown() override {
        services::Ads::Use(nullptr);
        services::RemoteConfig::Use(nullptr);
        AdController::ResetStatics();
        engine::DeviceInfo::Reset();
        AdConstants::Reset();
        Constants::isOverAdJson = false;
        engine::Trace::Close();
        std::remove(path.c_str());
    }
    void Document(const std::string& text) {
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before the service is pointed at it.
        std::ofstream(path) << text;
        config->SetSource(path);
    }
    // The world owns the controller, so the reference is good for the length of the test.
    AdController& Build() { return *scenes::BuildAdvertRoot(t.world).GetComponent<AdController>(); }

    testing_support::TestWorld t;
    testing_support::AnalyticsLog log;
    services::HouseAds* house = nullptr;
    services::LocalRemoteConfig* config = nullptr;
    std::string path;
};

// Left open by one brace on purpose: tests add "}" for a plain document, or a "fetch" entry and
// then the brace to choose how the fetch ends.
const char* kLimitEverything =
    R"({"values":{"Device_Settings":{"androidSettings":[{"os":"Any","deviceHardware":{"threshold_SystemMemory":999999,
        "onLowMemorySettings":{"limitAds":true}}}],"limitadsettings":{"AdDelay":60,"RewardedAd":true}},
        "Game_Settings":{"Is_OverAd":true,"StepToSkip":3}})";

// Starting the adverts is not enough: the fetched limits must be in force by then. The delay
// becomes 60, and interstitials are off because the limit settings name rewarded adverts alone.
TEST_F(ServiceStartUp, RemoteDeviceSettingsArriveBeforeTheAdvertsStart) {
    Document(std::string(kLimitEverything) + "}");
    AdController& controller = Build();
    t.Frames(4);
    EXPECT_TRUE(controller.isSdkInitialized);
    EXPECT_TRUE(AdConstants::limitAds) << "the fetched settings were applied";
    EXPECT_EQ(AdConstants::adDelay, 60);
    EXPECT_FALSE(AdConstants::showInterstitialAd);
    EXPECT_TRUE(Constants::isOverAdJson) << "the game switches reached Constants";
    EXPECT_EQ(Constants::stepToSkipTutorialButton, 3);
    // The object is stored as text with its keys in the order of the document.
    EXPECT_EQ(Constants::GetPrefString("Game_Settings"), R"({"Is_OverAd":true,"StepToSkip":3})")
        << "kept for the next launch";
    // The service is checked first because the next line dereferences it.
    ASSERT_TRUE(services::CrashReports::service());
    EXPECT_TRUE(services::CrashReports::service()->crashCollectionEnabled());
}

struct Path {
    const char* name;
    std::string document;  // empty: none
    // Compared after four frames, before the long wait.
    bool startsAtOnce;     // else only after the wait
    // Decides both later checks: true expects limited adverts and a delay of 60, false expects no
    // limit and a delay of 1.
    bool remoteApplied;
};
void PrintTo(const Path& x, std::ostream* os) { *os << x.name; }

class ServiceStartUpPaths : public ServiceStartUp, public ::testing::WithParamInterface<Path> {};

// Looks twice, after four frames and after the longest permitted wait. By the second look the
// adverts must have started in every case, and settings count only if the fetch completed with
// readable ones.
TEST_P(ServiceStartUpPaths, AdvertsAlwaysStart) {
    const Path& c = GetParam();
    if (!c.document.empty()) Document(c.document);
    AdController& controller = Build();
    t.Frames(4);
    EXPECT_EQ(controller.isSdkInitialized, c.startsAtOnce);
    t.Seconds(scenes::kRemoteConfigWait);
    EXPECT_TRUE(controller.isSdkInitialized) << "a fetch that never answers holds the adverts back only so long";
    EXPECT_EQ(AdConstants::limitAds, c.remoteApplied);
    EXPECT_EQ(AdConstants::adDelay, c.remoteApplied ? 60 : 1);
}

// A failed or throttled fetch is an answer, so the adverts start at once, without the values that
// the document carries. Pending and cancelled fetches give no answer, so those two rows rely on
// the wait. In the last row the fetch succeeds but its settings cannot be used.
INSTANTIATE_TEST_SUITE_P(
    Fetches, ServiceStartUpPaths,
    ::testing::Values(Path{"Completed", std::string(kLimitEverything) + "}", true, true},
                      Path{"NoDocument", "", true, false},
                      Path{"Failed", std::string(kLimitEverything) + R"(,"fetch":"failed"})", true, false},
                      Path{"Throttled", std::string(kLimitEverything) + R"(,"fetch":"throttled"})", true, false},
                      Path{"Pending", std::string(kLimitEverything) + R"(,"fetch":"pending"})", false, false},
                      Path{"Cancelled", std::string(kLimitEverything) + R"(,"fetch":"cancelled"})", false, false},
                      Path{"MalformedDeviceSettings", R"({"values":{"Device_Settings":"{\"platform\":\"Windows\"}"}})",
                           true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ServiceStartUp, MalformedDeviceSettingsLogOneLineAndTheAdvertsStillStart) {
    // The settings are given as a quoted string holding JSON, so the outer document is valid and
    // the error appears when the inner text is read.
    Document(R"({"values":{"Device_Settings":"{\"androidSettings\":[{\"os\":\"Android_99\"}]}"}})");
    engine::log::LogCapture capture;
    AdController& controller = Build();
    t.Frames(4);
    EXPECT_TRUE(controller.isSdkInitialized);
    EXPECT_EQ(capture.Count(engine::log::Level::Error), 1);
    // The message gives the path to the bad entry, index included, and the rejected value.
    // Matching the prefix leaves the rest of the line free to change.
    EXPECT_TRUE(capture.ContainsPrefix("Device advert settings not read (androidSettings[0].os \"Android_99\""));
}

TEST_F(ServiceStartUp, WithNoRemoteConfigurationServiceTheAdvertsStartAtOnce) {
    // Takes away the service installed by SetUp, before the root is built. With no fetch to wait
    // for, three frames must be enough and kRemoteConfigWait must not come into play.
    services::RemoteConfig::Use(nullptr);
    AdController& controller = Build();
    t.Frames(3);
    EXPECT_TRUE(controller.isSdkInitialized);
}

}  // namespace
