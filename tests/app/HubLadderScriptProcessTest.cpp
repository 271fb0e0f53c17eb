// `cricket --script tests/data/hub-ladder.script` on a new save with the tutorial done:
// level 1 won and paid, the world-rank climb, Next, level 2, Home.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "tests/engine/save/TempDir.h"
#include "tests/support/ProcessRun.h"

namespace {

// Found from this source's own path: up from tests/app to tests, then down into data.
const std::string kScript =
    (std::filesystem::path(__FILE__).parent_path().parent_path() / "data" / "hub-ladder.script").string();

TEST(HubLadderScriptProcess, ClimbsTheLadderFromANewSaveAndEndsOnTheMainMenu) {
    testing_support::TempDir dir;
    const std::string store = "--store " + dir.File("save.db");
    const std::string trace = dir.File("t.jsonl");
    const std::string home = dir.Path().string();
    // A separate process prepares the save, so the scripted game finds the tutorial already done
    // when it starts.
    ASSERT_EQ(testing_support::RunCricket(home, store + " --prefs-set TutorialManager int 5").exitCode, 0);
    const auto run = testing_support::RunCricket(
        home, "--headless --seed 7 " + store + " --script " + kScript + " --trace " + trace, "SDL_AUDIODRIVER=dummy");
    ASSERT_EQ(run.exitCode, 0) << run.output;

    int paid = 0, cleared = 0, climbs = 0;
    std::vector<int> resultScreens;
    bool mainMenuLast = false;
    std::istringstream lines(testing_support::ReadText(trace));
    for (std::string line; std::getline(lines, line);) {
        // operator[] on a const object needs the key to be there, so the other fields are read
        // only once "ev" has matched.
        const auto j = nlohmann::json::parse(line);
        if (j["ev"] == "result") {
            paid += j["coins"].get<int>();
            resultScreens.push_back(j["screen"]);
        }
        // Keeps the last value reported, while the coins above are added up over all result
        // screens.
        if (j["ev"] == "level") cleared = j["cleared"];
        if (j["ev"] == "rank") ++climbs;
        // Only events of screen 0 change this flag, so at the end it tells whether the main menu
        // was last shown or last hidden.
        if (j["ev"] == "screen" && j["id"] == 0) mainMenuLast = j["shown"];
    }
    ASSERT_GE(resultScreens.size(), 2u);
    EXPECT_EQ(resultScreens[0], 5) << "level 1 won";
    EXPECT_GE(cleared, 1);
    EXPECT_EQ(climbs, 1);
    EXPECT_TRUE(mainMenuLast);

    const auto dump = testing_support::RunCricket(home, store + " --prefs-dump", "", false);
    ASSERT_EQ(dump.exitCode, 0);
    // -1 stands for an entry that is not in the save, so a missing balance cannot pass for one of
    // 0 coins.
    int cash = -1, levels = -1;
    for (const auto& entry : nlohmann::json::parse(dump.output)) {
        if (entry["key"] == "TotalCash") cash = entry["value"];
        if (entry["key"] == "LevelManager") levels = entry["value"];
    }
    EXPECT_EQ(cash, paid) << "every coin the result screens paid is in the balance";
    EXPECT_EQ(levels, cleared);
    EXPECT_GE(levels, 1);
}

TEST(HubLadderScriptProcess, ShowAndHideScreenStepsNeedARegistryScreen) {
    testing_support::TempDir dir;
    // One bad step each: no number, a number outside the registry, a word in place of a number,
    // and one argument too many.
    for (const char* line : {"show-screen\n", "show-screen 28\n", "show-screen two\n", "hide-screen 2 3\n"}) {
        testing_support::WriteBytes(dir.File("s.txt"), line);
        const auto r = testing_support::RunCricket(dir.Path().string(), "--headless --script " + dir.File("s.txt"),
                                                   "SDL_AUDIODRIVER=dummy");
        EXPECT_EQ(r.exitCode, 2) << line << r.output;
        // This part of the message fits both show-screen and hide-screen, so one search serves all
        // four lines.
        EXPECT_NE(r.output.find("-screen N"), std::string::npos) << line << r.output;
    }
}

}  // namespace
