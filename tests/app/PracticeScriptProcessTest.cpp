// `cricket --scene Activity --script`: the whole practice played by the drill bot.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "tests/engine/save/TempDir.h"
#include "tests/support/ProcessRun.h"

namespace {

const std::string kDrillsScript =
    ((std::filesystem::path(CRICKET_SOURCE_DIR) / "tests") / "data" / "drills.txt").string();

TEST(PracticeScriptProcess, PlaysEveryDrillToSuccessAndEndsOnTheChallengeMap) {
    testing_support::TempDir dir;
    const std::string trace = dir.File("t.jsonl");
    const auto r = testing_support::RunCricket(
        dir.Path().string(), "--headless --scene Activity --script " + kDrillsScript + " --trace " + trace,
        "SDL_AUDIODRIVER=dummy");
    // Stops here on a failed run, whose trace could be missing or incomplete.
    ASSERT_EQ(r.exitCode, 0) << r.output;
    std::vector<std::string> results;
    bool challengeMap = false;
    std::istringstream lines(testing_support::ReadText(trace));
    for (std::string line; std::getline(lines, line);) {
        const auto j = nlohmann::json::parse(line);
        // Start events are dropped, so results gets one entry for each other drill event, and a
        // failed attempt stays visible in it.
        if (j["ev"] == "drill" && j["result"] != "start") results.push_back(j["result"]);
        // Each event for screen 2 overwrites the last, so a map that was shown and then hidden
        // again ends as false.
        if (j["ev"] == "screen" && j["id"] == 2) challengeMap = j["shown"];
    }
    // Compares the whole list: a seventh result, a missing one or one that is not a success fails
    // it.
    EXPECT_EQ(results, std::vector<std::string>(6, "success"));
    EXPECT_TRUE(challengeMap);
}

TEST(PracticeScriptProcess, ADrillStepWithoutASkillIsRefusedBeforeTheGameStarts) {
    testing_support::TempDir dir;
    // In turn: no skill, a skill above the range, a word in place of a number, and one argument
    // too many. The same file is rewritten for each.
    for (const char* line : {"drill\n", "drill 1.5\n", "drill fast\n", "drill 1 2\n"}) {
        testing_support::WriteBytes(dir.File("s.txt"), line);
        const auto r = testing_support::RunCricket(
            dir.Path().string(), "--headless --scene Activity --script " + dir.File("s.txt"), "SDL_AUDIODRIVER=dummy");
        EXPECT_EQ(r.exitCode, 2) << line << r.output;
        // The usage text shows that the drill step itself was refused, since exit code 2 alone
        // could come from another bad argument.
        EXPECT_NE(r.output.find("drill SKILL"), std::string::npos) << line << r.output;
    }
}

}  // namespace
