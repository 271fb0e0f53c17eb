// `cricket --prefs-set` as a support script uses it: it says so when the value was not
// kept, takes values that begin with "-", and a save it cannot write is still shown.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "tests/engine/save/TempDir.h"
#include "tests/support/Mounts.h"
#include "tests/support/ProcessRun.h"

namespace {

namespace fs = std::filesystem;
using testing_support::Mount;
using testing_support::ProcessResult;

// Each test gets its own temporary folder, and the runs made within one test share it, so what one
// run of the game saves is what the next run finds.
class PrefsSetProcess : public ::testing::Test {
public:
    ProcessResult Cricket(const std::string& args) { return testing_support::RunCricket(dir.Path().string(), args); }
    // The whole output is parsed as a single JSON document, so a stray log line in it makes parse
    // throw and the test fail. The exit code check is not fatal, so a failed run still goes on to
    // the parse.
    nlohmann::json Dump() {
        const ProcessResult r = testing_support::RunCricket(dir.Path().string(), "--prefs-dump", "", false);
        EXPECT_EQ(r.exitCode, 0);
        return nlohmann::json::parse(r.output);
    }
    // Only builds the path. The folder exists once a run of the game has saved into it or a case
    // has created it.
    std::string SaveFolder() const { return dir.File("cricket"); }

protected:
    testing_support::TempDir dir;
};

// One way in which a save can fail. The test body is the same for each of them; only the set-up
// and the expected reason differ.
struct NotKept {
    // Becomes the last part of the test's name, so it must be unique in the list and hold letters,
    // digits or underscores only, as GoogleTest requires.
    const char* name;
    // Lays out the save folder (with TotalCash = 100 saved, where it can be) and returns
    // what must stay mounted for the run, if anything; a mount not allowed skips the case.
    std::function<std::optional<Mount>(PrefsSetProcess&)> make;
    std::string reason;  // in the message after the save file's name
    // GoogleTest finds this by argument lookup and prints the case by name; without it a failure
    // would show the struct as raw bytes.
    friend void PrintTo(const NotKept& c, std::ostream* os) { *os << c.name; }
};

class PrefsSetNotKept : public PrefsSetProcess, public ::testing::WithParamInterface<NotKept> {};

TEST_P(PrefsSetNotKept, ExitsOneWithTheReason) {
    const NotKept& c = GetParam();
    // Held in a local so that it outlives the run below. An empty result means the case needs no
    // mount and goes on; only a mount that was asked for and refused skips the test.
    const std::optional<Mount> mount = c.make(*this);
    if (mount && !mount->mounted()) GTEST_SKIP() << mount->problem();

    // The length matters to the full disk case: its 64 KiB less the 16 KiB filler leave under 48
    // KiB for the database and its work files, where a short value could still fit. The other
    // cases fail at any length.
    const ProcessResult r = Cricket("--prefs-set Ad_Players string " + std::string(30000, 'a'));
    EXPECT_EQ(r.exitCode, 1) << r.output;
    // The fixed part of the message is checked first, up to the space after the file name; the
    // reason differs by case and is looked for separately.
    EXPECT_NE(r.output.find("cannot set \"Ad_Players\": the value was not saved: the save file " + SaveFolder() +
                            "/prefs.db "),
              std::string::npos)
        << r.output;
    EXPECT_NE(r.output.find(c.reason), std::string::npos) << r.output;
}

// The value has to be saved before the folder is mounted read-only, or the set-up itself would
// fail. The returned mount keeps the folder read-only until the test body ends.
std::optional<Mount> SavedCash(PrefsSetProcess& t) {
    EXPECT_EQ(t.Cricket("--prefs-set TotalCash int 100").exitCode, 0);
    return Mount::ReadOnly(t.SaveFolder());
}

// With the empty prefix a case is named like PrefsSetNotKept.ExitsOneWithTheReason/FullDisk.
INSTANTIATE_TEST_SUITE_P(, PrefsSetNotKept,
                         ::testing::Values(NotKept{"FolderWhereTheFileShouldBe",
                                                   [](PrefsSetProcess& t) -> std::optional<Mount> {
                                                       // A folder takes the place of the database file, so
                                                       // there is nothing to open as a file and no
                                                       // TotalCash can be saved first.
                                                       fs::create_directories(t.SaveFolder() + "/prefs.db");
                                                       return std::nullopt;
                                                   },
                                                   "cannot be used"},
                                           NotKept{"FullDisk",
                                                   [](PrefsSetProcess& t) -> std::optional<Mount> {
                                                       // The folder must exist before a disk can be mounted
                                                       // over it.
                                                       fs::create_directories(t.SaveFolder());
                                                       Mount disk = Mount::SmallDisk(t.SaveFolder(), 64 * 1024);
                                                       // When the mount was refused, nothing is written
                                                       // here: the files would land on the real disk, and
                                                       // the test body is about to skip the case.
                                                       if (disk.mounted()) {
                                                           EXPECT_EQ(
                                                               t.Cricket("--prefs-set TotalCash int 100").exitCode, 0);
                                                           // Written after TotalCash, so that the first save
                                                           // still has room and only the long value runs out of
                                                           // it.
                                                           testing_support::WriteBytes(t.SaveFolder() + "/filler",
                                                                                       std::string(16 * 1024, 'f'));
                                                       }
                                                       return disk;
                                                   },
                                                   "database or disk is full"},
                                           NotKept{"ReadOnlyFolder", SavedCash, "can be read but not written"},
                                           NotKept{"ReadOnlyFile",
                                                   [](PrefsSetProcess& t) -> std::optional<Mount> {
                                                       EXPECT_EQ(t.Cricket("--prefs-set TotalCash int 100").exitCode,
                                                                 0);
                                                       // Only the file is read-only here and the folder
                                                       // around it stays writable, yet the reason expected
                                                       // is the same as for a read-only folder.
                                                       return Mount::ReadOnly(t.SaveFolder() + "/prefs.db");
                                                   },
                                                   "can be read but not written"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrefsSetProcess, AReadOnlySaveIsShownAndPlayedOn) {
    ASSERT_EQ(Cricket("--prefs-set TotalCash int 2500").exitCode, 0);
    ASSERT_EQ(Cricket("--prefs-set SoundManager int 0").exitCode, 0);
    // Both values are saved before this mount; after it no run could store them.
    const Mount readOnly = Mount::ReadOnly(SaveFolder());
    if (!readOnly.mounted()) GTEST_SKIP() << readOnly.problem();

    nlohmann::json dump = Dump();
    // Fatal, because the next two lines index the entries. The dump lists SoundManager ahead of
    // TotalCash, the reverse of the order they were saved in above.
    ASSERT_EQ(dump.size(), 2u) << dump;
    EXPECT_EQ(dump[0]["value"], 0);
    EXPECT_EQ(dump[1]["value"], 2500);
    // A game on it starts with the player's settings, not the first-run defaults.
    const ProcessResult r = Cricket("--headless --frames 30");
    EXPECT_EQ(r.exitCode, 0) << r.output;
    // A save that loads but cannot be written has its own message, distinct from the one for
    // progress kept in memory only, which must not appear.
    EXPECT_NE(r.output.find("your progress is loaded, but changes will not be kept"), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("kept in memory only"), std::string::npos) << r.output;
}

TEST_F(PrefsSetProcess, ValuesThatBeginWithADashAreSet) {
    // The expected value is JSON so that its type counts too: the number -5 and the text "-5" do
    // not compare equal.
    struct Case {
        std::string args;
        nlohmann::json value;
    } cases[] = {
        {"Offset int -5", -5},          {"Offset int -- -7", -7},
        {"Gain float -0.25", -0.25},    {"PlayerName string -- --headless", "--headless"},
        {"PlayerName string -x", "-x"}, {"PlayerName string -- --", "--"},
    };
    // The cases share one save folder, so a later Offset or PlayerName replaces the earlier one;
    // each is therefore read back right after it is set.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        // A lone "--" before the value is not stored: "Offset int -- -7" gives -7, and "PlayerName
        // string -- --" keeps only the second "--". The text "--headless" is likewise stored, not
        // obeyed as an option.
        const ProcessResult r = Cricket("--prefs-set " + c.args);
        ASSERT_EQ(r.exitCode, 0) << r.output;
        // The key is the text before the first space, so "Gain float -0.25" gives "Gain".
        const std::string key = c.args.substr(0, c.args.find(' '));
        bool found = false;
        for (const auto& e : Dump())
            if (e["key"] == key) {
                EXPECT_EQ(e["value"], c.value);
                found = true;
            }
        // Without this, a key missing from the dump would pass unnoticed, since the loop would
        // compare nothing.
        EXPECT_TRUE(found);
    }
}

}  // namespace
