// `cricket --script`: the steps driving the real interface and the run's exit codes.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "tests/engine/save/TempDir.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/ProcessRun.h"

namespace {

using testing_support::ProcessResult;

// Feeds step scripts to the built game and checks how each run ends: 0 when every step passed, 1
// when a change could not be saved, 2 when the script can't be read and 3 when a step fails or is
// cut short. Most tests go through Run, which writes the script to the temporary folder and
// launches the game headless; tables of Failing pair a script with the log text it must cause.
// Tests that need a timeout or a file size limit around the process build their own shell command.
class ScriptProcess : public ::testing::Test {
public:
    // Each call overwrites the same script.txt, so a test must be done with one run before
    // starting the next. The extra arguments follow the script's, which lets a test add a store or
    // a frame limit.
    ProcessResult Run(const std::string& script, const std::string& more = "") {
        testing_support::WriteBytes(dir.File("script.txt"), script);
        return testing_support::RunCricket(
            dir.Path().string(), "--headless --script " + dir.File("script.txt") + " " + more, "SDL_AUDIODRIVER=dummy");
    }

protected:
    testing_support::TempDir dir;
};

TEST_F(ScriptProcess, PlaysAnInningsThroughTheInterfaceAndEndsWell) {
    // The comment line, the blank line and the spaces around some steps are deliberate input: exit
    // code 0 shows that the reader accepts them all.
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

// The message is a fragment searched for anywhere in the output, so it can leave out the parts
// that vary. The expected exit code belongs to the test using the table, not to the row.
struct Failing {
    const char* script;
    const char* message;  // in the log
};

TEST_F(ScriptProcess, AStepTheGameDoesNotBearOutStopsTheRunWithExitCode3) {
    const Failing cases[] = {
        {"until-screen 0 10\nclick Bowl Faster\n", "line 2 (click Bowl Faster) failed: no active button"},
        {"until-screen 14 2\n", "line 1 (until-screen 14 2) failed: screen 14 did not show within 2"},
        {"wait 0.2\nexpect-pref Game_Started 0\n", "stored \"Game_Started\" is 1, not 0"},
        {"expect-pref PlayerName Somebody\n", "nothing is stored under \"PlayerName\""},
    };
    for (const Failing& c : cases) {
        // Names the script in any failure, since all rows fail at the same source lines.
        SCOPED_TRACE(c.script);
        const ProcessResult r = Run(c.script);
        EXPECT_EQ(r.exitCode, 3) << r.output;
        EXPECT_NE(r.output.find(c.message), std::string::npos) << r.output;
    }
}

TEST_F(ScriptProcess, AScriptCutShortByFramesIsNotASuccess) {
    // The step may wait 1000 seconds, so the 20 frames run out first and leave it pending.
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
        {"real-time-limit soon\n", "real-time-limit needs a number of seconds >= 0"},
    };
    for (const Failing& c : cases) {
        SCOPED_TRACE(c.script);
        const ProcessResult r = Run(c.script);
        EXPECT_EQ(r.exitCode, 2) << r.output;
        EXPECT_NE(r.output.find(c.message), std::string::npos) << r.output;
        EXPECT_EQ(r.output.find("First interactive frame"), std::string::npos) << "the game must not start";
    }
    // Launched without Run, which would have written a script; a file that isn't there is refused
    // with the same code as one that can't be read.
    const ProcessResult missing =
        testing_support::RunCricket(dir.Path().string(), "--headless --script " + dir.File("none.txt"));
    EXPECT_EQ(missing.exitCode, 2);
}

TEST_F(ScriptProcess, RunsOnTheStoreItIsGivenAndOtherwiseOnAFreshSave) {
    const std::string store = " --store " + dir.File("S");
    // A separate process stores the value, so the next run can only get it from the store on disk.
    // This is an ASSERT because the checks below mean nothing if the value was not stored.
    ASSERT_EQ(testing_support::RunCricket(dir.Path().string(), store + " --prefs-set TotalCash int 725").exitCode, 0);
    EXPECT_EQ(Run("expect-pref TotalCash 725\n", store).exitCode, 0);
    EXPECT_EQ(Run("expect-pref TotalCash 725\n").exitCode, 3);  // an in-memory save of its own
}

// The rating dialog stops the game behind it (the time scale at 0), so game time stands
// still: each waiting step gives up after its real-time limit and says what the game shows.
TEST_F(ScriptProcess, AWaitingStepOfAFrozenGameGivesUpInRealTimeSayingWhatTheGameShows) {
    // Must follow directly after the "(0 s of game time went by)" part of each message, so the
    // check below joins the two and looks for them as one text.
    const std::string frozen =
        "; the game shows screen 0 (main menu); the rating dialog is open; scene MainMenu; "
        "the time scale is 0";
    // Rows that name a line say 4 because three set-up lines are put in front of each script. In
    // the first row the step's own 60 seconds can't pass while game time stands still, so only the
    // real-time limit of 1 second can end it.
    const Failing cases[] = {
        {"until-screen 19 60\n", "line 4 (until-screen 19 60) failed: screen 19 did not show within 1 s of real time"},
        {"until-button 60 Nowhere\n",
         "failed: no active button named or labelled \"Nowhere\" showed within 1 s of real"},
        {"bat 0.9\n", "line 4 (bat 0.9) failed: the batting scene did not come up within 1 s of real time"},
        {"drill 1\n", "failed: the practice scene did not come up within 1 s of real time"},
        {"mini 1\n", "failed: the mini game did not come up within 1 s of real time"},
    };
    for (const Failing& c : cases) {
        SCOPED_TRACE(c.script);
        // The order matters: the menu has to be up before the dialog opens over it, since the
        // expected text names both, and the limit is set before the step it is meant to end.
        const ProcessResult r = Run(std::string("until-screen 0 10\nrate-prompt\nreal-time-limit 1\n") + c.script);
        EXPECT_EQ(r.exitCode, 3) << r.output;
        EXPECT_NE(r.output.find(c.message), std::string::npos) << r.output;
        EXPECT_NE(r.output.find("1 s of real time (0 s of game time went by)" + frozen), std::string::npos) << r.output;
    }
    // The wheel stops with the game: it turns on game time.
    const ProcessResult wheel =
        Run("until-screen 0 10\nopen-wheel\nwait 1\nclick SpinButton\nrate-prompt\nreal-time-limit 1\n"
            "until-wheel-stops 15\n");
    // The spin is clicked before the dialog opens, so the wheel is already turning when time stops
    // and its 15 seconds can't run out.
    EXPECT_EQ(wheel.exitCode, 3) << wheel.output;
    EXPECT_NE(
        wheel.output.find("the wheel did not stop turning within 1 s of real time (0 s of game time went by)" + frozen),
        std::string::npos)
        << wheel.output;
}

TEST_F(ScriptProcess, WithoutARealTimeLimitOfItsOwnUntilScreenGivesUpThirtySecondsAfterItsGameTime) {
    testing_support::WriteBytes(dir.File("script.txt"), "until-screen 0 10\nrate-prompt\nuntil-screen 19 0.5\n");
    // A step that never gives up would run for ever: the shell stops it.
    const ProcessResult r =
        testing_support::RunShell("timeout 100 env SDL_AUDIODRIVER=dummy XDG_DATA_HOME='" + dir.Path().string() +
                                  "' " CRICKET_BINARY " --headless --script '" + dir.File("script.txt") + "' 2>&1");
    // If the shell had to stop the game, timeout would return 124, so 3 proves that the step gave
    // up by itself.
    EXPECT_EQ(r.exitCode, 3) << r.output;
    // The limit reported is the step's own 0.5 seconds plus the 30 second allowance: 30.5.
    EXPECT_NE(r.output.find("line 3 (until-screen 19 0.5) failed: screen 19 did not show within 30.5 s of real time "
                            "(0 s of game time went by); the game shows screen 0 (main menu); the rating dialog is "
                            "open"),
              std::string::npos)
        << r.output;
}

// The store packs' counters are the first changes the disk has no room for (each pack's
// payout is written whole with its counter, so the limit is set below the first one): the
// step during which a change was lost fails the run with exit code 1, and the coins the
// script would have checked are not in the save.
TEST_F(ScriptProcess, AChangeTheDiskHadNoRoomForFailsTheRunWithExitCode1) {
    const std::string store = dir.File("S");
    // The closing expect-pref is not meant to be reached: the run has to fail earlier, at the step
    // during which the save was lost.
    testing_support::WriteBytes(dir.File("script.txt"),
                                "wait 1\nshow-screen 8\nclick WatchPack1\nad-watch\nwait 2\nclick WatchPack1\n"
                                "ad-watch\nwait 2\nexpect-pref TotalCash 200\n");
    // The limit is 48 * 1024 = 49152 bytes. It is set in the shell that launches the game, so the
    // test's own process can still write its files.
    const ProcessResult r = testing_support::RunShell(testing_support::FileSizeLimit::ShellPrefix(48 * 1024) +
                                                      "SDL_AUDIODRIVER=dummy XDG_DATA_HOME='" + dir.Path().string() +
                                                      "' " CRICKET_BINARY " --headless --store '" + store +
                                                      "' --script '" + dir.File("script.txt") + "' 2>&1");
    // Checked first because without a failed write the exit code and message below would say
    // nothing about a full disk.
    ASSERT_NE(r.output.find("Could not save preference"), std::string::npos) << "the disk did not fill\n" << r.output;
    EXPECT_EQ(r.exitCode, 1) << r.output;
    EXPECT_NE(r.output.find("failed: a change was not saved: the save file " + store + " was not written: "),
              std::string::npos)
        << r.output;
    // A new process without the limit opens the same store, so this shows what reached the disk
    // and not what the failed run held in memory.
    const ProcessResult dump =
        testing_support::RunCricket(dir.Path().string(), "--store '" + store + "' --prefs-dump", "", false);
    ASSERT_EQ(dump.exitCode, 0) << dump.output;
    // Only a TotalCash of exactly 200 is ruled out; the save may lack the key or hold another
    // amount.
    for (const auto& entry : nlohmann::json::parse(dump.output))
        EXPECT_FALSE(entry["key"] == "TotalCash" && entry["value"] == 200) << dump.output;
}

}  // namespace
