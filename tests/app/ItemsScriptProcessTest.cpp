// `cricket --headless --store S --script tests/data/items.script`: the coin economy played
// through its own screens on a new save, then read back with --prefs-dump.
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

const std::string kItemsScript =
    ((std::filesystem::path(CRICKET_SOURCE_DIR) / "tests") / "data" / "items.script").string();

// The wheel's segments in order: where each prize is paid, and how much.
struct Prize {
    const char* key;
    int amount;
};
constexpr Prize kPrizes[] = {{"U_Keys", 3}, {"U_Planes", 1},      {"TotalCash", 100},
                             {"U_Keys", 1}, {"U_HoverBoards", 3}, {"TotalCash", 500}};

TEST(ItemsScriptProcess, PacksPurchasesAdvertUnlocksAndTheWheelLeaveTheSaveTheTraceDescribes) {
    testing_support::TempDir dir;
    const std::string store = dir.File("S");
    const std::string trace = dir.File("t.jsonl");
    const auto run = testing_support::RunCricket(
        dir.Path().string(), "--headless --store " + store + " --script " + kItemsScript + " --trace " + trace,
        "SDL_AUDIODRIVER=dummy");
    ASSERT_EQ(run.exitCode, 0) << run.output;

    int coinsSum = 0, lastBalance = -1, wheelSpins = 0;
    std::vector<int> deltas, wheelCoins, segments;
    bool insufficientShown = false;
    std::istringstream lines(testing_support::ReadText(trace));
    for (std::string line; std::getline(lines, line);) {
        const auto j = nlohmann::json::parse(line);
        if (j["ev"] == "coins" && j["kind"] == "wheel") {
            wheelCoins.push_back(j["delta"].get<int>());
            coinsSum += j["delta"].get<int>();
            lastBalance = j["balance"].get<int>();
        } else if (j["ev"] == "coins") {
            deltas.push_back(j["delta"].get<int>());
            coinsSum += j["delta"].get<int>();
            lastBalance = j["balance"].get<int>();
        }
        if (j["ev"] == "wheel") {
            ++wheelSpins;
            segments.push_back(j["segment"].get<int>());
        }
        if (j["ev"] == "screen" && j["id"] == 18 && j["shown"] == true) insufficientShown = true;
        if (j["ev"] == "ad" && j["op"] == "show") EXPECT_NE(j["kind"], "app_open_1") << "not before the tutorial";
    }
    // A store pack's 200, then the kit's 150; the bat too dear for the 50 left took nothing.
    EXPECT_EQ(deltas, (std::vector<int>{200, -150}));
    EXPECT_TRUE(insufficientShown);
    // One free first spin, one after the wait, one stored by the watch-video button's advert.
    EXPECT_EQ(wheelSpins, 3);

    const auto dump = testing_support::RunCricket(dir.Path().string(), "--store " + store + " --prefs-dump", "", false);
    ASSERT_EQ(dump.exitCode, 0) << dump.output;
    std::map<std::string, nlohmann::json> saved;
    for (const auto& entry : nlohmann::json::parse(dump.output)) saved[entry["key"]] = entry["value"];
    EXPECT_EQ(saved["TotalCash"], coinsSum);
    EXPECT_EQ(saved["TotalCash"], lastBalance);
    EXPECT_EQ(saved["Kit2"], 1);
    EXPECT_EQ(saved["SelectedKit"], 2);
    EXPECT_EQ(saved["Bat1"], 1);
    EXPECT_EQ(saved["SelectedBat"], 1);
    EXPECT_EQ(saved["Ad_Bats1"], 0);
    EXPECT_EQ(saved.count("Bat5"), 0u);
    EXPECT_EQ(saved["U_FreeSpins"], 0);
    // Each prize the wheel stopped on went to its own balance.
    std::map<std::string, int> won;
    std::vector<int> coinPrizes;
    for (int segment : segments) {
        const auto& prize = kPrizes[segment];
        if (std::string(prize.key) == "TotalCash")
            coinPrizes.push_back(prize.amount);
        else
            won[prize.key] += prize.amount;
    }
    EXPECT_EQ(wheelCoins, coinPrizes);
    for (const char* key : {"U_Keys", "U_Planes", "U_HoverBoards"})
        EXPECT_EQ(saved.count(key) ? saved[key].get<int>() : 0, won[key]) << key;
}

}  // namespace
