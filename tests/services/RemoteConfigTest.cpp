// The local remote-configuration service: its document, and how a fetch ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <ostream>

#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "services/config/LocalRemoteConfig.h"
#include "tests/support/TestWorld.h"

namespace {

using services::FetchBehaviour;
using services::FetchFailureReason;
using services::FetchOutcome;
using services::LastFetchStatus;
using services::RemoteConfigDocument;

// Text stays as it is, numbers and booleans take their JSON spelling, an object becomes compact
// JSON, and null becomes an empty text. The fetch behaviour and its times are read from the same
// document.
TEST(RemoteConfigDocument, EveryValueBecomesTheTextTheGameReads) {
    RemoteConfigDocument doc;
    std::string error;
    ASSERT_TRUE(RemoteConfigDocument::ReadText(
        R"({"values":{"s":"text","i":3,"f":3.9,"b":true,"o":{"Is_OverAd":true,"StepToSkip":2},"n":null},
            "fetch":"throttled","latency":0.5,"throttle_seconds":60})",
        doc, error))
        << error;
    EXPECT_EQ(doc.values.at("s"), "text");
    EXPECT_EQ(doc.values.at("i"), "3");
    EXPECT_EQ(doc.values.at("f"), "3.9");
    EXPECT_EQ(doc.values.at("b"), "true");
    EXPECT_EQ(doc.values.at("o"), R"({"Is_OverAd":true,"StepToSkip":2})") << "keys stay in their order";
    EXPECT_EQ(doc.values.at("n"), "");
    EXPECT_EQ(doc.fetch, FetchBehaviour::Throttled);
    EXPECT_EQ(doc.latency, 0.5);
    EXPECT_EQ(doc.throttleSeconds, 60);
}

// Too long a value is shortened and the document still accepted. The text is 100 bytes over the
// limit and must come out at exactly the limit.
TEST(RemoteConfigDocument, AnOverLongValueIsCut) {
    RemoteConfigDocument doc;
    std::string error;
    const std::string big(RemoteConfigDocument::kMaxValueBytes + 100, 'x');
    ASSERT_TRUE(RemoteConfigDocument::ReadText(R"({"values":{"big":")" + big + "\"}}", doc, error)) << error;
    EXPECT_EQ(doc.values.at("big").size(), RemoteConfigDocument::kMaxValueBytes);
}

// The text is a std::string because the deep nesting case is put together at run time.
struct BadDocument {
    const char* name;
    std::string text;
    const char* mentions;
};
// GoogleTest finds this by argument type and prints the case's name; without it, a failure would
// show the struct's raw bytes.
void PrintTo(const BadDocument& x, std::ostream* os) { *os << x.name; }

class BadRemoteConfigDocument : public ::testing::TestWithParam<BadDocument> {};

TEST_P(BadRemoteConfigDocument, IsRefusedWithWhatIsWrong) {
    RemoteConfigDocument doc;
    // No document in the table carries this latency, so finding it afterwards shows that the
    // refused text was not applied in part.
    doc.latency = 7;
    std::string error;
    EXPECT_FALSE(RemoteConfigDocument::ReadText(GetParam().text, doc, error));
    EXPECT_NE(error.find(GetParam().mentions), std::string::npos) << error;
    EXPECT_EQ(doc.latency, 7) << "a refused document changes nothing";
}

// The misspelt "valeus" shows that an unknown field is an error and is not skipped. 1e300 is a
// valid positive number, so latency must have an upper limit too. The 5,000 brackets are balanced,
// which makes that text well-formed JSON that is refused for its depth alone.
INSTANTIATE_TEST_SUITE_P(
    Files, BadRemoteConfigDocument,
    ::testing::Values(BadDocument{"NotJson", "{values", "parse"}, BadDocument{"NotAnObject", "[1]", "object"},
                      BadDocument{"ValuesNotAnObject", R"({"values":[1,2]})", "values"},
                      BadDocument{"UnknownField", R"({"valeus":{}})", "valeus"},
                      BadDocument{"UnknownFetch", R"({"fetch":"maybe"})", "fetch"},
                      BadDocument{"FetchNotText", R"({"fetch":1})", "fetch"},
                      BadDocument{"NegativeLatency", R"({"latency":-1})", "latency"},
                      BadDocument{"HugeLatency", R"({"latency":1e300})", "latency"},
                      BadDocument{"LatencyAsText", R"({"latency":"1"})", "latency"},
                      BadDocument{"DeepNesting",
                                  R"({"values":{"x":)" + std::string(5000, '[') + std::string(5000, ']') + "}}",
                                  "nested"}),
    [](const auto& info) { return std::string(info.param.name); });

// An absolute XDG_CONFIG_HOME is used as it stands; a relative one is passed over in favour of
// .config under HOME.
TEST(RemoteConfigDocument, TheConfigurationFolderFollowsTheDesktopRules) {
    const char* oldXdg = std::getenv("XDG_CONFIG_HOME");
    // Copied before setenv is called, since that may invalidate what getenv returned. The pointer
    // itself is later used only to tell whether the variable was set at all, so that it can be
    // unset again if it was not.
    const std::string keep = oldXdg ? oldXdg : "";
    const std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
    setenv("XDG_CONFIG_HOME", "/cfg", 1);
    EXPECT_EQ(RemoteConfigDocument::DefaultPath(), "/cfg/cricket/remote-config.json");
    setenv("XDG_CONFIG_HOME", "relative/dir", 1);
    setenv("HOME", "/home/p", 1);
    EXPECT_EQ(RemoteConfigDocument::DefaultPath(), "/home/p/.config/cricket/remote-config.json")
        << "a relative folder does not count";
    setenv("HOME", home.c_str(), 1);
    if (oldXdg)
        setenv("XDG_CONFIG_HOME", keep.c_str(), 1);
    else
        unsetenv("XDG_CONFIG_HOME");
}

// A world with the local service reading a document written for the test.
class RemoteConfigFetch : public ::testing::Test {
protected:
    // Each test gets its own document path, a clock it sets by hand, and defaults to fall back on.
    // The file itself is not made here, so a test that never calls Write runs without a document.
    void SetUp() override {
        engine::Trace::OpenMemory();
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // The name of a parameterised test contains a slash, as in
        // "EndsAsSwitchedAndKeepsTheDefaults/Throttled", which the path would take for a folder.
        std::replace(name.begin(), name.end(), '/', '-');
        // The process id and the test's name keep tests that run side by side from sharing a
        // document.
        path = (std::filesystem::temp_directory_path() /
                ("remote-config-" + std::to_string(::getpid()) + "-" + name + ".json"))
                   .string();
        service = &t.world.Service<services::LocalRemoteConfig>();
        // The service reads the fixture's time through this, so throttling and cache age can be
        // tested without waiting.
        service->unixNow = [this] { return unixNow; };
        service->SetDefaults({{"kept", "default"}, {"Game_Settings", "{}"}}, nullptr);
    }
    void TearDown() override {
        // Removing a file that was never written is not an error, so tests without a document need
        // no special case.
        std::filesystem::remove(path);
        engine::Trace::Close();
    }
    void Write(const std::string& text) {
        // The temporary stream closes at the end of this statement, so the whole text is on disk
        // before the service is pointed at it.
        std::ofstream(path) << text;
        service->SetSource(path);
    }
    // Fetches and steps frames until the answer comes; the outcome, or none if it never does.
    std::optional<FetchOutcome> FetchNow(double cacheExpiration = 0) {
        std::optional<FetchOutcome> outcome;
        service->Fetch(cacheExpiration, [&](FetchOutcome o) { outcome = o; });
        EXPECT_FALSE(outcome) << "the answer never comes inside the request";
        // Gives up after 120 frames and returns no outcome, so a fetch that never answers fails
        // the caller's comparison instead of hanging.
        for (int i = 0; i < 120 && !outcome; ++i) t.Frames(1);
        return outcome;
    }
    // Picks the configuration events out of the trace in the order they were written, leaving
    // aside whatever else the world traced.
    std::vector<nlohmann::json> ConfigEvents() const {
        std::vector<nlohmann::json> out;
        for (const std::string& line : engine::Trace::Lines()) {
            auto j = nlohmann::json::parse(line);
            if (j["ev"] == "config") out.push_back(j);
        }
        return out;
    }

    testing_support::TestWorld t;
    services::LocalRemoteConfig* service = nullptr;
    std::string path;
    double unixNow = 1000;
};

// Follows a fetch through its two stages. Completing it updates the status but leaves the visible
// values alone; Activate then lays the fetched values over the defaults.
TEST_F(RemoteConfigFetch, ACompletedFetchGivesItsValuesOnceActivated) {
    Write(R"({"values":{"Game_Settings":{"Is_OverAd":true},"extra":5},"latency":0.5})");
    const double askedAt = t.world.clock().unscaledTime();
    EXPECT_EQ(FetchNow(), FetchOutcome::Completed);
    EXPECT_GE(t.world.clock().unscaledTime() - askedAt, 0.5) << "the answer waits for the document's latency";
    EXPECT_EQ(service->Info().lastFetchStatus, LastFetchStatus::Success);
    EXPECT_EQ(service->Info().fetchTime, 1000);
    EXPECT_EQ(service->AllValues().at("Game_Settings"), "{}") << "fetched values wait for activation";

    bool activated = false;
    // The values are read before another frame runs, so the change must be immediate, while the
    // callback is only expected after the next frame.
    service->Activate([&](bool changed) { activated = changed; });
    EXPECT_EQ(service->AllValues().at("Game_Settings"), R"({"Is_OverAd":true})");
    EXPECT_EQ(service->AllValues().at("extra"), "5");
    EXPECT_EQ(service->AllValues().at("kept"), "default") << "defaults stay under the fetched values";
    t.Frames(1);
    EXPECT_TRUE(activated);

    const auto events = ConfigEvents();
    // Ends the test if the count is wrong, as the next lines index the list.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0]["op"], "fetch");
    EXPECT_EQ(events[1]["op"], "activate");
}

// A way for a fetch to end without new values. A forced behaviour overrides the document's own;
// with none forced, the document decides.
struct FailedFetch {
    const char* name;
    std::string document;  // empty: no document at all
    std::optional<FetchBehaviour> forced;
    FetchOutcome outcome;
    LastFetchStatus status;
    FetchFailureReason reason;
    const char* traced;
};
void PrintTo(const FailedFetch& x, std::ostream* os) { *os << x.name; }

// Adds a parameter to the existing fixture by way of WithParamInterface, so these cases use the
// same set-up and helpers as the plain tests.
class RemoteConfigFailedFetch : public RemoteConfigFetch, public ::testing::WithParamInterface<FailedFetch> {};

// Runs one fetch, then activates in spite of its result. Whatever went wrong, the defaults must
// still be what the game reads.
TEST_P(RemoteConfigFailedFetch, EndsAsSwitchedAndKeepsTheDefaults) {
    const FailedFetch& c = GetParam();
    if (!c.document.empty()) Write(c.document);
    service->ForceFetch(c.forced);
    EXPECT_EQ(FetchNow(), c.outcome);
    EXPECT_EQ(service->Info().lastFetchStatus, c.status);
    // The reason is compared only for a failure; in the other rows that column is not looked at.
    if (c.status == LastFetchStatus::Failure) {
        EXPECT_EQ(service->Info().lastFetchFailureReason, c.reason);
    }
    service->Activate(nullptr);
    EXPECT_EQ(service->AllValues().at("Game_Settings"), "{}");
    // "x" is in the documents but not in the defaults, so its absence shows that nothing slipped
    // through Activate.
    EXPECT_EQ(service->AllValues().count("x"), 0u);
    const auto events = ConfigEvents();
    ASSERT_FALSE(events.empty());
    // Every row is traced as "failed", even those whose status is Pending; the reason text tells
    // them apart.
    EXPECT_EQ(events[0]["op"], "failed");
    EXPECT_EQ(events[0]["reason"], c.traced);
}

// The outer brace is left open, so a test can add "}" alone or further fields first. Game_Settings
// is given here as text that holds JSON, not as an object.
const std::string kValues = R"({"values":{"Game_Settings":"{\"Is_OverAd\":true}","x":1})";

// An outcome of Completed does not by itself mean success: a pending fetch also ends that way, and
// only its status differs. The cancelled row shows Pending because no earlier fetch had set the
// status.
INSTANTIATE_TEST_SUITE_P(
    Paths, RemoteConfigFailedFetch,
    ::testing::Values(FailedFetch{"NoDocument", "", std::nullopt, FetchOutcome::Faulted, LastFetchStatus::Failure,
                                  FetchFailureReason::Error, "error"},
                      FailedFetch{"Unreadable", "{not json", std::nullopt, FetchOutcome::Faulted,
                                  LastFetchStatus::Failure, FetchFailureReason::Error, "error"},
                      FailedFetch{"FailedByTheDocument", kValues + R"(,"fetch":"failed"})", std::nullopt,
                                  FetchOutcome::Faulted, LastFetchStatus::Failure, FetchFailureReason::Error, "error"},
                      FailedFetch{"Throttled", kValues + "}", FetchBehaviour::Throttled, FetchOutcome::Faulted,
                                  LastFetchStatus::Failure, FetchFailureReason::Throttled, "throttled"},
                      FailedFetch{"Pending", kValues + R"(,"fetch":"pending"})", std::nullopt, FetchOutcome::Completed,
                                  LastFetchStatus::Pending, FetchFailureReason::Invalid, "pending"},
                      FailedFetch{"Cancelled", kValues + "}", FetchBehaviour::Cancelled, FetchOutcome::Canceled,
                                  LastFetchStatus::Pending, FetchFailureReason::Invalid, "cancelled"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RemoteConfigFetch, AnUnreadableDocumentIsLoggedWithWhy) {
    engine::log::LogCapture log;
    // The comma after the values object makes this invalid JSON. The capture above is already in
    // place, so the message logged during the fetch is caught.
    Write(R"({"values":{"a":1},})");
    EXPECT_EQ(FetchNow(), FetchOutcome::Faulted);
    EXPECT_TRUE(log.ContainsPrefix("Remote configuration not read: " + path));
}

// Throttling belongs to the service once it has begun: replacing the document with a good one does
// not lift it, only time does.
TEST_F(RemoteConfigFetch, AThrottledServiceRefusesFetchesUntilItsTimeIsUp) {
    Write(kValues + R"(,"fetch":"throttled","throttle_seconds":60})");
    EXPECT_EQ(FetchNow(), FetchOutcome::Faulted);
    // The fetch is made at 1000 and the document asks for 60 seconds, which gives 1060.
    EXPECT_EQ(service->Info().throttledEndTime, 1060);
    Write(kValues + "}");
    unixNow = 1059;
    EXPECT_EQ(FetchNow(), FetchOutcome::Faulted) << "still throttled, whatever the document says now";
    EXPECT_EQ(service->Info().lastFetchFailureReason, FetchFailureReason::Throttled);
    // The end time itself is already free: 1059 is refused and 1060 goes through.
    unixNow = 1060;
    EXPECT_EQ(FetchNow(), FetchOutcome::Completed);
}

// With a success before it, the status after a cancelled fetch stays Success, which shows that
// cancelling writes no status of its own.
TEST_F(RemoteConfigFetch, ACancelledFetchLeavesTheLastStatusAsItWas) {
    Write(kValues + "}");
    EXPECT_EQ(FetchNow(), FetchOutcome::Completed);
    service->ForceFetch(FetchBehaviour::Cancelled);
    EXPECT_EQ(FetchNow(), FetchOutcome::Canceled);
    EXPECT_EQ(service->Info().lastFetchStatus, LastFetchStatus::Success);
}

// Changes the document between fetches, so the value of "x" tells whether it was read again: 1
// comes from the first fetch, 2 from a new read.
TEST_F(RemoteConfigFetch, AYoungCacheAnswersWithoutReadingAgain) {
    Write(kValues + "}");
    EXPECT_EQ(FetchNow(), FetchOutcome::Completed);
    Write(R"({"values":{"x":2}})");
    unixNow += 10;
    // The cached values are 10 seconds old and up to 3600 are allowed, so the fetch completes
    // without seeing the new document.
    EXPECT_EQ(FetchNow(3600), FetchOutcome::Completed);
    service->Activate(nullptr);
    EXPECT_EQ(service->AllValues().at("x"), "1") << "the cache answered";
    EXPECT_EQ(FetchNow(0), FetchOutcome::Completed);
    service->Activate(nullptr);
    EXPECT_EQ(service->AllValues().at("x"), "2") << "no cache: always fetch";
}

}  // namespace
