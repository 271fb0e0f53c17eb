// The analytics facade: every operation's event, the once-only guards, failures that
// never reach the game, and the play-time counter.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/save/PlayerPrefs.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/core/Constants.h"
#include "game/core/PrefKeys.h"
#include "tests/support/AnalyticsLog.h"
#include "tests/support/TestWorld.h"

namespace {

using Json = nlohmann::ordered_json;
using LevelStates = AnalyticsManager::LevelStates;
using levelState = AnalyticsManager::levelState;
using rewardedstate = AnalyticsManager::rewardedstate;

// Runs the analytics facade inside a test world with a log that records the events it sends, then
// compares them with what each call should produce. Tables list the calls; a loop gives each row a
// fresh fixture, so a guard stored by one row cannot silence the next. Guards and play time are
// kept in the player preferences, so those tests also seed or read the stored keys. The failure
// tests build their world by hand, because they need services that throw, or none, in place of the
// log. The facade is one per process, so two fixtures must not be alive together.
struct Fixture {
    testing_support::TestWorld t;
    testing_support::AnalyticsLog log;
    // Members are initialised in the order they are declared, so the world and the log are in
    // place before the facade is fetched. Moving this line up would fetch it without them.
    AnalyticsManager& analytics = *AnalyticsManager::Instance();
};

// One operation of the catalogue: what it sends (nothing: empty name).
struct Row {
    // Label for the trace of a failing row; it plays no part in the call itself.
    const char* call;
    // Takes the facade as an argument instead of capturing it, so the table can be built before
    // the row's fixture exists.
    std::function<void(AnalyticsManager&)> send;
    // Either "analytics" or "custom", the two channels the log tells apart.
    const char* service;
    const char* event;
    // Compared with the dumped text, so key order and value types count: "4" and 4 are different
    // results. A null pointer skips the comparison.
    const char* params;  // JSON, in order
};

// The version ends up inside parameter keys, so expectations are built from the running value
// instead of a literal that each release would break.
const std::string& V() { return AnalyticsManager::AppVersion(); }

std::vector<Row> Catalogue() {
    const std::string v = V();
    // The names are matched to the letter, including the space that ends "High_Score ". Number
    // handling differs by operation: ItemUnlocked sends 4 as the text "4", while otherads sends 2
    // as a number. characterDeath(7, 2) turns its first argument into the key, giving {"7":"2"}.
    // For OTHER_MODES the number picks the word: 0 gives "Started" and 4 gives "Ended".
    // rewarded_watch reports the state alone, so the 3 and 9 passed with it appear nowhere in the
    // result.
    return {
        {"Sixathon", [](auto& a) { a.Sixathon_Event_FirebaseAnalytics("Started"); }, "analytics", "Sixathon",
         R"({"state":"Started"})"},
        {"BYB", [](auto& a) { a.BYB_Event_FirebaseAnalytics("DoubleCash_Clicked"); }, "analytics", "BYB",
         R"({"state":"DoubleCash_Clicked"})"},
        {"ItemUnlocked", [](auto& a) { a.ItemUnlocked("Bat", 4); }, "analytics", "Game_Items", R"({"Bat":"4"})"},
        {"TotalScoreBeatYourBest", [](auto& a) { a.TotalScoreBeatYourBest(120); }, "analytics",
         "High_Score_BeatYourBest", R"({"High_Score ":"120"})"},
        {"DealPacks", [](auto& a) { a.DealPacks("Pack1_Open"); }, "analytics", "DealPacks",
         R"({"DealPackState":"Pack1_Open"})"},
        {"MatchPlayed started", [](auto& a) { a.MatchPlayed("SingleWicket", LevelStates::startedMatch); }, "analytics",
         "Matches_Info", R"({"startedMatch":"SingleWicket"})"},
        {"MatchPlayed ended", [](auto& a) { a.MatchPlayed("BeatYourBest", LevelStates::endMatch); }, "analytics",
         "Matches_Info", R"({"endMatch":"BeatYourBest"})"},
        {"MatchPlayed other state", [](auto& a) { a.MatchPlayed("SingleWicket", LevelStates::started); }, "", "", ""},
        {"ButtonClicked", [](auto& a) { a.ButtonClicked("BYBButton_MainMenu"); }, "analytics", "Button_Clicked",
         R"({"Click_State":"BYBButton_MainMenu"})"},
        {"Inapp click", [](auto& a) { a.InappButtonClicked("Pack2", LevelStates::clickState); }, "analytics",
         "Store_Inapps", R"({"Click_State":"Pack2"})"},
        {"Inapp success", [](auto& a) { a.InappButtonClicked("Pack2", LevelStates::sucessState); }, "analytics",
         "Store_Inapps", R"({"Success_State":"Pack2"})"},
        {"Inapp other state", [](auto& a) { a.InappButtonClicked("Pack2", LevelStates::ended); }, "", "", ""},
        {"TutorialAnalysis", [](auto& a) { a.TutorialAnalysis("TutorialStarted"); }, "analytics", "Tutorial_Playing",
         R"({"Tutorial_State":"TutorialStarted"})"},
        {"GameplayWithNet", [](auto& a) { a.GameplayWithNet("Online"); }, "analytics", "GameInternet_Status",
         R"({"Internet_State":"Online"})"},
        {"LevelsAnalytics other state", [](auto& a) { a.LevelsAnalytics(3, LevelStates::endMatch); }, "", "", ""},
        {"MoreGamesQuit", [](auto& a) { a.MoreGamesQuit(); }, "custom", "AdOnGameEnd", R"({"Status":"Quited"})"},
        {"MoreGamesCancel", [](auto& a) { a.MoreGamesCancel(); }, "custom", "AdOnGameEnd", R"({"Status":"Cancel"})"},
        {"MoreGamesMore", [](auto& a) { a.MoreGamesMore(); }, "custom", "AdOnGameEnd", R"({"Status":"MoreGamesList"})"},
        {"ConsentYes", [](auto& a) { a.PrivacyPolicyConsentYes(); }, "custom", "PrivacyPolicy",
         R"({"Consent":"Agree"})"},
        {"ConsentNo", [](auto& a) { a.PrivacyPolicyConsentNo(); }, "custom", "PrivacyPolicy", R"({"Consent":"no"})"},
        {"PolicyReading", [](auto& a) { a.PrivacyPolicyDocumentReading(); }, "custom", "PrivacyPolicy",
         R"({"Consent":"Policy"})"},
        {"HouseAdsNameEvent", [](auto& a) { a.HouseAdsNameEvent("Racer"); }, "custom", "HouseAds",
         R"({"GameName":"Racer"})"},
        {"HouseAds click", [](auto& a) { a.HouseAds_SpecificGameEvent_Click("Racer", "Tapped"); }, "custom",
         "InHouseAd", R"({"Racer":"Tapped"})"},
        {"otherads", [](auto& a) { a.otherads(2); }, "custom", "OtherAds", R"({"Adtype":2})"},
        {"adsServed", [](auto& a) { a.adsServed("Banner"); }, "custom", "Ads-Analysis",
         nullptr},  // the key carries the version: checked below
        {"GameStartStatus", [](auto& a) { a.GameStartStatus(); }, "custom", "GameStart", R"({"State":"Started"})"},
        {"InternetConnection", [](auto& a) { a.InternetConnection(true); }, "custom", "isInternet",
         R"({"connected":true})"},
        {"characterUnlock", [](auto& a) { a.characterUnlock(5); }, "custom", "characterUnlock", R"({"Status":5})"},
        {"characterDeath", [](auto& a) { a.characterDeath(7, 2); }, "custom", "characterDeathRatio", R"({"7":"2"})"},
        {"miniEvents", [](auto& a) { a.miniEvents("Bounce", "Bought"); }, "custom", "Bounce", R"({"status":"Bought"})"},
        {"rewarded_watch", [](auto& a) { a.rewarded_watch(rewardedstate::DOUBLE_COINS, 3, 9); }, "custom",
         "rewarded_watch", R"({"state":7})"},
        {"LevelStatus other modes started", [](auto& a) { a.LevelStatus(levelState::OTHER_MODES, 0); }, "custom",
         "Levels", R"({"OTHER_MODES":"Started"})"},
        {"LevelStatus other modes ended", [](auto& a) { a.LevelStatus(levelState::OTHER_MODES, 4); }, "custom",
         "Levels", R"({"OTHER_MODES":"Ended"})"},
        {"LevelStatus ball unlocked", [](auto& a) { a.LevelStatus(levelState::BALL_UNLOCKED_NUMBER, 4); }, "", "", ""},
        {"rateus", [](auto& a) { a.rateus(); }, "custom", "RATEUS", "{}"},
        {"moregames", [](auto& a) { a.moregames(); }, "custom", "moregames", "{}"},
        {"InHouseLoadStatus", [](auto& a) { a.InHouseLoadStatus("Menu"); }, "custom", "InHouseLoadStatus",
         R"({"state":"Menu"})"},
        {"languageSelect", [](auto& a) { a.languageSelect("Hindi"); }, "custom", "Language", R"({"name":"Hindi"})"},
        {"AutoFire", [](auto& a) { a.AutoFire("Shot", false); }, "custom", "AutoFire", R"({"Shot":false})"},
        {"MatchesWon", [](auto& a) { a.MatchesWon(); }, "custom", "MatchesWon", R"({"WinCount":"win"})"},
        {"MatchesLoss", [](auto& a) { a.MatchesLoss(); }, "custom", "MatchesLoss", R"({"LossCount":"loss"})"},
        {"crossPromotion", [](auto& a) { a.crossPromotionAnalysis("Shown"); }, "custom", "CrossPromotion",
         R"({"Status":"Shown"})"},
    };
}

// The events are read straight after the call, with no frame run in between, so an operation that
// put off its send would fail here.
TEST(AnalyticsCatalogue, EachOperationSendsItsEventWithItsExactNames) {
    for (const Row& row : Catalogue()) {
        SCOPED_TRACE(row.call);
        Fixture f;
        row.send(f.analytics);
        const auto events = f.log.Events();
        // Looks at the first character, so an empty name marks a row that must send nothing. The
        // pointer itself has to be non-null, unlike params.
        if (!*row.event) {
            EXPECT_TRUE(events.empty());
            EXPECT_TRUE(engine::PlayerPrefs::Store().Entries().empty());  // and stores nothing
            continue;
        }
        // An assertion and not an expectation, because the lines below index the first event. When
        // it fails the test returns, so the rows after it are not run.
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].service, row.service);
        EXPECT_EQ(events[0].name, row.event);
        // A null here belongs to adsServed, whose key depends on the version.
        if (row.params) EXPECT_EQ(events[0].params.dump(), row.params);
    }
}

// Two calls give three events: one from adsServed and two from AdsLoadStatus, the second of which
// is GameStart. The order in the log is part of the check.
TEST(AnalyticsCatalogue, TheVersionRidesInTheKeysOfTheLoadAndServedEvents) {
    Fixture f;
    f.analytics.adsServed("Banner");
    f.analytics.AdsLoadStatus("Splash");
    const auto events = f.log.Events();
    ASSERT_EQ(events.size(), 3u);
    // The version sits in the key and the advert kind in the value. For a version 1.2 the key
    // would read "Version | v_1.2 |", spaces and bars included.
    EXPECT_EQ(events[0].params, Json({{"Version | v_" + V() + " |", "Banner"}}));
    EXPECT_EQ(events[1].name, "AdsLoadStatus");
    EXPECT_EQ(events[1].params, Json({{"state_" + V(), "Splash"}}));
    EXPECT_EQ(events[2].name, "GameStart");  // the load status also reports the start
}

// A twin has to send at once despite its name: no time passes between the call and the reading of
// the log, so a real delay would leave the list empty.
TEST(AnalyticsCatalogue, EveryTwinSendsWhatItsPlainOperationSends) {
    // Each pair holds the plain operation first and its twin second, called with the same
    // arguments. The names do not always match: the twin of TotalScoreBeatYourBest is
    // BallFill_MenuClaimedWithDelay.
    const std::vector<std::pair<std::function<void(AnalyticsManager&)>, std::function<void(AnalyticsManager&)>>> twins =
        {
            {[](auto& a) { a.Sixathon_Event_FirebaseAnalytics("Ended"); },
             [](auto& a) { a.Sixathon_Event_FirebaseAnalyticsWithDelay("Ended"); }},
            {[](auto& a) { a.BYB_Event_FirebaseAnalytics("X"); },
             [](auto& a) { a.BYB_Event_FirebaseAnalyticsWithDelay("X"); }},
            {[](auto& a) { a.ItemUnlocked("Kit", 2); }, [](auto& a) { a.ItemUnlockedWithDelay("Kit", 2); }},
            {[](auto& a) { a.TotalScoreBeatYourBest(9); }, [](auto& a) { a.BallFill_MenuClaimedWithDelay(9); }},
            {[](auto& a) { a.DealPacks("P"); }, [](auto& a) { a.DealPacksWithDelay("P"); }},
            {[](auto& a) { a.MatchPlayed("M", LevelStates::endMatch); },
             [](auto& a) { a.MatchPlayedWithDelay("M", LevelStates::endMatch); }},
            {[](auto& a) { a.ButtonClicked("B"); }, [](auto& a) { a.ButtonClickedWithDelay("B"); }},
            {[](auto& a) { a.InappButtonClicked("P", LevelStates::clickState); },
             [](auto& a) { a.InappButtonClickedWithDelay("P", LevelStates::clickState); }},
            {[](auto& a) { a.TutorialAnalysis("T"); }, [](auto& a) { a.TutorialAnalysisWithDelay("T"); }},
            {[](auto& a) { a.GameplayWithNet("N"); }, [](auto& a) { a.GameplayWithNetWithDelay("N"); }},
        };
    // One fixture at a time: the facade is one per process.
    auto sent = [](const std::function<void(AnalyticsManager&)>& send) {
        // The fixture dies when the lambda returns, before the next call builds another. The
        // lambda's deduced return type is a value, so the list of events outlives the log it came
        // from.
        Fixture f;
        send(f.analytics);
        return f.log.Events();
    };
    for (size_t i = 0; i < twins.size(); ++i) {
        SCOPED_TRACE(i);
        // Plain and twin run in separate worlds, so each list must hold exactly one event and
        // nothing stored by the first can affect the second.
        const auto plain = sent(twins[i].first);
        const auto twin = sent(twins[i].second);
        ASSERT_EQ(plain.size(), 1u);
        ASSERT_EQ(twin.size(), 1u);
        // Name and parameters are compared between the two runs, not with literals; the catalogue
        // test above pins the literal names.
        EXPECT_EQ(plain[0].name, twin[0].name);
        EXPECT_EQ(plain[0].params, twin[0].params);
    }
}

// --- once-only guards ---

struct Guarded {
    const char* call;
    // Called three times in a row by the test, so it must be repeatable with the same arguments.
    std::function<void(AnalyticsManager&)> send;
    // Name of the integer preference that must read 1 afterwards. For the first-time flow it is
    // the state text itself.
    const char* key;     // the stored guard
    const char* params;  // of the one event sent
};

// Each row makes the same call three times and expects one event plus a stored 1. The guard
// therefore has to be written by the first call and read by the second.
TEST(AnalyticsGuards, EachGuardedEventGoesOutOnceAndStoresItsKey) {
    // The two level operations keep their guards under different names: LevelsAnalytics(3,
    // started) stores StageStart3, while LevelStatus(LEVEL_STARTED, 4) stores Stage_Start4 with an
    // underscore. The high-level states use the same prefixes as the ordinary ones. Parameter
    // types differ as well, the first operation sending "3" as text and the second 4 as a number.
    const std::vector<Guarded> rows = {
        {"first-time flow", [](auto& a) { a.FTF_Event_FirebaseAnalytics("Tutoiral_Step3"); }, "Tutoiral_Step3",
         R"({"state":"Tutoiral_Step3"})"},
        {"first-time flow twin", [](auto& a) { a.FTF_Event_FirebaseAnalyticsWithDelay("BYB_Started"); }, "BYB_Started",
         R"({"state":"BYB_Started"})"},
        {"level started", [](auto& a) { a.LevelsAnalytics(3, LevelStates::started); }, "StageStart3",
         R"({"started":"3"})"},
        {"level ended", [](auto& a) { a.LevelsAnalytics(12, LevelStates::ended); }, "StageEnd12", R"({"ended":"12"})"},
        {"status started", [](auto& a) { a.LevelStatus(levelState::LEVEL_STARTED, 4); }, "Stage_Start4",
         R"({"LEVEL_STARTED":4})"},
        {"status high started", [](auto& a) { a.LevelStatus(levelState::HIGH_LEVEL_STARTED, 5); }, "Stage_Start5",
         R"({"HIGH_LEVEL_STARTED":5})"},
        {"status ended", [](auto& a) { a.LevelStatus(levelState::LEVEL_ENDED, 4); }, "Stage_End4",
         R"({"LEVEL_ENDED":4})"},
        {"status high ended", [](auto& a) { a.LevelStatus(levelState::HIGH_LEVEL_ENDED, 6); }, "Stage_End6",
         R"({"HIGH_LEVEL_ENDED":6})"},
    };
    for (const Guarded& row : rows) {
        SCOPED_TRACE(row.call);
        Fixture f;
        for (int i = 0; i < 3; ++i) row.send(f.analytics);  // e.g. three shot grades in one tutorial
        const auto events = f.log.Events();
        // Stops before the first event is indexed if the guard let through more than one event, or
        // held back the first.
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].params.dump(), row.params);
        EXPECT_EQ(Constants::GetPref(row.key), 1);
    }
}

// Four calls, three events: the repeated start of level 3 is held back, but its end and the start
// of level 4 pass because the guard covers both the state and the level number.
TEST(AnalyticsGuards, ALevelsStartAndEndAreGuardedApart) {
    Fixture f;
    f.analytics.LevelsAnalytics(3, LevelStates::started);
    f.analytics.LevelsAnalytics(3, LevelStates::started);
    f.analytics.LevelsAnalytics(3, LevelStates::ended);
    f.analytics.LevelsAnalytics(4, LevelStates::started);
    EXPECT_EQ(f.log.Count("Levels"), 3);
}

// The guards are written straight to the preferences, as a previous run would leave them, and the
// facade has sent nothing yet. The test passes only if the guard is looked up in the store and not
// remembered in the object.
TEST(AnalyticsGuards, AStoredGuardFromAnEarlierSessionHoldsTheEventBack) {
    Fixture f;
    Constants::SetPrefs("Game_Started", 1);
    Constants::SetPrefs(PrefKeys::StageEnd(2), 1);
    f.analytics.FTF_Event_FirebaseAnalytics("Game_Started");
    f.analytics.LevelsAnalytics(2, LevelStates::ended);
    EXPECT_TRUE(f.log.Events().empty());
}

// These operations write the same kind of key as the first-time flow but do not consult it, so two
// calls give two events. A stored 1 here means the state was reached, not that its event is spent.
TEST(AnalyticsGuards, TheSixathonAndBeatYourBestStatesAreStoredButNeverHoldAnEventBack) {
    Fixture f;
    f.analytics.Sixathon_Event_FirebaseAnalytics("Power_Rewarded");
    f.analytics.Sixathon_Event_FirebaseAnalytics("Power_Rewarded");
    f.analytics.BYB_Event_FirebaseAnalytics("DoubleCash_Rewarded");
    f.analytics.BYB_Event_FirebaseAnalytics("DoubleCash_Rewarded");
    EXPECT_EQ(f.log.Count("Sixathon"), 2);
    EXPECT_EQ(f.log.Count("BYB"), 2);
    EXPECT_EQ(Constants::GetPref("Power_Rewarded"), 1);
    EXPECT_EQ(Constants::GetPref("DoubleCash_Rewarded"), 1);
}

// The guard is the stored version text, not a flag. The first call sends and stores it, the second
// finds it equal and stays silent, and a different stored text lets the event out again, making
// two.
TEST(AnalyticsGuards, TheVersionIsReportedOncePerVersion) {
    Fixture f;
    f.analytics.currentVersion();
    f.analytics.currentVersion();
    EXPECT_EQ(f.log.Count("GameVersion"), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetString(PrefKeys::Version), V());
    engine::PlayerPrefs::SetString(PrefKeys::Version, "0.0.1");  // an update was installed
    f.analytics.currentVersion();
    EXPECT_EQ(f.log.Count("GameVersion"), 2);
}

// --- a service that fails ---

class FailingServices final : public services::AnalyticsService, public services::CustomEventService {
public:
    // The callback is dropped, so this service never reports whether it is ready. The failure
    // tests do not wait for that answer.
    void Initialize(std::function<void(bool)>) override {}
    void LogEvent(std::string_view, const std::vector<services::EventParameter>&) override {
        // Counted before the throw, so the number shows attempts and not successes.
        ++analyticsCalls;
        throw services::ServiceError("no connection");
    }
    // Throws a plain runtime_error where the method above throws a ServiceError, so the facade
    // cannot get by with catching one service-specific type on both channels.
    void SendEvent(std::string_view, const services::EventDictionary&) override {
        ++customCalls;
        throw std::runtime_error("custom service down");
    }
    int analyticsCalls = 0;
    int customCalls = 0;
};

// Covers the price of storing the guard first: the event is lost when the send fails, but a broken
// service is not called again for the same step.
TEST(AnalyticsFailures, AFailedFirstTimeEventIsLoggedOnceAndNeverTriedAgain) {
    testing_support::TestWorld t;
    FailingServices failing;
    // One object fills both roles, analytics first and custom events second. It is a local
    // variable, so it has to be withdrawn before the test ends.
    services::Analytics::Use(&failing, &failing);
    engine::log::LogCapture capture;
    AnalyticsManager& analytics = *AnalyticsManager::Instance();

    EXPECT_NO_THROW(analytics.FTF_Event_FirebaseAnalytics("Tutoiral_Step1"));
    EXPECT_EQ(Constants::GetPref("Tutoiral_Step1"), 1);  // stored before the send
    // Held back by the stored guard, which is why the attempt count below stays at 1.
    EXPECT_NO_THROW(analytics.FTF_Event_FirebaseAnalytics("Tutoiral_Step1"));
    EXPECT_EQ(failing.analyticsCalls, 1);
    // The line names the event, "User_Behavior", and not the step passed in, followed by the text
    // of the exception.
    EXPECT_TRUE(capture.Contains("Analytics event \"User_Behavior\" was not sent: no connection"));

    // This operation has no guard, so it does reach the failing service. The error count still
    // stays at 1 although the event is a different one.
    EXPECT_NO_THROW(analytics.ButtonClicked("StoreButton_MainMenu"));  // the same failure again
    EXPECT_EQ(capture.Count(engine::log::Level::Error), 1);
    // The checks above are expectations, which do not leave the function, so this line is reached
    // even when one of them fails and no pointer to the local service remains.
    services::Analytics::Use(nullptr, nullptr);
}

// Uses one unguarded and one guarded operation, the guarded one for the first time, so both reach
// the custom service and the attempt count is 2.
TEST(AnalyticsFailures, ACustomEventFailureIsLoggedAndThePlayGoesOn) {
    testing_support::TestWorld t;
    FailingServices failing;
    services::Analytics::Use(&failing, &failing);
    engine::log::LogCapture capture;
    AnalyticsManager& analytics = *AnalyticsManager::Instance();
    EXPECT_NO_THROW(analytics.MatchesWon());
    EXPECT_NO_THROW(analytics.LevelStatus(levelState::LEVEL_STARTED, 1));
    EXPECT_EQ(failing.customCalls, 2);
    EXPECT_TRUE(capture.Contains("Custom event \"MatchesWon\" was not sent: custom service down"));
    services::Analytics::Use(nullptr, nullptr);
}

// No log and no service are installed here, unlike in the fixture. The first click and the loss
// each give one error line, one per channel, and the second click adds none, so three calls make
// two lines.
TEST(AnalyticsFailures, NoServiceAtAllIsSaidOnceAndNothingBreaks) {
    testing_support::TestWorld t;
    engine::log::LogCapture capture;
    AnalyticsManager& analytics = *AnalyticsManager::Instance();
    analytics.ButtonClicked("A");
    analytics.MatchesLoss();
    analytics.ButtonClicked("B");
    EXPECT_EQ(capture.Count(engine::log::Level::Error), 2);  // one line per service
}

// --- start-up and play time ---

TEST(AnalyticsManagerRoot, OneFacadeLivesAcrossScenesAndTheServiceSaysReadyAfterItsCreation) {
    Fixture f;
    // Checked before any frame has run: creating the facade is not enough to make the service
    // ready, and the answer arrives during the first frame.
    EXPECT_FALSE(AnalyticsManager::serviceReady());
    f.t.Frames(1);
    EXPECT_TRUE(AnalyticsManager::serviceReady());
    engine::GameObject& copy = f.t.Object("Another");
    // A second facade on another object, as a reloaded scene could bring. After one frame the
    // first must still be the instance and the only one found in the world.
    copy.AddComponent<AnalyticsManager>();
    f.t.Frames(1);
    EXPECT_EQ(AnalyticsManager::Instance(), &f.analytics);
    EXPECT_EQ(f.t.world.FindObjectsOfType<AnalyticsManager>().size(), 1u);
}

// The stored total grows 40, 140, 240, 340, the last step on quitting. If each count added the
// whole time since the launch instead, it would add 100, 200 and 300 and end at 640.
TEST(AnalyticsPlayTime, EachCountAddsOnlyTheTimeSinceThePreviousOne) {
    Fixture f;
    Constants::SetPrefs(PrefKeys::TimeSpend, 40);  // from earlier sessions
    f.t.Seconds(100);
    f.t.world.ApplicationPause(true);  // going to the background counts nothing
    f.t.world.ApplicationPause(false);
    f.t.Seconds(100);
    f.t.world.ApplicationPause(false);
    f.t.Seconds(100);
    f.t.world.ApplicationQuit();
    EXPECT_EQ(Constants::GetPref(PrefKeys::TimeSpend), 40 + 300);
    EXPECT_TRUE(f.log.Events().empty());  // no event is sent
}

TEST(AnalyticsPlayTime, CountsWholeSecondsOfRealTimeWhateverTheTimeScale) {
    Fixture f;
    engine::Time::SetTimeScale(0);  // a paused match still counts as play
    f.t.Seconds(10.5);
    // Called directly, with no pause or quit, to look at the rounding alone: 10.5 seconds are
    // stored as 10.
    f.analytics.userTimeSpent();
    EXPECT_EQ(Constants::GetPref(PrefKeys::TimeSpend), 10);
    f.t.Seconds(0.75);  // 11.25 s in all: the half second left over is counted now
    f.analytics.userTimeSpent();
    // Rounding down each interval by itself would lose the second one, since 0.75 becomes 0 and
    // the total would stay at 10.
    EXPECT_EQ(Constants::GetPref(PrefKeys::TimeSpend), 11);
}

}  // namespace
