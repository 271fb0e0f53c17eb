// The hub's scripts on a new save with the tutorial done, each checked against its trace and
// the saved values: tests/data/hub-ladder.script (level 1 won and paid, the world-rank climb,
// Next, level 2, Home) and tests/data/hub-loop.script (the whole hub from the main menu and
// back: the ladder, single wicket and its rematch, five overs, beat-your-best with a revive).
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "tests/engine/save/TempDir.h"
#include "tests/support/ProcessRun.h"

namespace {

// The first two tests play whole menu scripts in a separate process and check two records of the
// same run against each other: the trace and the saved values. HubRun does all the work in its
// constructor, taking its script path from Script, and the tests then only read its members. They
// go through the events in trace order, so the last level, balance or main-menu event is the one
// that stands. The final test needs no HubRun, as it feeds the game one-line scripts that must be
// refused.
std::string Script(const char* name) {
    return ((std::filesystem::path(CRICKET_SOURCE_DIR) / "tests") / "data" / name).string();
}

// One headless seeded run of a script on a new save past the tutorial.
struct HubRun {
    // The order matters: the tutorial value goes into the store before the script run opens it,
    // and the dump comes after that run has ended. All three launches name the same store.
    // GoogleTest's ASSERT macros cannot be used in a constructor, so failures here are only
    // recorded, and a test must assert exitCode before it trusts the other members.
    explicit HubRun(const char* script) {
        const std::string store = "--store " + dir.File("save.db");
        const std::string trace = dir.File("t.jsonl");
        const std::string home = dir.Path().string();
        EXPECT_EQ(testing_support::RunCricket(home, store + " --prefs-set TutorialManager int 5").exitCode, 0);
        const auto run = testing_support::RunCricket(
            home, "--headless --seed 7 " + store + " --script " + Script(script) + " --trace " + trace,
            "SDL_AUDIODRIVER=dummy");
        exitCode = run.exitCode;
        output = run.output;
        std::istringstream lines(testing_support::ReadText(trace));
        for (std::string line; std::getline(lines, line);) events.push_back(nlohmann::json::parse(line));
        const auto dump = testing_support::RunCricket(home, store + " --prefs-dump", "", false);
        EXPECT_EQ(dump.exitCode, 0);
        // Only integer values are kept; a text or fractional value is left out and Saved reports
        // it as missing.
        for (const auto& entry : nlohmann::json::parse(dump.output))
            if (entry["value"].is_number_integer()) saved[entry["key"]] = entry["value"];
    }
    // -1 marks a key that is not in the save, which keeps it apart from a saved 0.
    int Saved(const std::string& key) const { return saved.count(key) ? saved.at(key) : -1; }

    testing_support::TempDir dir;
    int exitCode = -1;
    std::string output;
    std::vector<nlohmann::json> events;
    std::map<std::string, int> saved;
};

TEST(HubLadderScriptProcess, ClimbsTheLadderFromANewSaveAndEndsOnTheMainMenu) {
    const HubRun run("hub-ladder.script");
    ASSERT_EQ(run.exitCode, 0) << run.output;

    int paid = 0, cleared = 0, climbs = 0;
    std::vector<int> resultScreens;
    bool mainMenuLast = false;
    for (const auto& j : run.events) {
        if (j["ev"] == "result") {
            // Sums the payments of every result event, while cleared below keeps just the latest
            // value.
            paid += j["coins"].get<int>();
            resultScreens.push_back(j["screen"]);
        }
        if (j["ev"] == "level") cleared = j["cleared"];
        if (j["ev"] == "rank") ++climbs;
        if (j["ev"] == "screen" && j["id"] == 0) mainMenuLast = j["shown"];
    }
    ASSERT_GE(resultScreens.size(), 2u);
    EXPECT_EQ(resultScreens[0], 5) << "level 1 won";
    EXPECT_GE(cleared, 1);
    EXPECT_EQ(climbs, 1);
    EXPECT_TRUE(mainMenuLast);

    const int cash = run.Saved("TotalCash"), levels = run.Saved("LevelManager");
    // This holds only while the ladder script spends nothing: a purchase or a stake would lower
    // the balance but not the sum of the payments.
    EXPECT_EQ(cash, paid) << "every coin the result screens paid is in the balance";
    EXPECT_EQ(levels, cleared);
    EXPECT_GE(levels, 1);
}

TEST(HubLoopScriptProcess, EveryModeFromTheMainMenuPaysIntoTheSaveAndComesBackToTheMenu) {
    const HubRun run("hub-loop.script");
    ASSERT_EQ(run.exitCode, 0) << run.output;

    std::vector<int> results, fees;
    int cleared = 0, climbs = 0, draws = 0, balance = 0, deltas = 0;
    bool mainMenuLast = false;
    for (const auto& j : run.events) {
        // The filter matters for the count of seven below: a result event for something other than
        // a match is not counted.
        if (j["ev"] == "result" && j["for"] == "match") results.push_back(j["screen"]);
        if (j["ev"] == "level") cleared = j["cleared"];
        if (j["ev"] == "rank") ++climbs;
        if (j["ev"] == "opponent_drawn") ++draws;
        if (j["ev"] == "coins") {
            // Two tallies of the same money: deltas adds up the single movements, balance keeps
            // the last total the game reported. A fee comes in as a negative delta, so two stakes
            // of 100 lower deltas by 200.
            deltas += j["delta"].get<int>();
            balance = j["balance"];
            if (j["kind"] == "single_wicket_fee") fees.push_back(j["delta"]);
        }
        if (j["ev"] == "screen" && j["id"] == 0) mainMenuLast = j["shown"];
    }
    // Two levels won, single wicket twice, five overs (won or lost), beat-your-best out twice.
    ASSERT_EQ(results.size(), 7u);
    // The four-element slice and the indexes after it rely on the size assertion above, which
    // stops the test if there are fewer results.
    EXPECT_EQ(std::vector<int>(results.begin(), results.begin() + 4), (std::vector<int>{5, 5, 7, 7}));
    EXPECT_TRUE(results[4] == 3 || results[4] == 15) << results[4];
    EXPECT_EQ(results[5], 14);
    EXPECT_EQ(results[6], 14) << "the revived innings ends on its own card";
    EXPECT_EQ(fees, (std::vector<int>{-100, -100})) << "the stake is taken for the match and the rematch";
    EXPECT_EQ(draws, 2);
    EXPECT_EQ(cleared, 2);
    EXPECT_GE(climbs, 5) << "each finished match climbs the world rank";
    EXPECT_TRUE(mainMenuLast);

    const int cash = run.Saved("TotalCash");
    EXPECT_EQ(cash, balance);
    EXPECT_EQ(cash, deltas) << "a new save starts with no coins: the balance is what the trace paid and took";
    EXPECT_EQ(run.Saved("LevelManager"), 2);
}

TEST(HubLadderScriptProcess, ShowAndHideScreenStepsNeedARegistryScreen) {
    testing_support::TempDir dir;
    // The cases are a missing number, a number the registry does not have, a word in place of a
    // number, and one argument too many.
    for (const char* line : {"show-screen\n", "show-screen 29\n", "show-screen two\n", "hide-screen 2 3\n"}) {
        testing_support::WriteBytes(dir.File("s.txt"), line);
        const auto r = testing_support::RunCricket(dir.Path().string(), "--headless --script " + dir.File("s.txt"),
                                                   "SDL_AUDIODRIVER=dummy");
        EXPECT_EQ(r.exitCode, 2) << line << r.output;
        // Matches just the part of the message that show-screen and hide-screen have in common.
        EXPECT_NE(r.output.find("-screen N"), std::string::npos) << line << r.output;
    }
}

}  // namespace
