// Career statistics live in the save: two innings in two processes add up, and a
// reset from the statistics screen (confirmed) clears them for good.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/engine/save/TempDir.h"
#include "tests/support/ProcessRun.h"

namespace {

using testing_support::RunCricket;

// Both helpers use one store in the test's folder, so each innings adds to what the one before it
// saved.
class CareerStatsProcess : public ::testing::Test {
protected:
    std::string Store() const { return (dir.Path() / "save.db").string(); }
    std::string Home() const { return dir.Path().string(); }
    // The summary of an innings batted by the bot on the store.
    nlohmann::json Innings(int seed) {
        // The seed is part of the file name, so innings with different seeds keep separate traces.
        const std::string trace = (dir.Path() / ("t" + std::to_string(seed) + ".jsonl")).string();
        const auto run =
            RunCricket(Home(), "--headless --bot 0.8 --seed " + std::to_string(seed) +
                                   " --mode FiveOversMatch --fast --store '" + Store() + "' --trace '" + trace + "'");
        EXPECT_EQ(run.exitCode, 0) << run.output;
        std::ifstream in(trace);
        // Stays null when the trace has no summary line, which the test catches with is_object
        // before it reads any figure.
        nlohmann::json summary;
        for (std::string line; std::getline(in, line);)
            if (auto j = nlohmann::json::parse(line); j["ev"] == "summary") summary = j;
        return summary;
    }
    // The saved values by key.
    nlohmann::json Saved() {
        const auto run = RunCricket(Home(), "--prefs-dump --store '" + Store() + "'", "", false);
        EXPECT_EQ(run.exitCode, 0);
        // The dump is an array of entries, turned here into one object so that a figure can be
        // looked up by its key. The whole output is parsed as JSON, so it must hold nothing else.
        nlohmann::json byKey = nlohmann::json::object();
        for (const auto& entry : nlohmann::json::parse(run.output))
            byKey[entry["key"].get<std::string>()] = entry["value"];
        return byKey;
    }
    testing_support::TempDir dir;
};

TEST_F(CareerStatsProcess, TwoInningsAddUpAcrossProcessesAndAResetClearsThem) {
    const nlohmann::json first = Innings(4);
    const nlohmann::json second = Innings(9);
    ASSERT_TRUE(first.is_object() && second.is_object()) << "an innings was not decided";
    const nlohmann::json saved = Saved();
    // A key that was never saved reads as -1, which keeps it apart from a saved 0.
    const auto figure = [&](const char* name) { return saved.value(std::string("Career_FiveOversMatch_") + name, -1); };
    EXPECT_EQ(figure("Innings"), 2);
    EXPECT_EQ(figure("Runs"), first["runs"].get<int>() + second["runs"].get<int>());
    EXPECT_EQ(figure("Balls"), first["balls"].get<int>() + second["balls"].get<int>());
    // The best score is the larger of the two innings, not their sum: 30 and 45 runs would give
    // Best 45 and Runs 75.
    EXPECT_EQ(figure("Best"), std::max(first["runs"].get<int>(), second["runs"].get<int>()));
    EXPECT_EQ(figure("Fours"), first["fours"].get<int>() + second["fours"].get<int>());
    EXPECT_EQ(figure("Grade3"), first["grades"]["PERFECT"].get<int>() + second["grades"]["PERFECT"].get<int>());
    EXPECT_FALSE(saved.contains("Career_Chellenges_Innings"));  // no other mode played

    // The reset asks first; cancelled, nothing changes; confirmed, every figure is 0.
    const std::string script = (dir.Path() / "reset.txt").string();
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // script before the game reads it. The first expect-pref shows that a cancelled reset keeps
    // both innings, the second that a confirmed one takes effect within the same run.
    std::ofstream(script) << "show-screen 27\n"
                             "click ResetStatisticsButton\n"
                             "click CancelResetButton\n"
                             "expect-pref Career_FiveOversMatch_Innings 2\n"
                             "click ResetStatisticsButton\n"
                             "click ConfirmResetButton\n"
                             "expect-pref Career_FiveOversMatch_Innings 0\n";
    const auto reset = RunCricket(Home(), "--headless --store '" + Store() + "' --script '" + script + "'");
    ASSERT_EQ(reset.exitCode, 0) << reset.output;
    const nlohmann::json after = Saved();
    // The default of -1 means that the reset must leave each key in the save with the value 0; a
    // key that was removed would fail here.
    for (const char* name : {"Innings", "Runs", "Balls", "Best", "Fours", "Sixes", "Grade3"})
        EXPECT_EQ(after.value(std::string("Career_FiveOversMatch_") + name, -1), 0) << name;
}

}  // namespace
