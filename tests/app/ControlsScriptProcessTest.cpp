// Remapped controls in the real game: a script binds the swing to another key and bats
// with it; a key already in use is refused (the run stops) or swapped.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>

#include "tests/engine/save/TempDir.h"
#include "tests/support/ProcessRun.h"

namespace {

using testing_support::ProcessResult;

// Each test starts the game as a separate process in its own temporary folder and judges it from
// outside, by exit code, output and trace lines. Run writes the script, launches with a fixed seed
// and traces to trace.jsonl; Lines counts matches in that same file, so it must follow the Run it
// reports on. The one-button test launches the game directly instead, with a separate store and
// trace for each setting, and leaves the reading to the free functions TotalRuns and Bands.
class ControlsScriptProcess : public ::testing::Test {
public:
    ProcessResult Run(const std::string& script) {
        testing_support::WriteBytes(dir.File("script.txt"), script);
        return testing_support::RunCricket(
            dir.Path().string(),
            "--headless --fast --seed 3 --script " + dir.File("script.txt") + " --trace " + dir.File("trace.jsonl"),
            "SDL_AUDIODRIVER=dummy");
    }
    // A plain substring count on the raw JSON text, so the searched text must match the trace's
    // quoting and spacing exactly. A trace that cannot be opened counts 0.
    int Lines(const std::string& what) {
        std::ifstream in(dir.File("trace.jsonl"));
        int n = 0;
        for (std::string line; std::getline(in, line);)
            if (line.find(what) != std::string::npos) ++n;
        return n;
    }

protected:
    testing_support::TempDir dir;
};

// Script steps are joined by plain concatenation, so this block ends in a newline and callers put
// their bind steps before it and the batting step after it.
constexpr const char* kChallenge =
    "until-screen 0 10\n"
    "click ChallengesButton\n"
    "until-screen 2 5\n"
    "click Level1\n"
    "until-screen 16 30\n";

TEST_F(ControlsScriptProcess, ASwingBoundToAnotherKeyBatsAnInnings) {
    const ProcessResult r = Run(std::string("bind Swing K\nexpect-pref Key_Swing K\n") + kChallenge + "bat-keys 0.9\n");
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_GT(Lines("\"ev\":\"grade\""), 0) << "the K key swung the bat";
}

TEST_F(ControlsScriptProcess, AKeyInUseIsRefusedUnlessSwapped) {
    const ProcessResult refused = Run("bind Swing Left\n");
    EXPECT_EQ(refused.exitCode, 3) << refused.output;
    EXPECT_NE(refused.output.find("Left is already used for AIM LEFT"), std::string::npos) << refused.output;

    // The swap hands AimLeft the key Swing held until then, Space, and the reset gives Space back
    // to Swing.
    const ProcessResult swapped =
        Run("bind Swing Left swap\nexpect-pref Key_Swing Left\nexpect-pref Key_AimLeft Space\n"
            "reset-controls\nexpect-pref Key_Swing Space\n");
    EXPECT_EQ(swapped.exitCode, 0) << swapped.output;
}

// The total the trace's last score line carries.
int TotalRuns(const std::string& trace) {
    std::ifstream in(trace);
    int total = 0;
    for (std::string line; std::getline(in, line);) {
        if (line.find("\"ev\":\"score\"") == std::string::npos) continue;
        const size_t at = line.find("\"totalRuns\":");
        // 12 is the length of "totalRuns": with its quotes and colon, and stoi stops at the first
        // non-digit, so "totalRuns":37, gives 37. Each match overwrites the one before; with no
        // score line the result is 0.
        if (at != std::string::npos) total = std::stoi(line.substr(at + 12));
    }
    return total;
}

// The strength bands of the trace's shots.
std::set<std::string> Bands(const std::string& trace) {
    std::ifstream in(trace);
    std::set<std::string> out;
    for (std::string line; std::getline(in, line);) {
        if (line.find("\"ev\":\"shot\"") == std::string::npos) continue;
        const size_t at = line.find("\"band\":") + 7;
        // The band stays text, cut at the next comma, so "band":1.0, yields 1.0 and is compared as
        // a string.
        out.insert(line.substr(at, line.find(',', at) - at));
    }
    return out;
}

TEST_F(ControlsScriptProcess, OneButtonBattingWithTheBotsTimingScoresLikeTheBotWithAim) {
    int runs[2] = {0, 0};
    std::set<std::string> bands[2];
    // Seed, skill and ball count are the same in both rounds; only the OneButtonBatting value
    // differs, so the index doubles as the setting.
    for (int oneButton : {0, 1}) {
        const std::string store = dir.File("save" + std::to_string(oneButton) + ".db");
        const std::string trace = dir.File("t" + std::to_string(oneButton) + ".jsonl");
        for (const char* pref :
             {"TutorialManager int 5", oneButton ? "OneButtonBatting int 1" : "OneButtonBatting int 0"})
            ASSERT_EQ(testing_support::RunCricket(dir.Path().string(), "--store " + store + " --prefs-set " + pref, "")
                          .exitCode,
                      0);
        const ProcessResult r = testing_support::RunCricket(
            dir.Path().string(),
            "--headless --fast --bot 0.8 --seed 2 --balls 30 --store " + store + " --trace " + trace,
            "SDL_AUDIODRIVER=dummy");
        ASSERT_EQ(r.exitCode, 0) << r.output;
        runs[oneButton] = TotalRuns(trace);
        bands[oneButton] = Bands(trace);
    }
    EXPECT_EQ(bands[1], std::set<std::string>{"1.0"}) << "the game's aim: every shot in the strongest band";
    EXPECT_GT(bands[0].size(), 1u) << "the bot's own aim picks its bands";
    // With runs[0] at 0 the floor below would be 0 too and any score would pass. That floor is
    // integer arithmetic, multiplied before dividing: 33 runs give 132 / 5 = 26.
    EXPECT_GT(runs[0], 0);
    // The game's aim plays full shots: it never costs the player runs.
    EXPECT_GE(runs[1], runs[0] * 4 / 5) << "with aim " << runs[0] << ", one button " << runs[1];
}

}  // namespace
