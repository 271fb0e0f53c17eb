// The remote values reach their variable records, the stored preferences, the game's
// switches in Constants and the commentary settings.
#include <gtest/gtest.h>

#include <cctype>
#include <climits>
#include <fstream>
#include <ostream>

#include "engine/core/Log.h"
#include "engine/save/PlayerPrefs.h"
#include "game/ads/AdController.h"
#include "game/config/FirebaseDataFetcher.h"
#include "game/config/RemoteValue.h"
#include "game/core/Constants.h"
#include "game/core/PrefKeys.h"
#include "game/core/ScreenIds.h"
#include "game/ui/MenuManager.h"
#include "game/ui/ScreenManager.h"
#include "scenes/MenuRoot.h"
#include "services/config/LocalRemoteConfig.h"
#include "tests/support/AnalyticsLog.h"
#include "tests/support/TestWorld.h"

namespace {

using services::RemoteValues;

// The record starts unsynced with its value fields at their defaults. The type decides which value
// field a fetched text is converted into.
RemoteConfigVariable Variable(std::string name, FetchVariableType type) {
    RemoteConfigVariable v;
    v.variableName = std::move(name);
    v.fetchVariableType = type;
    return v;
}

// These switches are static, so a value fetched in one test would otherwise be seen by the next. A
// switch added to the game record and checked here needs its reset in this list too.
void ResetSwitches() {
    Constants::isSkipTutorialJson = Constants::isBoundaryAdJson = Constants::isOverAdJson = false;
    Constants::isStaticAd = Constants::isCheerLeader = Constants::isChangeModePopup = false;
    Constants::stepToSkipTutorialButton = Constants::stepToBoundaryAd = 0;
}

// Gives each test a fetcher with one record of each type. Tests drive it by passing a value set
// directly, by publishing through the service or by letting it fetch, and then look at the
// records, the stored preferences and the static switches.
class Fetcher : public ::testing::Test {
protected:
    Fetcher() {
        ResetSwitches();
        AdController::ResetStatics();
        fetcher = &t.Object("FirebaseDataFetcher").AddComponent<FirebaseDataFetcher>();
        // The order matters to the tests: Level_Count is reached as index 1 in some of them.
        fetcher->remoteConfigVariables = {
            Variable("Game_Settings", FetchVariableType::JASON), Variable("Level_Count", FetchVariableType::INT),
            Variable("Promo_Text", FetchVariableType::TEXT), Variable("AppOpen", FetchVariableType::BOOL)};
        // Counts finished value sets, not values, so a set of five still adds one.
        fetcher->onDataFetchedComplete.AddListener([this] { ++completed; });
    }
    ~Fetcher() override {
        ResetSwitches();
        AdController::ResetStatics();
    }
    // Returns the first record of that name, so a later duplicate has to be reached by position.
    // An unknown name throws, which fails the test at once instead of returning a reference to
    // nothing.
    const RemoteConfigVariable& Var(const std::string& name) const {
        for (const auto& v : fetcher->remoteConfigVariables)
            if (v.variableName == name) return v;
        throw std::out_of_range(name);
    }

    testing_support::TestWorld t;
    FirebaseDataFetcher* fetcher = nullptr;
    int completed = 0;
};

TEST_F(Fetcher, EachValueReachesItsRecordTheStoredCopyAndTheSwitches) {
    // Four keys have a record and Someone_Elses has none. The set thus checks both the conversion
    // by type and the handling of a foreign key.
    fetcher->FetchKeysFromFirebase(
        {{"Game_Settings",
          R"({"StepToSkip":2,"BoundaryCount":4,"Is_SkipTutorial":true,"Is_BoundaryAd":true,"Is_OverAd":true,
              "Is_StaticAd":true,"Is_CheerLeader":true,"Is_ChangeModePopup":true,"Is_Commentary":true,"Is_English":true})"},
         {"Level_Count", "3.9"},
         {"Promo_Text", "Play the five-overs match"},
         {"AppOpen", "false"},
         {"Someone_Elses", "7"}});
    EXPECT_TRUE(Constants::isSkipTutorialJson);
    EXPECT_TRUE(Constants::isBoundaryAdJson);
    EXPECT_TRUE(Constants::isOverAdJson);
    EXPECT_TRUE(Constants::isStaticAd);
    EXPECT_TRUE(Constants::isCheerLeader);
    EXPECT_TRUE(Constants::isChangeModePopup);
    EXPECT_EQ(Constants::stepToSkipTutorialButton, 2);
    EXPECT_EQ(Constants::stepToBoundaryAd, 4);
    // Commentary on is stored as 1, and the language index is 0 for English and 1 for Hindi.
    EXPECT_EQ(Constants::GetPref(PrefKeys::CommentaryManager), 1);
    EXPECT_EQ(Constants::GetPref(PrefKeys::LanguageIndex), 0);

    EXPECT_EQ(Var("Level_Count").fetchVariableInt, 3) << "a remote 3.9 is a 3";
    // The preference holds the converted number, not the text that arrived.
    EXPECT_EQ(Constants::GetPref("Level_Count"), 3);
    EXPECT_EQ(Constants::GetPrefString("Promo_Text"), "Play the five-overs match");
    EXPECT_FALSE(Var("AppOpen").fetchVariableBoal);
    EXPECT_FALSE(fetcher->isAppOpenAdOnBecomeActive) << "a fetched no turns the app-open gate off";
    // The key itself is checked because reading 0 would not by itself show that a "no" had been
    // stored.
    EXPECT_TRUE(engine::PlayerPrefs::HasKey("AppOpen"));
    EXPECT_EQ(Constants::GetPref("AppOpen"), 0);
    // The first 15 characters of the record are enough to show that the JSON text itself is stored
    // and not something rebuilt from the switches.
    EXPECT_EQ(Constants::GetPrefString("Game_Settings").substr(0, 15), R"({"StepToSkip":2)");
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("Someone_Elses")) << "a key nobody tracks is left alone";
    for (const auto& v : fetcher->remoteConfigVariables) EXPECT_TRUE(v.isSynced) << v.variableName;
    // fetchValue keeps all five pairs, the untracked one included, although only tracked keys are
    // stored as preferences.
    EXPECT_EQ(fetcher->fetchValue.size(), 5u);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(fetcher->getIntRemoteConfigValue("Level_Count"), 3);
    EXPECT_EQ(fetcher->getStringRemoteConfigValue("Promo_Text"), "Play the five-overs match");
    // An unknown key reads as 0 and does not throw.
    EXPECT_EQ(fetcher->getIntRemoteConfigValue("Nope"), 0);
}

TEST_F(Fetcher, OnlyTheFirstVariableOfANameGetsTheValue) {
    // Makes a second Level_Count at the end of the list, after the one at index 1. The search
    // stops at the first match, so 8 lands in index 1 and the duplicate stays at 0 and unsynced.
    fetcher->remoteConfigVariables.push_back(Variable("Level_Count", FetchVariableType::INT));
    fetcher->FetchKeysFromFirebase({{"Level_Count", "8"}});
    EXPECT_EQ(fetcher->remoteConfigVariables[1].fetchVariableInt, 8);
    EXPECT_EQ(fetcher->remoteConfigVariables.back().fetchVariableInt, 0);
    EXPECT_FALSE(fetcher->remoteConfigVariables.back().isSynced);
}

// The three remote switches, the language index stored beforehand, and the two preferences
// expected afterwards. An index of -1 means no language is chosen.
struct Language {
    bool commentary, english, hindi;
    int languageBefore;
    int commentaryAfter, languageAfter;
};
void PrintTo(const Language& x, std::ostream* os) {
    *os << (x.commentary ? "on" : "off") << (x.english ? " English" : "") << (x.hindi ? " Hindi" : "");
}

class CommentarySwitches : public Fetcher, public ::testing::WithParamInterface<Language> {};

TEST_P(CommentarySwitches, SetTheStoredCommentaryAndLanguage) {
    const Language& c = GetParam();
    // Has to be stored before the fetch, because with commentary on and neither language named the
    // result depends on the earlier index: 1 stays 1, while -1 becomes 0.
    Constants::SetPrefs(PrefKeys::LanguageIndex, c.languageBefore);
    auto yes = [](bool b) { return b ? "true" : "false"; };
    fetcher->FetchKeysFromFirebase(
        {{"Game_Settings", std::string("{\"Is_Commentary\":") + yes(c.commentary) +
                               ",\"Is_English\":" + yes(c.english) + ",\"Is_Hindi\":" + yes(c.hindi) + "}"}});
    EXPECT_EQ(Constants::GetPref(PrefKeys::CommentaryManager), c.commentaryAfter);
    EXPECT_EQ(Constants::GetPref(PrefKeys::LanguageIndex), c.languageAfter);
}

INSTANTIATE_TEST_SUITE_P(Rules, CommentarySwitches,
                         ::testing::Values(Language{true, true, true, 0, 1, 1},     // Hindi wins
                                           Language{true, true, false, 1, 1, 0},    // English
                                           Language{true, false, true, 0, 1, 1},    // Hindi
                                           Language{true, false, false, 1, 1, 1},   // neither: as it was
                                           Language{true, false, false, -1, 1, 0},  // on after off: English
                                           Language{false, true, true, 0, 0, -1},   // off: no language
                                           Language{false, false, false, 1, 0, -1}),
                         [](const auto& info) {
                             const Language& c = info.param;
                             // Adding 1 keeps a minus sign out of the name: -1 gives After0. The
                             // earlier index must be part of the name, because two rows have the
                             // same switches and differ only in it.
                             return std::string(c.commentary ? "On" : "Off") + (c.english ? "English" : "") +
                                    (c.hindi ? "Hindi" : "") + "After" + std::to_string(c.languageBefore + 1);
                         });

// An expected value of 42 marks a text that must be refused, since 42 is what the record holds
// before the fetch.
struct NumberCase {
    const char* text;
    int expected;
};
void PrintTo(const NumberCase& x, std::ostream* os) { *os << '"' << x.text << '"'; }

class RemoteNumbers : public Fetcher, public ::testing::WithParamInterface<NumberCase> {};

TEST_P(RemoteNumbers, AreReadWithChecksAndNeverOverflow) {
    // Seeding a value that no valid row produces separates "refused, old value kept" from "read as
    // 0", which is the right result for 1e-400.
    fetcher->remoteConfigVariables[1].fetchVariableInt = 42;  // the value before the fetch
    fetcher->FetchKeysFromFirebase({{"Level_Count", GetParam().text}});
    EXPECT_EQ(Var("Level_Count").fetchVariableInt, GetParam().expected) << GetParam().text;
    // The preference is written even when the text is refused. For "abc" the stored number is the
    // old 42.
    EXPECT_EQ(Constants::GetPref("Level_Count"), GetParam().expected);
    EXPECT_EQ(completed, 1);
}

// Fractions are cut toward zero, so -3.9 gives -3, and spaces around the number are ignored.
// Values outside int saturate: 2147483648 is one more than INT_MAX and stays at INT_MAX. Infinity
// saturates too, but NaN has no nearest int and is refused. The whole text must be a decimal
// number, so 12abc and 0x10 are refused, although strtod would accept a part of the first and all
// of the second.
INSTANTIATE_TEST_SUITE_P(Texts, RemoteNumbers,
                         ::testing::Values(NumberCase{"3.9", 3}, NumberCase{"-3.9", -3}, NumberCase{" 7 ", 7},
                                           NumberCase{"+5", 5}, NumberCase{"NaN", 42}, NumberCase{"nan", 42},
                                           NumberCase{"inf", INT_MAX}, NumberCase{"-Infinity", INT_MIN},
                                           NumberCase{"1e20", INT_MAX}, NumberCase{"-1e20", INT_MIN},
                                           NumberCase{"2147483648", INT_MAX}, NumberCase{"-2147483649", INT_MIN},
                                           NumberCase{"1e400", INT_MAX}, NumberCase{"-1e400", INT_MIN},
                                           NumberCase{"1e-400", 0},
                                           NumberCase{"99999999999999999999999999999", INT_MAX}, NumberCase{"abc", 42},
                                           NumberCase{"12abc", 42}, NumberCase{"", 42}, NumberCase{"0x10", 42}),
                         [](const auto& info) {
                             // The index keeps names unique and non-empty after the signs and dots
                             // of the texts have all turned into underscores.
                             std::string name = std::to_string(info.index) + "_";
                             // The cast is needed because isalnum has undefined behaviour for a
                             // negative char.
                             for (char c : std::string(info.param.text))
                                 name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });

TEST(RemoteValue, YesAndNoTexts) {
    for (const char* yes : {"true", "TRUE", "1", "yes", "on", "t", "Y"}) EXPECT_EQ(remote::ParseBool(yes), true) << yes;
    for (const char* no : {"false", "0", "no", "off", "", "F"}) EXPECT_EQ(remote::ParseBool(no), false) << no;
    // An empty optional is a third answer, apart from yes and no. "truth" shows that the whole
    // word is compared, not just its first letter.
    for (const char* neither : {"2", "maybe", "truth"}) EXPECT_EQ(remote::ParseBool(neither), std::nullopt);
}

// reads says whether the text is usable as a record at all. The last two fields are the switch
// values expected afterwards, which stay at their reset values when it is not.
struct SwitchJson {
    const char* name;
    std::string text;
    bool reads;
    int stepToSkip;
    bool overAd;
};
void PrintTo(const SwitchJson& x, std::ostream* os) { *os << x.name; }

class HostileGameSwitches : public Fetcher, public ::testing::WithParamInterface<SwitchJson> {};

TEST_P(HostileGameSwitches, AreCaughtAndLeaveWhatWasAppliedBefore) {
    const SwitchJson& c = GetParam();
    // No row turns the cheerleader switch on, so a record that is read switches it off, even when
    // the key is missing, and an unreadable one leaves it on. This is how the test tells "applied
    // with defaults" from "not applied".
    Constants::isCheerLeader = true;  // a switch the record would turn off
    engine::log::LogCapture log;
    // "AppOpen" comes before "Game_Settings" in the service's order, "Level_Count" after it.
    fetcher->FetchKeysFromFirebase({{"AppOpen", "true"}, {"Game_Settings", c.text}, {"Level_Count", "9"}});
    EXPECT_EQ(completed, 1) << "the value set always ends with its event";
    EXPECT_TRUE(Var("AppOpen").isSynced) << "values before the record stay applied";
    EXPECT_EQ(Constants::GetPref("AppOpen"), 1);
    EXPECT_EQ(Constants::isCheerLeader, !c.reads);
    EXPECT_EQ(Constants::stepToSkipTutorialButton, c.stepToSkip);
    EXPECT_EQ(Constants::isOverAdJson, c.overAd);
    EXPECT_EQ(Var("Level_Count").isSynced, c.reads) << "an unreadable record ends the loop";
    // Only a refused record must log, and exactly once. For readable rows the log is not checked.
    if (!c.reads) {
        EXPECT_EQ(log.Count(engine::log::Level::Error), 1);
    }
}

// A bad record and a bad field are treated differently. Text that is not an object, is nested too
// deeply or holds a number beyond a double is refused whole. Inside a readable object, a field of
// the wrong type falls back to 0 or off, so "3" in quotes is not converted and a 1 is not a yes.
// 18446744073709551615 is the largest unsigned 64-bit value and must saturate, not wrap to -1.
INSTANTIATE_TEST_SUITE_P(
    Records, HostileGameSwitches,
    ::testing::Values(
        SwitchJson{"Empty", "", false, 0, false}, SwitchJson{"NotJson", "{\"Is_OverAd\":tru", false, 0, false},
        SwitchJson{"NaNText", R"({"StepToSkip":NaN})", false, 0, false}, SwitchJson{"Array", "[true]", false, 0, false},
        SwitchJson{"Number", "12", false, 0, false},
        SwitchJson{"DeepNesting", "{\"a\":" + std::string(3000, '[') + std::string(3000, ']') + "}", false, 0, false},
        SwitchJson{"NumberBeyondADouble", R"({"StepToSkip":1e400})", false, 0, false},
        SwitchJson{"EmptyObject", "{}", true, 0, false},
        SwitchJson{"HugeNumber", R"({"StepToSkip":1e20,"Is_OverAd":true})", true, INT_MAX, true},
        SwitchJson{"HugeNegative", R"({"StepToSkip":-99999999999999999999})", true, INT_MIN, false},
        SwitchJson{"HugeUnsigned", R"({"StepToSkip":18446744073709551615})", true, INT_MAX, false},
        SwitchJson{"Fraction", R"({"StepToSkip":2.7})", true, 2, false},
        SwitchJson{"WrongTypes", R"({"StepToSkip":"3","Is_OverAd":1,"Is_CheerLeader":null})", true, 0, false},
        SwitchJson{"NestedWrongTypes", R"({"StepToSkip":{"x":[1]},"Is_OverAd":[true]})", true, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Fetcher, AYesNoValueThatIsNeitherEndsTheLoop) {
    // "perhaps" is neither yes nor no, so the loop stops at AppOpen: its gate keeps the initial
    // true, Level_Count is not reached, and the completion event is still sent once.
    fetcher->FetchKeysFromFirebase({{"AppOpen", "perhaps"}, {"Level_Count", "9"}});
    EXPECT_FALSE(Var("AppOpen").isSynced);
    EXPECT_FALSE(Var("Level_Count").isSynced);
    EXPECT_TRUE(fetcher->isAppOpenAdOnBecomeActive);
    EXPECT_EQ(completed, 1);
}

TEST_F(Fetcher, AnOverLongTextIsCut) {
    // 5000 bytes is over the limit, and the stored size must equal the limit exactly, so the text
    // is shortened and not dropped.
    fetcher->FetchKeysFromFirebase({{"Promo_Text", std::string(5000, 'x')}});
    EXPECT_EQ(Constants::GetPrefString("Promo_Text").size(), remote::kMaxTextBytes);
}

TEST_F(Fetcher, TakesTheServicesPublishedValuesOnlyWhileEnabled) {
    // Publish is called on the service, not on the fetcher, so the value can arrive only through
    // the fetcher's own subscription.
    services::RemoteConfig::Publish({{"Level_Count", "5"}});
    EXPECT_EQ(Var("Level_Count").fetchVariableInt, 5);
    fetcher->SetEnabled(false);
    services::RemoteConfig::Publish({{"Level_Count", "6"}});
    // Staying at 5 shows that a disabled fetcher misses the second set.
    EXPECT_EQ(Var("Level_Count").fetchVariableInt, 5);
    EXPECT_EQ(FirebaseDataFetcher::Instance.get(), fetcher);
}

TEST_F(Fetcher, StoredCopiesComeBackOnTheNextLaunch) {
    // Written straight to the preferences, as an earlier run would have left them.
    // updateDataFromPref then copies each one into the field that fits the record's type.
    // Game_Settings is left out to cover a key without a stored copy.
    Constants::SetPrefs("Level_Count", 11);
    Constants::SetPrefs("AppOpen", 1);
    Constants::SetPrefsString("Promo_Text", "kept");
    fetcher->updateDataFromPref();
    EXPECT_EQ(Var("Level_Count").fetchVariableInt, 11);
    EXPECT_TRUE(Var("AppOpen").fetchVariableBoal);
    EXPECT_EQ(Var("Promo_Text").fetchVariableString, "kept");
    EXPECT_EQ(Var("Game_Settings").fetchVariableJson, "") << "nothing stored: the current value stays";
}

// The settings screen's own listener, standing in for what the settings screen exposes.
class SettingsProbe : public engine::Component {
public:
    SettingsProbe() {
        // The refresh reaches the screen by this exposed name, so the text must match what the
        // caller asks for; otherwise the counter would stay at 0.
        Expose("Setting", [this] { ++refreshed; });
    }
    int refreshed = 0;
};

TEST_F(Fetcher, TheGameSwitchesRefreshTheSettingsScreen) {
    // Building the menu schedules a scene load. It is cancelled so that it cannot run during the
    // test.
    scenes::BuildMenuRoot(t.world).GetComponent<MenuManager>()->CancelInvoke("LoadScene");
    engine::GameObject* settings = MenuManager::Screens()->GetScreenStatus(ScreenId::kSettings);
    // The probe is added through this pointer, so the test must stop here if the screen was not
    // built.
    ASSERT_NE(settings, nullptr);
    auto& probe = settings->AddComponent<SettingsProbe>();
    fetcher->FetchKeysFromFirebase({{"Level_Count", "1"}});
    EXPECT_EQ(probe.refreshed, 0) << "only the game-switch record refreshes it";
    // Even an empty record counts, because the refresh follows from reading the record and not
    // from a switch that changed.
    fetcher->FetchKeysFromFirebase({{"Game_Settings", "{}"}});
    EXPECT_EQ(probe.refreshed, 1);
}

// One outcome of the fetcher's own fetch. An empty forced value lets the service fetch normally.
// applied and failed can both be false, as for Pending and Cancelled, where neither event is
// expected.
struct OwnFetch {
    const char* name;
    std::optional<services::FetchBehaviour> forced;
    std::vector<std::string> events;
    bool applied;
    bool failed;
};
void PrintTo(const OwnFetch& x, std::ostream* os) { *os << x.name; }

class FetcherOwnFetch : public Fetcher, public ::testing::WithParamInterface<OwnFetch> {};

TEST_P(FetcherOwnFetch, ReportsEachStepAndAppliesOnlyASuccess) {
    const OwnFetch& c = GetParam();
    // Created before the fetch starts, so that the first event is captured as well.
    testing_support::AnalyticsLog analytics;
    auto& service = t.world.Service<services::LocalRemoteConfig>();
    services::RemoteConfig::Use(&service);
    // The case name is part of the path, so cases do not overwrite each other's source file.
    const std::string path = ::testing::TempDir() + "own-fetch-" + c.name + ".json";
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // on disk before the service reads it.
    std::ofstream(path) << R"({"values":{"Level_Count":4}})";
    service.SetSource(path);
    // The outcome has to be set before InitializeFirebase, which starts the fetch.
    service.ForceFetch(c.forced);
    int failed = 0;
    fetcher->onDataFetchedFailed.AddListener([&] { ++failed; });
    // Without the plugin the fetcher runs the fetch itself, which is the path under test.
    fetcher->hasPluginRemoteConfig = false;
    fetcher->InitializeFirebase();
    // Checked before any frame has run: the local defaults must be in place at once and not only
    // after the fetch has finished.
    EXPECT_EQ(service.AllValues().at("config_test_string"), "default local string");
    // The fetch ends over later frames, so the world is advanced before the events and values are
    // examined.
    t.Frames(5);
    std::vector<std::string> sent;
    for (const auto& e : analytics.Events()) {
        EXPECT_EQ(e.name, "REMOTE_CONFIG");
        sent.push_back(e.params["FETCHING_STATS_REMOTE_CONFIG"].get<std::string>());
    }
    // Compares the whole list, so a missing, extra or reordered step fails, not just a wrong one.
    EXPECT_EQ(sent, c.events);
    EXPECT_EQ(Var("Level_Count").fetchVariableInt, c.applied ? 4 : 0);
    EXPECT_EQ(completed, c.applied ? 1 : 0);
    EXPECT_EQ(failed, c.failed ? 1 : 0);
    // The service belongs to this test's world, so the static pointer is cleared before that world
    // is destroyed; otherwise it would dangle into the next test.
    services::RemoteConfig::Use(nullptr);
}

// Each path reports two events, first how the fetch ended and then what became of its values. The
// first alone is not enough to tell success: Completed and Pending both begin with
// FETCH_COMPLETED, yet only Completed applies the 4 from the file. Throttled shares its first
// event with Failed and also raises the failure event.
INSTANTIATE_TEST_SUITE_P(
    Paths, FetcherOwnFetch,
    ::testing::Values(OwnFetch{"Completed", std::nullopt, {"FETCH_COMPLETED", "FETCH_COMPLETED_UNZIPPED"}, true, false},
                      OwnFetch{"Failed",
                               services::FetchBehaviour::Failed,
                               {"FETCH_ERROR", "FETCH_COMPLETED_UNZIPPING_ERROR"},
                               false,
                               true},
                      OwnFetch{"Throttled",
                               services::FetchBehaviour::Throttled,
                               {"FETCH_ERROR", "FETCH_COMPLETED_UNZIPPING_THROTTLED"},
                               false,
                               true},
                      OwnFetch{"Pending",
                               services::FetchBehaviour::Pending,
                               {"FETCH_COMPLETED", "FETCH_COMPLETED_UNZIPPED_PENDING"},
                               false,
                               false},
                      OwnFetch{"Cancelled",
                               services::FetchBehaviour::Cancelled,
                               {"FETCH_CANCELED", "FETCH_COMPLETED_UNZIPPED_PENDING"},
                               false,
                               false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
