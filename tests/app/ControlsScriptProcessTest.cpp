// Remapped controls in the real game: a script binds the swing to another key and bats
// with it; a key already in use is refused (the run stops) or swapped.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "tests/engine/save/TempDir.h"
#include "tests/support/ProcessRun.h"

namespace {

using testing_support::ProcessResult;

class ControlsScriptProcess : public ::testing::Test {
public:
    ProcessResult Run(const std::string& script) {
        testing_support::WriteBytes(dir.File("script.txt"), script);
        return testing_support::RunCricket(
            dir.Path().string(),
            "--headless --fast --seed 3 --script " + dir.File("script.txt") + " --trace " + dir.File("trace.jsonl"),
            "SDL_AUDIODRIVER=dummy");
    }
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

    const ProcessResult swapped =
        Run("bind Swing Left swap\nexpect-pref Key_Swing Left\nexpect-pref Key_AimLeft Space\n"
            "reset-controls\nexpect-pref Key_Swing Space\n");
    EXPECT_EQ(swapped.exitCode, 0) << swapped.output;
}

}  // namespace
