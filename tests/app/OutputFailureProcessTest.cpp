// A file the game was asked to write is written whole, or the game says which file
// failed and why and exits 1; a command line it cannot act on is refused with exit 2.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "tests/engine/save/TempDir.h"
#include "tests/support/Mounts.h"
#include "tests/support/ProcessRun.h"

namespace {

namespace fs = std::filesystem;
using testing_support::Mount;
using testing_support::ProcessResult;

// The offscreen driver gives a windowed run a surface without a display, and the dummy driver
// keeps audio from needing a sound card. Where even this yields no OpenGL context, the windowed
// tests skip.
constexpr const char* kOffscreen = "SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=offscreen";
// The full-disk trace test also uses this innings: its thirty balls must log more than 16 KiB, so
// a much shorter innings could fit on that disk and exit 0.
constexpr const char* kShortInnings = "--headless --bot 0.7 --seed 1 --balls 30 --fast";

class OutputFailure : public ::testing::Test {
protected:
    // Runs the game in this test's own folder and returns its exit code and output together.
    // Passing env replaces the offscreen settings rather than adding to them.
    ProcessResult Cricket(const std::string& args, const std::string& env = kOffscreen) {
        return testing_support::RunCricket(dir.Path().string(), args, env);
    }
    // Tells a machine that cannot open a window from a failed write. Windowed tests ask this
    // before checking the exit code, otherwise a missing OpenGL context would be reported as a
    // wrong error message.
    static bool NoWindow(const ProcessResult& r) {
        return r.output.find("Could not open the game window") != std::string::npos;
    }
    // A new fixture is built for each test and each parameter, so no save or output carries over
    // from one case to the next.
    testing_support::TempDir dir;
};

struct RefusedFile {
    const char* name;
    std::string args;
    // True where the run opens the game window, which makes the case skippable; a headless case
    // has no such excuse and must fail as expected.
    bool windowed;
    // Holds the path and the system's reason as well as the wording, so a message that names the
    // wrong file or loses the errno text does not match.
    std::string message;
    friend void PrintTo(const RefusedFile& c, std::ostream* os) { *os << c.name; }
};

class FileThatCannotBeWritten : public OutputFailure, public ::testing::WithParamInterface<RefusedFile> {};

// Checks the exit code, the message and the absence of the success line, since a run could report
// the failure and still claim that the screenshot was written.
TEST_P(FileThatCannotBeWritten, FailsTheRunNamingTheFileAndTheReason) {
    const RefusedFile& c = GetParam();
    const ProcessResult r = Cricket(c.args);
    if (c.windowed && NoWindow(r)) GTEST_SKIP() << "no OpenGL context here";
    EXPECT_EQ(r.exitCode, 1) << r.output;
    EXPECT_NE(r.output.find(c.message), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("Screenshot written"), std::string::npos) << r.output;
}

// Opening /dev/full succeeds and writing to it fails with ENOSPC, so those cases reach the errors
// that appear on write, flush or close. The path under /nonexistent fails earlier, at the open,
// with ENOENT. The empty first argument leaves the suite without a prefix, and the lambda names
// each case after its name field, which must therefore be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    , FileThatCannotBeWritten,
    ::testing::Values(RefusedFile{"Trace", std::string(kShortInnings) + " --trace /dev/full", false,
                                  "Could not write the trace to /dev/full (No space left on device)"},
                      RefusedFile{"FrameTimes", std::string(kShortInnings) + " --frame-times /dev/full", false,
                                  "Could not write the frame times to /dev/full (No space left on device)"},
                      RefusedFile{"Recording", "--scene Preview --frames 20 --record /dev/full", true,
                                  "Could not write the input recording to /dev/full (No space left on device)"},
                      RefusedFile{"Screenshot", "--scene Preview --frames 3 --screenshot /dev/full", true,
                                  "Could not write the screenshot /dev/full: No space left on device"},
                      RefusedFile{"ScreenshotInNoFolder",
                                  "--scene Preview --frames 3 --screenshot /nonexistent/shot.png", true,
                                  "Could not write the screenshot /nonexistent/shot.png: No such file or directory"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(OutputFailure, APrefsDumpThatCannotBeWrittenFails) {
    // Saves one preference first, so that the dump has an entry to print.
    ASSERT_EQ(Cricket("--prefs-set PlayerName string Lara").exitCode, 0);
    // Only standard output goes to the full device; the message comes through the pipe.
    const ProcessResult r = testing_support::RunShell("XDG_DATA_HOME='" + dir.Path().string() +
                                                      "' " CRICKET_BINARY " --prefs-dump 2>&1 >/dev/full");
    EXPECT_EQ(r.exitCode, 1) << r.output;
    EXPECT_NE(r.output.find("Could not write the saved preferences to standard output"), std::string::npos) << r.output;
}

TEST_F(OutputFailure, ATraceOnAFullDiskKeepsWholeLinesAndFailsTheRun) {
    fs::create_directory(dir.File("disk"));
    // The disk holds 16 * 1024 = 16384 bytes, so writing starts well and fails partway, unlike
    // /dev/full where nothing is ever stored. As a local, the Mount is destroyed before the
    // fixture's dir, which contains its mount point.
    const Mount disk = Mount::SmallDisk(dir.File("disk"), 16 * 1024);
    // Mounting may not be permitted where the tests run, so that skips the test with the reason
    // instead of failing it.
    if (!disk.mounted()) GTEST_SKIP() << disk.problem();
    const std::string trace = dir.File("disk/trace.jsonl");
    const ProcessResult r = Cricket(std::string(kShortInnings) + " --trace " + trace);
    EXPECT_EQ(r.exitCode, 1) << r.output;
    EXPECT_NE(r.output.find("Could not write the trace to " + trace + " (No space left on device)"), std::string::npos)
        << r.output;

    const std::string text = testing_support::ReadText(trace);
    // Must stop the test when it fails: back() on an empty string is undefined, and the loop below
    // would pass without having checked a line. The 4096 bytes also show that a good part of the
    // trace was kept before the disk filled.
    ASSERT_GT(text.size(), 4096u);
    EXPECT_EQ(text.back(), '\n');
    std::istringstream in(text);
    // With exceptions turned off, parse returns a discarded value for a cut line, so the test
    // reports that line's text and goes on to the next.
    for (std::string line; std::getline(in, line);)
        EXPECT_FALSE(nlohmann::json::parse(line, nullptr, false).is_discarded()) << line;
}

TEST_F(OutputFailure, AScreenshotOnAFullDiskLeavesNoCutShortPicture) {
    fs::create_directory(dir.File("disk"));
    // Relies on the picture being larger than 16384 bytes; a smaller one would fit and the run
    // would succeed.
    const Mount disk = Mount::SmallDisk(dir.File("disk"), 16 * 1024);
    if (!disk.mounted()) GTEST_SKIP() << disk.problem();
    const std::string shot = dir.File("disk/shot.png");
    const ProcessResult r = Cricket("--scene Preview --frames 3 --screenshot " + shot);
    if (NoWindow(r)) GTEST_SKIP() << "no OpenGL context here";
    EXPECT_EQ(r.exitCode, 1) << r.output;
    EXPECT_NE(r.output.find("Could not write the screenshot " + shot + ": No space left on device"), std::string::npos)
        << r.output;
    // Looks while disk is still in scope, so it sees the small disk's contents and not the bare
    // folder beneath.
    EXPECT_TRUE(fs::is_empty(dir.File("disk")));  // neither the picture nor a part of it
}

struct BadArgument {
    const char* name;
    // Pasted into a shell command unquoted, so '' reaches the game as an empty argument and spaces
    // separate arguments.
    std::string args;
    std::string message;
    friend void PrintTo(const BadArgument& c, std::ostream* os) { *os << c.name; }
};

class ArgumentRefused : public OutputFailure, public ::testing::WithParamInterface<BadArgument> {};

// Goes through RunShell to put timeout in front of the game. A run that hangs is ended after 60
// seconds with timeout's own code 124, which fails the check for 2.
TEST_P(ArgumentRefused, WithExitTwoBeforeTheGameStarts) {
    const BadArgument& c = GetParam();
    // Without a refusal each of these would run (or wait for a window) until killed.
    const ProcessResult r =
        testing_support::RunShell("cd '" + dir.Path().string() + "' && XDG_DATA_HOME='" + dir.Path().string() + "' " +
                                  kOffscreen + " timeout 60 " CRICKET_BINARY " " + c.args + " 2>&1");
    EXPECT_EQ(r.exitCode, 2) << r.output;
    EXPECT_NE(r.output.find(c.message), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("Stopped after"), std::string::npos) << r.output;
}

// NaN has its own case because every ordered comparison with it is false, so a range check can
// miss it, while 1.5 is a number that only the range refuses. The window cases share one message:
// 100x100 is below the minimum and 1024 has no height. UnknownOption looks just for the option's
// name, leaving the rest of the wording free.
INSTANTIATE_TEST_SUITE_P(
    , ArgumentRefused,
    ::testing::Values(
        BadArgument{"ScreenshotWithoutAWindow", "--headless --screenshot shot.png",
                    "--screenshot needs the game window; it cannot be used with --headless"},
        BadArgument{"EmptyScreenshotPath", "--headless --screenshot ''", "--screenshot: the file name is empty"},
        BadArgument{"EmptyTracePath", "--headless --trace ''", "--trace: the file name is empty"},
        BadArgument{"EmptyFrameTimesPath", "--headless --frame-times ''", "--frame-times: the file name is empty"},
        BadArgument{"EmptyRecordPath", "--record ''", "--record: the file name is empty"},
        BadArgument{"EmptyReplayPath", "--headless --replay ''", "--replay: the file name is empty"},
        BadArgument{"NanSkill", "--headless --bot nan", "--bot: nan is not a number"},
        BadArgument{"SkillOutOfRange", "--headless --bot 1.5", "--bot: Value 1.5 not in range"},
        BadArgument{"UnknownOption", "--headless --overs 5", "--overs"},
        BadArgument{"PrefsSetShort", "--prefs-set Volume float", "--prefs-set needs KEY KIND VALUE"},
        BadArgument{"WindowTooSmall", "--window 100x100", "a size WIDTHxHEIGHT from 320x240 to 7680x4320"},
        BadArgument{"WindowNoSize", "--window 1024", "a size WIDTHxHEIGHT from 320x240 to 7680x4320"},
        BadArgument{"WindowHeadless", "--headless --window 1024x600",
                    "--window sizes the game window; a headless run has none and a replay keeps its own"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
