// `cricket --script tests/data/hub-loop.script` on a save past the tutorial: the whole hub
// from the main menu and back — the ladder, single wicket and its rematch, five overs,
// beat-your-best with a revive — with every coin the trace reports in the saved balance.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "tests/engine/save/TempDir.h"
#include "tests/support/ProcessRun.h"

namespace {

const std::string kScript =
    (std::filesystem::path(__FILE__).parent_path().parent_path() / "data" / "hub-loop.script").string();

TEST(HubLoopScriptProcess, EveryModeFromTheMainMenuPaysIntoTheSaveAndComesBackToTheMenu) {
    testing_support::TempDir dir;
    const std::string store = "--store " + dir.File("save.db");
    const std::string trace = dir.File("t.jsonl");
    const std::string home = dir.Path().string();
    ASSERT_EQ(testing_support::RunCricket(home, store + " --prefs-set TutorialManager int 5").exitCode, 0);
    const auto run = testing_support::RunCricket(
        home, "--headless --seed 7 " + store + " --script " + kScript + " --trace " + trace, "SDL_AUDIODRIVER=dummy");
    ASSERT_EQ(run.exitCode, 0) << run.output;

    std::vector<int> results, fees;
    int cleared = 0, climbs = 0, draws = 0, balance = 0, deltas = 0;
    bool mainMenuLast = false;
    std::istringstream lines(testing_support::ReadText(trace));
    for (std::string line; std::getline(lines, line);) {
        const auto j = nlohmann::json::parse(line);
        // Results that are not for a match are left out, so the positions in this list follow the
        // order of the matches played.
        if (j["ev"] == "result" && j["for"] == "match") results.push_back(j["screen"]);
        if (j["ev"] == "level") cleared = j["cleared"];
        if (j["ev"] == "rank") ++climbs;
        if (j["ev"] == "opponent_drawn") ++draws;
        if (j["ev"] == "coins") {
            // The sum of all changes and the last balance reported are kept apart, so that the
            // save can be checked against each of them.
            deltas += j["delta"].get<int>();
            balance = j["balance"];
            // A fee is a negative change: a stake of 100 is stored here as -100.
            if (j["kind"] == "single_wicket_fee") fees.push_back(j["delta"]);
        }
        if (j["ev"] == "screen" && j["id"] == 0) mainMenuLast = j["shown"];
    }
    // Two levels won, single wicket twice, five overs (won or lost), beat-your-best out twice.
    ASSERT_EQ(results.size(), 7u);
    // The size was asserted above, so the fixed positions are in range. The first four are the two
    // levels and the two single wicket matches.
    EXPECT_EQ(std::vector<int>(results.begin(), results.begin() + 4), (std::vector<int>{5, 5, 7, 7}));
    // The script does not settle who wins the five overs, so the screen for either outcome is
    // accepted.
    EXPECT_TRUE(results[4] == 3 || results[4] == 15) << results[4];
    EXPECT_EQ(results[5], 14);
    EXPECT_EQ(results[6], 14) << "the revived innings ends on its own card";
    EXPECT_EQ(fees, (std::vector<int>{-100, -100})) << "the stake is taken for the match and the rematch";
    // One opponent for the match and one for the rematch, in step with the two fees.
    EXPECT_EQ(draws, 2);
    EXPECT_EQ(cleared, 2);
    EXPECT_GE(climbs, 5) << "each finished match climbs the world rank";
    EXPECT_TRUE(mainMenuLast);

    const auto dump = testing_support::RunCricket(home, store + " --prefs-dump", "", false);
    ASSERT_EQ(dump.exitCode, 0);
    int cash = -1, levels = -1;
    for (const auto& entry : nlohmann::json::parse(dump.output)) {
        if (entry["key"] == "TotalCash") cash = entry["value"];
        if (entry["key"] == "LevelManager") levels = entry["value"];
    }
    // The saved coins must equal the last balance in the trace and also the sum of its changes.
    // Changes of 500, -100 and -100 would need a balance of 300; coins moved without a trace event
    // would break the second check.
    EXPECT_EQ(cash, balance);
    EXPECT_EQ(cash, deltas) << "a new save starts with no coins: the balance is what the trace paid and took";
    // Compares with the fixed number 2, as the trace's own count was checked above.
    EXPECT_EQ(levels, 2);
}

}  // namespace
