// `cricket --script`: the steps driving the real interface and the run's exit codes.
#include <gtest/gtest.h>

#include <string>

#include "tests/engine/save/TempDir.h"
#include "tests/support/ProcessRun.h"

namespace {

using testing_support::ProcessResult;

// Each test writes a script into a temporary folder, starts the game on it as a separate headless
// process and judges the run by its exit code and output alone. The codes tell three endings
// apart: 0 when the script reached its end, 3 when a step failed or the run stopped first, and 2
// when the script could not be read. Each test gets a new fixture and so a new folder, but runs
// within one test share it.
class ScriptProcess : public ::testing::Test {
public:
    // Overwrites the same script.txt on each call, which works because the previous process has
    // already ended. The flags in more go after the script path, so a test can add a frame limit
    // or a store.
    ProcessResult Run(const std::string& script, const std::string& more = "") {
        testing_support::WriteBytes(dir.File("script.txt"), script);
        return testing_support::RunCricket(
            dir.Path().string(), "--headless --script " + dir.File("script.txt") + " " + more, "SDL_AUDIODRIVER=dummy");
    }

protected:
    testing_support::TempDir dir;
};

TEST_F(ScriptProcess, PlaysAnInningsThroughTheInterfaceAndEndsWell) {
    // The blank line, the comment and the spaces around some steps are part of the test, since the
    // reader has to skip or trim them.
    const ProcessResult r =
        Run("# a beat-your-best innings from the main menu, batted by the bot\n"
            "\n"
            "until-screen 0 10\n"
            "click BeatYourBestButton\n"
            "until-screen 16 10\n"
            "   click OK\n"
            "bat 0.9\n"
            "until-screen 14 10   \n"
            "expect-pref Game_Started 1\n"
            "key Escape\n"
            "wait 0.5\n");
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("finished"), std::string::npos) << r.output;
}

// Serves both tables of bad scripts. The message is a fragment looked for anywhere in the output,
// so it need not be the whole line.
struct Failing {
    const char* script;
    const char* message;  // in the log
};

TEST_F(ScriptProcess, AStepTheGameDoesNotBearOutStopsTheRunWithExitCode3) {
    // The label in the first case contains a space, so click must take the rest of its line as one
    // name. These scripts all read correctly and fail only once the game is running, hence 3 and
    // not 2.
    const Failing cases[] = {
        {"until-screen 0 10\nclick Bowl Faster\n", "line 2 (click Bowl Faster) failed: no active button"},
        {"until-screen 14 2\n", "line 1 (until-screen 14 2) failed: screen 14 did not show within 2"},
        {"wait 0.2\nexpect-pref Game_Started 0\n", "stored \"Game_Started\" is 1, not 0"},
        {"expect-pref PlayerName Somebody\n", "nothing is stored under \"PlayerName\""},
    };
    for (const Failing& c : cases) {
        SCOPED_TRACE(c.script);
        const ProcessResult r = Run(c.script);
        EXPECT_EQ(r.exitCode, 3) << r.output;
        EXPECT_NE(r.output.find(c.message), std::string::npos) << r.output;
    }
}

TEST_F(ScriptProcess, AScriptCutShortByFramesIsNotASuccess) {
    // The frame limit ends the run while the step is still waiting out its 1000, so it has neither
    // passed nor timed out.
    const ProcessResult r = Run("until-screen 14 1000\n", "--frames 20");
    EXPECT_EQ(r.exitCode, 3) << r.output;
}

TEST_F(ScriptProcess, ALineThatDoesNotReadIsRefusedWithExitCode2NamingIt) {
    const Failing cases[] = {
        {"wait 1\njump 3\n", "line 2 (jump 3): unknown step \"jump\""},
        {"click\n", "line 1 (click): click needs"},
        {"until-screen 99\n", "line 1 (until-screen 99)"},
        {"until-screen 3 soon\n", "usage: until-screen N [SECONDS]"},
        {"# fine\nwait -1\n", "line 2 (wait -1)"},
        {"bat 1.5\n", "bat needs a skill from 0 to 1"},
        {"key Jump\n", "line 1 (key Jump)"},
        {"expect-pref TotalCash\n", "expect-pref needs a key and a value"},
        {"set-pref TotalCash int\n", "set-pref needs a key, a kind and a value"},
        {"set-pref TotalCash int lots\n", "\"lots\" is not a 32-bit integer"},
        {"set-pref TotalCash money 5\n", "unknown kind"},
        {"consent maybe\n", "consent needs agree or decline"},
        {"focus-away soon\n", "focus-away takes at most one number"},
        {"expect-banner mrec up\n", "expect-banner needs banner or mrec, on or off"},
    };
    for (const Failing& c : cases) {
        SCOPED_TRACE(c.script);
        const ProcessResult r = Run(c.script);
        EXPECT_EQ(r.exitCode, 2) << r.output;
        EXPECT_NE(r.output.find(c.message), std::string::npos) << r.output;
        EXPECT_EQ(r.output.find("First interactive frame"), std::string::npos) << "the game must not start";
    }
    const ProcessResult missing =
        testing_support::RunCricket(dir.Path().string(), "--headless --script " + dir.File("none.txt"));
    EXPECT_EQ(missing.exitCode, 2);
}

TEST_F(ScriptProcess, RunsOnTheStoreItIsGivenAndOtherwiseOnAFreshSave) {
    const std::string store = " --store " + dir.File("S");
    // An assertion, because the checks below mean nothing unless 725 was really stored.
    ASSERT_EQ(testing_support::RunCricket(dir.Path().string(), store + " --prefs-set TotalCash int 725").exitCode, 0);
    EXPECT_EQ(Run("expect-pref TotalCash 725\n", store).exitCode, 0);
    EXPECT_EQ(Run("expect-pref TotalCash 725\n").exitCode, 3);  // an in-memory save of its own
}

}  // namespace
