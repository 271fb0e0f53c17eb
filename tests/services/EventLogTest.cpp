// The durable event log and the local analytics services that write to it.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string_view>

#include "engine/core/Trace.h"
#include "services/analytics/EventLog.h"
#include "services/analytics/LocalAnalytics.h"
#include "tests/engine/save/TempDir.h"
#include "tests/support/Mounts.h"
#include "tests/support/RunSql.h"
#include "tests/support/TestWorld.h"

namespace {

using services::EventLog;
using services::LoggedEvent;
using Json = nlohmann::ordered_json;
using testing_support::TempDir;

// Exercises the event log through its two ways in: a constructed EventLog, which creates, repairs
// and appends, and the static Read, which reports what a file holds or why it cannot, and leaves
// the file as it is. Several tests run both on one path, and there the order matters, because
// constructing a log may move a damaged file aside. The last tests go through LocalAnalytics,
// which passes events on to a log and to the trace. This helper builds an event with a fixed time
// and service.
LoggedEvent Event(const std::string& name, Json params = Json::object()) {
    return {1700000000.25, "analytics", name, std::move(params)};
}

// Keeps only the permission bits. If stat fails, the zeroed struct yields 0, which matches none of
// the modes expected here.
mode_t Mode(const std::string& path) {
    struct stat st {};
    ::stat(path.c_str(), &st);
    return st.st_mode & 0777;
}

TEST(EventLog, KeepsEveryEventInOrderWithItsTypedValuesAcrossReopening) {
    TempDir dir;
    const std::string path = dir.File("save.events.db");
    {
        // The inner scope destroys this log before the file is opened again, so the events read
        // later come from disk and not from this object.
        EventLog log(path);
        ASSERT_TRUE(log.ok()) << log.problem();
        log.Append(Event("Levels", {{"started", "3"}}));
        log.Append({12.5, "custom", "Mixed", {{"text", "a\"b"}, {"whole", 7}, {"real", 2.0}, {"yes", true}}});
    }
    EventLog reopened(path);
    const auto events = reopened.Events();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].name, "Levels");
    // Exact comparison is fine here, since a fraction of .25 is held exactly in a double.
    EXPECT_EQ(events[0].t, 1700000000.25);
    EXPECT_EQ(events[1].service, "custom");
    // Comparing the text pins the types and the key order too: 7 stays whole, 2.0 stays real, true
    // stays a boolean and the quote survives.
    EXPECT_EQ(events[1].params.dump(), R"({"text":"a\"b","whole":7,"real":2.0,"yes":true})");
}

TEST(EventLog, IsAPrivateFileBesideTheSaveInAPrivateFolder) {
    TempDir dir;
    EXPECT_EQ(EventLog::PathBeside("/data/cricket/prefs.db"), "/data/cricket/prefs.events.db");
    // Without a .db ending there is nothing to put back, so ".events" is simply added.
    EXPECT_EQ(EventLog::PathBeside("/tmp/S"), "/tmp/S.events");
    // Nothing in this test creates new/folder; opening the log has to make it, with the private
    // mode checked below.
    const std::string path = EventLog::PathBeside(dir.File("new/folder/prefs.db"));
    EventLog log(path);
    ASSERT_TRUE(log.ok()) << log.problem();
    EXPECT_EQ(Mode(path), 0600u);
    EXPECT_EQ(Mode(dir.File("new/folder")), 0700u);
}

TEST(EventLog, SetsADamagedFileAsideAndBeginsANewOne) {
    TempDir dir;
    const std::string path = dir.File("prefs.events.db");
    const std::string garbage = "not a database at all, but the player's bytes";
    testing_support::WriteBytes(path, garbage);

    std::string error;
    // Read comes first, because constructing the log moves the damaged file and puts a new one in
    // its place.
    EXPECT_FALSE(EventLog::Read(path, error).has_value());  // the dump reports it and leaves it
    EXPECT_NE(error.find("SQLite file header"), std::string::npos) << error;

    EventLog log(path);
    ASSERT_TRUE(log.ok()) << log.problem();
    log.Append(Event("After"));
    const auto aside = testing_support::FilesStartingWith(dir.Path(), "prefs.events.db.damaged-");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(testing_support::ReadBytes(dir.Path() / aside[0]), garbage);
    ASSERT_EQ(log.Events().size(), 1u);
}

TEST(EventLog, AnUnusableFileLeavesTheRunsEventsInMemory) {
    TempDir dir;
    const std::string path = dir.File("prefs.events.db");
    // A folder sitting at the log's own path cannot be opened as a database, so the log has to
    // fall back to memory.
    std::filesystem::create_directory(path);
    EventLog log(path);
    EXPECT_FALSE(log.ok());
    EXPECT_NE(log.problem().find(path), std::string::npos);
    log.Append(Event("Kept"));
    EXPECT_EQ(log.Events().size(), 1u);
}

TEST(EventLog, ReadingAMissingLogGivesNothingAndMakesNoFile) {
    TempDir dir;
    std::string error;
    const auto events = EventLog::Read(dir.File("none.events.db"), error);
    // A missing log is an empty list and not an error; no value at all is kept for a file that
    // exists but cannot be read.
    ASSERT_TRUE(events.has_value()) << error;
    EXPECT_TRUE(events->empty());
    EXPECT_FALSE(std::filesystem::exists(dir.File("none.events.db")));
}

using testing_support::RunSql;

// A row the log cannot give back is named by its id; the game sets the log aside, so the
// next dump reads again.
TEST(EventLog, ARowThatIsNotJsonIsReportedByItsIdAndTheLogSetAside) {
    TempDir dir;
    const std::string path = dir.File("prefs.events.db");
    {
        EventLog log(path);
        log.Append(Event("First"));
        log.Append(Event("Second"));
        log.Append(Event("Third"));
    }
    // Run once the log is closed. The value stops after the colon, so it is not complete JSON, and
    // only the second of the three rows is touched.
    RunSql(path, "UPDATE events SET params = '{\"cut\": ' WHERE id = 2");

    std::string error;
    EXPECT_FALSE(EventLog::Read(path, error).has_value());
    EXPECT_NE(error.find("event 2's parameters are not a JSON object"), std::string::npos) << error;

    {
        EventLog log(path);
        ASSERT_TRUE(log.ok()) << log.problem();
        // The two good rows went aside along with the bad one, so the new log starts empty.
        EXPECT_TRUE(log.Events().empty());
        log.Append(Event("After"));
    }
    // Set aside whole, the bad row with the rest (the companions sort after the file).
    const auto aside = testing_support::FilesStartingWith(dir.Path(), "prefs.events.db.damaged-");
    ASSERT_FALSE(aside.empty());
    // The copy set aside still fails on the same event, which shows that the row was neither
    // mended nor dropped on the way.
    EXPECT_FALSE(EventLog::Read((dir.Path() / aside[0]).string(), error).has_value());
    EXPECT_NE(error.find("event 2's"), std::string::npos) << error;
    const auto events = EventLog::Read(path, error);
    ASSERT_TRUE(events.has_value()) << error;
    ASSERT_EQ(events->size(), 1u);
    EXPECT_EQ((*events)[0].name, "After");
}

// SQLite as the game uses it, but ending the process as it deletes a rollback journal:
// where a kill during the log's very first change leaves it.
sqlite3_vfs* gRealVfs = nullptr;
// At namespace scope because SQLite keeps the pointer it is given on registration, so the struct
// must outlive every use of it.
sqlite3_vfs gKillAtJournalDelete;
// Leaves before the delete happens, so the journal stays on disk. _exit runs no destructors or
// exit handlers, so nothing gets to tidy the database first. Deletes of other files pass through
// to the real one.
int DeleteOrDie(sqlite3_vfs* vfs, const char* name, int syncDir) {
    if (std::string_view(name).ends_with("-journal")) ::_exit(0);
    return gRealVfs->xDelete(vfs, name, syncDir);
}

TEST(EventLog, ALogLeftByAKillDuringItsCreationIsReadWithoutBeingChanged) {
    TempDir dir;
    const std::string path = dir.File("prefs.events.db");
    // The replacement is registered in the child alone; the parent goes on with SQLite's usual
    // file layer for the checks below.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child must end inside this block. If it ran on, it would carry out the parent's checks
    // and the rest of the tests a second time.
    if (child == 0) {
        gRealVfs = sqlite3_vfs_find(nullptr);
        gKillAtJournalDelete = *gRealVfs;
        gKillAtJournalDelete.zName = "kill-at-journal-delete";
        gKillAtJournalDelete.xDelete = DeleteOrDie;
        // The 1 makes this the default, so connections opened without naming a file layer go
        // through DeleteOrDie.
        sqlite3_vfs_register(&gKillAtJournalDelete, 1);
        EventLog log(path);
        ::_exit(3);  // the log was made without a journal to delete
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // Status 0 comes only from DeleteOrDie, so it proves that the child stopped at the journal; 3
    // means the log was finished without reaching it.
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    ASSERT_TRUE(std::filesystem::exists(path + "-journal"));
    // Both files are copied before Read. SQLite would normally roll a leftover journal back on
    // opening, which changes the database and removes the journal, so comparing both afterwards
    // shows that Read did neither.
    const std::string bytes = testing_support::ReadBytes(path);
    const std::string journal = testing_support::ReadBytes(path + "-journal");

    std::string error;
    const auto events = EventLog::Read(path, error);
    ASSERT_TRUE(events.has_value()) << error;
    EXPECT_TRUE(events->empty());
    EXPECT_EQ(testing_support::ReadBytes(path), bytes) << "the dump only reads";
    EXPECT_EQ(testing_support::ReadBytes(path + "-journal"), journal);

    EventLog log(path);  // the game itself finishes what was begun
    ASSERT_TRUE(log.ok()) << log.problem();
    log.Append(Event("After"));
    ASSERT_TRUE(EventLog::Read(path, error).has_value()) << error;
}

TEST(EventLog, ALogInAReadOnlyFolderIsRead) {
    TempDir dir;
    const std::string folder = dir.File("ro");
    std::filesystem::create_directory(folder);
    const std::string path = folder + "/prefs.events.db";
    {
        // Written and closed while the folder can still be changed; the read-only mount comes
        // after.
        EventLog log(path);
        log.Append(Event("Kept", {{"n", 1}}));
    }
    ASSERT_FALSE(std::filesystem::exists(path + "-wal")) << "a clean close leaves the file alone";
    const testing_support::Mount readOnly = testing_support::Mount::ReadOnly(folder);
    // Where the system does not allow the mount, the test is skipped, since a writable folder
    // would prove nothing.
    if (!readOnly.mounted()) GTEST_SKIP() << readOnly.problem();

    std::string error;
    const auto events = EventLog::Read(path, error);
    ASSERT_TRUE(events.has_value()) << error;
    ASSERT_EQ(events->size(), 1u);
    EXPECT_EQ((*events)[0].params, Json({{"n", 1}}));
}

TEST(LocalAnalytics, WritesEachEventToTheLogAndTheTraceWithTheSameFields) {
    testing_support::TestWorld t;
    // Opened before the events are sent, so that the trace holds exactly their two lines.
    engine::Trace::OpenMemory();
    services::LocalAnalytics local("");
    local.LogEvent("High_Score_BeatYourBest", {{"High_Score ", std::string("120")}});
    local.SendEvent("OtherAds", {{"Adtype", int64_t{3}}, {"connected", false}});

    const auto events = local.log().Events();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].service, "analytics");
    EXPECT_EQ(events[1].service, "custom");
    const auto& lines = engine::Trace::Lines();
    ASSERT_EQ(lines.size(), 2u);
    // Lines and events are paired by position, so this also checks that both records keep the same
    // order.
    for (size_t i = 0; i < 2; ++i) {
        const Json line = Json::parse(lines[i]);
        EXPECT_EQ(line["ev"], "analytics");
        EXPECT_EQ(line["service"], events[i].service);
        EXPECT_EQ(line["name"], events[i].name);
        EXPECT_EQ(line["params"], events[i].params);
    }
    // The space at the end of the key is part of the name and has to survive.
    EXPECT_EQ(events[0].params.dump(), R"({"High_Score ":"120"})");
    engine::Trace::Close();
}

TEST(LocalAnalytics, RefusesAYesNoParameterOnTheAnalyticsService) {
    services::LocalAnalytics local("");
    // The refusal must come before anything is written, hence the empty log below. SendEvent took
    // a boolean in the test above, so the limit belongs to LogEvent.
    EXPECT_THROW(local.LogEvent("Bad", {{"flag", true}}), services::ServiceError);
    EXPECT_TRUE(local.log().Events().empty());
}

TEST(LocalAnalytics, SaysItIsReadyOnALaterFrameNeverInsideTheRequest) {
    testing_support::TestWorld t;
    services::LocalAnalytics local("");
    int calls = 0;
    // The callback holds `calls` by reference and runs during a later Frames call, so the counter
    // has to outlive those frames.
    local.Initialize([&](bool available) {
        EXPECT_TRUE(available);
        ++calls;
    });
    EXPECT_EQ(calls, 0);
    t.Frames(1);
    EXPECT_EQ(calls, 1);
    // Further frames must not repeat the answer: one request gets one call.
    t.Frames(3);
    EXPECT_EQ(calls, 1);
}

}  // namespace
