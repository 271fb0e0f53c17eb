// `cricket --scene "Mini Game" --script`: a new save through the opponent search into the
// mini game, a won level, a failed visit and an upgrade that carries the ball further.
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
    ((std::filesystem::path(CRICKET_SOURCE_DIR) / "tests") / "data" / "minigame.script").string();

TEST(MiniGameScriptProcess, WinsLevelOneFailsLevelTwoAndAnUpgradeHitsFurther) {
    testing_support::TempDir dir;
    const std::string trace = dir.File("t.jsonl");
    const auto r = testing_support::RunCricket(
        dir.Path().string(), "--headless --seed 5 --scene \"Mini Game\" --script " + kScript + " --trace " + trace,
        "SDL_AUDIODRIVER=dummy");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    std::vector<std::string> ops;
    std::vector<int> strikes, distances;
    int searched = 0;
    std::istringstream lines(testing_support::ReadText(trace));
    for (std::string line; std::getline(lines, line);) {
        const auto j = nlohmann::json::parse(line);
        if (j["ev"] == "search") ++searched;
        if (j["ev"] != "mini") continue;
        ops.push_back(j["op"]);
        if (j["op"] == "strike") strikes.push_back(j["value"]);
        if (j["op"] == "distance") distances.push_back(static_cast<int>(j["value"].get<double>()));
    }
    EXPECT_EQ(searched, 3);
    // Level 1 in one shot, then four short balls at level 2, then four more after the upgrade.
    ASSERT_EQ(distances.size(), 9u);
    ASSERT_EQ(strikes.size(), 9u);
    EXPECT_EQ(std::count(ops.begin(), ops.end(), "won"), 1);
    EXPECT_EQ(std::count(ops.begin(), ops.end(), "failed"), 2);
    EXPECT_EQ(strikes[4], strikes[1]);
    EXPECT_GT(strikes[5], strikes[4]);  // the upgrade bought with coins
    EXPECT_GT(distances[5], distances[4]);
}

TEST(MiniGameScriptProcess, AMiniStepWithoutASkillIsRefusedBeforeTheGameStarts) {
    testing_support::TempDir dir;
    for (const char* line : {"mini\n", "mini 2\n", "search now\n"}) {
        testing_support::WriteBytes(dir.File("s.txt"), line);
        const auto r = testing_support::RunCricket(dir.Path().string(), "--headless --script " + dir.File("s.txt"),
                                                   "SDL_AUDIODRIVER=dummy");
        EXPECT_EQ(r.exitCode, 2) << line << r.output;
    }
}

}  // namespace
