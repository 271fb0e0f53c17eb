// `cricket --script tests/data/hub-modes.script`: every way into a match from the hub,
// played headless from the main menu and back to it.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "tests/engine/save/TempDir.h"
#include "tests/support/ProcessRun.h"

namespace {

const std::string kHubScript =
    ((std::filesystem::path(CRICKET_SOURCE_DIR) / "tests") / "data" / "hub-modes.script").string();

TEST(HubScriptProcess, EachModeFromTheMenusPlaysAndComesBackToTheMainMenu) {
    testing_support::TempDir dir;
    const std::string trace = dir.File("t.jsonl");
    const auto r = testing_support::RunCricket(
        dir.Path().string(), "--headless --fast --seed 3 --script " + kHubScript + " --trace " + trace,
        "SDL_AUDIODRIVER=dummy");
    ASSERT_EQ(r.exitCode, 0) << r.output;

    std::vector<std::string> decided;
    std::vector<int> fees;
    int drawn = -1;
    bool menuShowing = false;
    std::istringstream lines(testing_support::ReadText(trace));
    for (std::string line; std::getline(lines, line);) {
        const auto j = nlohmann::json::parse(line);
        if (j["ev"] == "status") decided.push_back(j["status"]);
        if (j["ev"] == "coins" && j["kind"] == "single_wicket_fee") fees.push_back(j["delta"]);
        if (j["ev"] == "opponent_drawn") drawn = j["opponent"];
        if (j["ev"] == "screen" && j["id"] == 0) menuShowing = j["shown"];
    }
    EXPECT_EQ(fees, std::vector<int>{-100}) << "the stake is taken once";
    EXPECT_GE(drawn, 0);
    // Single wicket and five overs are decided by runs or balls, beat-your-best only by a
    // wicket: twice, as the revive carries the innings on to the next one.
    ASSERT_EQ(decided.size(), 4u);
    EXPECT_EQ(decided[2], "out");
    EXPECT_EQ(decided[3], "out");
    EXPECT_TRUE(menuShowing);
}

}  // namespace
