// The analytics event log as the real game keeps it: beside the save it plays on, each
// first-time event once per install however often the game starts, every event still
// there after the game is killed, and `--events-dump` printing it.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "game/analytics/AnalyticsManager.h"
#include "tests/engine/save/TempDir.h"
#include "tests/support/AnalyticsLog.h"
#include "tests/support/ProcessRun.h"
#include "tests/support/TestWorld.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;
using testing_support::ProcessResult;

class AnalyticsProcess : public ::testing::Test {
public:
    std::string Store() const { return dir.File("S"); }
    ProcessResult Cricket(const std::string& args, bool errors = true) {
        return testing_support::RunCricket(dir.Path().string(), args, "SDL_AUDIODRIVER=dummy", errors);
    }
    // A short bot innings on the store, as a player's session would be.
    void Play() {
        const ProcessResult r = Cricket("--headless --fast --store " + Store() + " --bot 0.8 --balls 1");
        ASSERT_EQ(r.exitCode, 0) << r.output;
    }
    std::vector<Json> Dump() {
        const ProcessResult r = Cricket("--events-dump --store " + Store(), false);
        EXPECT_EQ(r.exitCode, 0);
        std::vector<Json> lines;
        std::istringstream in(r.output);
        for (std::string line; std::getline(in, line);) lines.push_back(Json::parse(line));
        return lines;
    }
    int Count(const std::vector<Json>& events, const std::string& name, const Json& params) {
        int n = 0;
        for (const Json& e : events) n += e["name"] == name && e["params"] == params;
        return n;
    }

protected:
    testing_support::TempDir dir;
};

const Json kGameStarted = {{"state", "Game_Started"}};

TEST_F(AnalyticsProcess, AFirstTimeEventIsSentOncePerInstallAcrossRestarts) {
    Play();
    Play();
    const std::vector<Json> events = Dump();
    EXPECT_EQ(Count(events, "User_Behavior", kGameStarted), 1);
    EXPECT_EQ(Count(events, "Matches_Info", {{"startedMatch", "BeatYourBest"}}), 2);  // not guarded
    // The default save and its log are not touched by a run on --store.
    EXPECT_FALSE(fs::exists(dir.File("cricket/prefs.events.db")));
    EXPECT_FALSE(fs::exists(dir.File("cricket/prefs.db")));
    struct stat st {};
    ASSERT_EQ(::stat(dir.File("S.events").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST_F(AnalyticsProcess, AFirstTimeEventLostOnItsFirstSendIsNotSentAgain) {
    fs::create_directory(dir.File("S.events"));  // the log cannot be written in the first session
    Play();
    fs::remove(dir.File("S.events"));
    Play();
    EXPECT_EQ(Count(Dump(), "User_Behavior", kGameStarted), 0);
}

TEST_F(AnalyticsProcess, TheDumpIsOneJsonObjectALineWithTheFieldsInOrder) {
    EXPECT_TRUE(Dump().empty());  // no log yet: nothing, and no file made
    EXPECT_FALSE(fs::exists(dir.File("S.events")));
    // A player who has answered the consent dialog: the events go out unmarked.
    ASSERT_EQ(Cricket("--store " + Store() + " --prefs-set PrivacyConsentAnswer int 1").exitCode, 0);
    const ProcessResult traced =
        Cricket("--headless --fast --store " + Store() + " --bot 0.8 --balls 1 --trace " + dir.File("t.jsonl"));
    ASSERT_EQ(traced.exitCode, 0) << traced.output;
    const std::vector<Json> events = Dump();
    ASSERT_GE(events.size(), 2u);
    std::vector<Json> traceEvents;
    std::istringstream trace(testing_support::ReadText(dir.File("t.jsonl")));
    for (std::string line; std::getline(trace, line);)
        if (Json j = Json::parse(line); j["ev"] == "analytics") traceEvents.push_back(j);
    ASSERT_EQ(traceEvents.size(), events.size());
    for (size_t i = 0; i < events.size(); ++i) {
        std::vector<std::string> keys;
        for (const auto& [key, value] : events[i].items()) keys.push_back(key);
        EXPECT_EQ(keys, (std::vector<std::string>{"t", "service", "name", "params"}));
        EXPECT_GT(events[i]["t"].get<double>(), 1.6e9);  // when it happened, in Unix seconds
        for (const char* field : {"service", "name", "params"}) EXPECT_EQ(events[i][field], traceEvents[i][field]);
    }
}

// Before the consent dialog has an answer every event stays in the local log, marked held
// in the log and the trace; once an answer is stored (either answer) none is.
TEST_F(AnalyticsProcess, EventsAreHeldUntilTheConsentDialogHasAnAnswer) {
    for (const char* answer : {"", "0", "1"}) {
        SCOPED_TRACE(answer);
        testing_support::TempDir fresh;
        const std::string store = fresh.File("S");
        if (*answer)
            ASSERT_EQ(Cricket("--store " + store + " --prefs-set PrivacyConsentAnswer int " + answer).exitCode, 0);
        const ProcessResult r =
            Cricket("--headless --fast --store " + store + " --bot 0.8 --balls 1 --trace " + fresh.File("t.jsonl"));
        ASSERT_EQ(r.exitCode, 0) << r.output;
        const ProcessResult dump = Cricket("--events-dump --store " + store, false);
        std::istringstream lines(dump.output);
        int events = 0;
        for (std::string line; std::getline(lines, line); ++events)
            EXPECT_EQ(Json::parse(line).value("held", false), !*answer) << line;
        EXPECT_GE(events, 2);
        std::istringstream trace(testing_support::ReadText(fresh.File("t.jsonl")));
        for (std::string line; std::getline(trace, line);)
            if (Json j = Json::parse(line); j["ev"] == "analytics") {
                EXPECT_EQ(j.value("held", false), !*answer) << line;
            }
    }
}

TEST_F(AnalyticsProcess, ADamagedLogIsReportedByTheDumpAndSetAsideByTheGame) {
    testing_support::WriteBytes(dir.File("S.events"), "scribbled over");
    const ProcessResult dump = Cricket("--events-dump --store " + Store());
    EXPECT_EQ(dump.exitCode, 1);
    EXPECT_NE(dump.output.find("S.events"), std::string::npos) << dump.output;
    Play();
    EXPECT_EQ(testing_support::FilesStartingWith(dir.Path(), "S.events.damaged-").size(), 1u);
    EXPECT_EQ(Count(Dump(), "User_Behavior", kGameStarted), 1);
}

TEST_F(AnalyticsProcess, ARowThatIsNotAnEventIsNamedByTheDumpAndTheLogSetAsideByTheGame) {
    Play();
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(dir.File("S.events").c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, "UPDATE events SET params = 'cut sh' WHERE id = 1", nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    const ProcessResult dump = Cricket("--events-dump --store " + Store());
    EXPECT_EQ(dump.exitCode, 1);
    EXPECT_NE(dump.output.find("S.events: event 1's parameters are not a JSON object"), std::string::npos)
        << dump.output;
    Play();
    EXPECT_FALSE(testing_support::FilesStartingWith(dir.Path(), "S.events.damaged-").empty());
    EXPECT_EQ(Count(Dump(), "Matches_Info", {{"startedMatch", "BeatYourBest"}}), 1);
}

TEST_F(AnalyticsProcess, ABotRunWithoutAStoreKeepsItsEventsInMemory) {
    const ProcessResult r = Cricket("--headless --fast --bot 0.8 --balls 1");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_FALSE(fs::exists(dir.File("cricket/prefs.events.db")));
    const ProcessResult dump = Cricket("--events-dump", false);
    EXPECT_EQ(dump.exitCode, 0);
    EXPECT_EQ(dump.output, "");
}

// A child process sends an event through the facade, says so down a pipe and is
// killed at once; the event is in the log.
TEST(AnalyticsCrashSafety, AnEventSurvivesASigkillRightAfterItsSend) {
    testing_support::TempDir dir;
    const std::string path = dir.File("prefs.events.db");
    for (int round = 0; round < 5; ++round) {
        int pipeFds[2];
        ASSERT_EQ(::pipe(pipeFds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeFds[0]);
            testing_support::TestWorld t;
            testing_support::AnalyticsLog log(path);
            AnalyticsManager::Instance()->ButtonClicked("Round" + std::to_string(round));
            const char sent = 'x';
            if (::write(pipeFds[1], &sent, 1) != 1) ::_exit(2);
            ::pause();
            ::_exit(0);
        }
        ::close(pipeFds[1]);
        char sent = 0;
        ASSERT_EQ(::read(pipeFds[0], &sent, 1), 1);
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ::close(pipeFds[0]);
        ASSERT_TRUE(WIFSIGNALED(status));
    }
    std::string error;
    const auto events = services::EventLog::Read(path, error);
    ASSERT_TRUE(events.has_value()) << error;
    ASSERT_EQ(events->size(), 5u);
    for (int round = 0; round < 5; ++round)
        EXPECT_EQ((*events)[static_cast<size_t>(round)].params,
                  Json({{"Click_State", "Round" + std::to_string(round)}}));
}

}  // namespace
