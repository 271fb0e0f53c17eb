// Files named on the command line that are not what the game expects: a FIFO, a device,
// a folder, a link or a file far too long. The game says so at once, by name, and
// leaves the thing exactly as it was; none of them stalls the start or is read without end.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>

#include "tests/engine/save/TempDir.h"
#include "tests/support/ProcessRun.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ProcessResult;

class PlayerFiles : public ::testing::Test {
public:
    // Without the checks some of these runs would wait for ever: the time-out ends them.
    ProcessResult Cricket(const std::string& args) {
        const std::string home = dir.Path().string();
        return testing_support::RunShell("cd '" + home + "' && SDL_AUDIODRIVER=dummy XDG_DATA_HOME='" + home +
                                         "' XDG_CONFIG_HOME='" + home + "/config' timeout -k 5 60 " CRICKET_BINARY " " +
                                         args + " 2>&1");
    }
    std::string Fifo(const std::string& name) {
        const std::string path = dir.File(name);
        EXPECT_EQ(::mkfifo(path.c_str(), 0666), 0);
        ::chmod(path.c_str(), 0666);
        return path;
    }
    static unsigned EntryMode(const std::string& path) {
        struct stat st {};
        EXPECT_EQ(::lstat(path.c_str(), &st), 0) << path;
        return st.st_mode & 07777;
    }

    testing_support::TempDir dir;
};

struct NotAStore {
    const char* name;
    std::function<void(const std::string& path)> make;
    const char* kind;  // as the message names it
    friend void PrintTo(const NotAStore& c, std::ostream* os) { *os << c.name; }
};

class StoreThatIsNoSave : public PlayerFiles, public ::testing::WithParamInterface<NotAStore> {};

TEST_P(StoreThatIsNoSave, IsNeitherDumpedNorTouched) {
    const std::string store = dir.File("S");
    GetParam().make(store);
    const unsigned mode = EntryMode(store);

    const ProcessResult r = Cricket("--prefs-dump --store " + store);
    EXPECT_EQ(r.exitCode, 1) << r.output;
    EXPECT_NE(r.output.find("Cannot open the save store to dump it: the save file " + store + " cannot be used"),
              std::string::npos)
        << r.output;
    EXPECT_NE(r.output.find(GetParam().kind), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("[]"), std::string::npos) << r.output;
    EXPECT_EQ(EntryMode(store), mode);
    EXPECT_TRUE(testing_support::FilesStartingWith(dir.Path(), "S.damaged-").empty());
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, StoreThatIsNoSave,
    ::testing::Values(NotAStore{"Folder", [](const std::string& p) { fs::create_directory(p); }, "a directory"},
                      NotAStore{"Fifo",
                                [](const std::string& p) {
                                    ::mkfifo(p.c_str(), 0666);
                                    ::chmod(p.c_str(), 0666);
                                },
                                "a FIFO"},
                      NotAStore{"Link", [](const std::string& p) { fs::create_symlink("/dev/null", p); },
                                "a symbolic link"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayerFiles, AnEventLogThatIsAFifoIsReportedNotWaitedOn) {
    const std::string log = Fifo("S.events");
    const ProcessResult r = Cricket("--events-dump --store " + dir.File("S"));
    EXPECT_EQ(r.exitCode, 1) << r.output;
    EXPECT_NE(r.output.find(log + ": it is a FIFO, not a regular file"), std::string::npos) << r.output;
    EXPECT_EQ(EntryMode(log), 0666u);
}

struct InputCase {
    const char* name;
    // The arguments, with `file` set to the file they name (made here).
    std::function<std::string(PlayerFiles& t, std::string& file)> args;
    int exitCode;
    std::string message;  // after the file's name
    friend void PrintTo(const InputCase& c, std::ostream* os) { *os << c.name; }
};

class InputFileRefused : public PlayerFiles, public ::testing::WithParamInterface<InputCase> {};

TEST_P(InputFileRefused, AtOnceWithTheFileAndTheReason) {
    std::string file;
    const std::string args = GetParam().args(*this, file);
    const ProcessResult r = Cricket(args);
    EXPECT_EQ(r.exitCode, GetParam().exitCode) << r.output;
    EXPECT_NE(r.output.find(file + ": " + GetParam().message), std::string::npos) << r.output;
}

// Each reader given a FIFO with no writer, which an ordinary open would wait on for ever.
InputCase FifoCase(const char* name, const char* option, const char* run, int exitCode) {
    return {name,
            [=](PlayerFiles& t, std::string& file) {
                file = t.Fifo(std::string(name) + ".in");
                return std::string(run) + " " + option + " " + file;
            },
            exitCode, "is a FIFO, not a regular file"};
}

const char* kOneFrame = "--headless --frames 1";

INSTANTIATE_TEST_SUITE_P(Readers, InputFileRefused,
                         ::testing::Values(InputCase{"AdsConfigDevice",
                                                     [](PlayerFiles&, std::string& file) {
                                                         file = "/dev/zero";  // endless bytes
                                                         return std::string(kOneFrame) + " --ads-config " + file;
                                                     },
                                                     2, "is a character device, not a regular file"},
                                           InputCase{"AdsConfigTooLong",
                                                     [](PlayerFiles& t, std::string& file) {
                                                         // Valid JSON, but a byte longer than a settings file may be.
                                                         file = t.dir.File("ads.json");
                                                         testing_support::WriteBytes(
                                                             file, "{}" + std::string(1024 * 1024 - 1, ' '));
                                                         return std::string(kOneFrame) + " --ads-config " + file;
                                                     },
                                                     2, "is longer than 1048576 bytes"},
                                           FifoCase("AdsConfigFifo", "--ads-config", kOneFrame, 2),
                                           // A remote configuration that does not read is a failed fetch: play goes on.
                                           FifoCase("RemoteConfigFifo", "--remote-config",
                                                    "--headless --fast --bot 0.9 --balls 1", 0),
                                           FifoCase("ScriptFifo", "--script", "--headless", 2),
                                           FifoCase("ReplayFifo", "--replay", "--headless", 2)),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
