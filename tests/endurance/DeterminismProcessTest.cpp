// The same seed plays the same match, byte for byte in the trace, run after run.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "tests/support/ProcessRun.h"
#include "tests/engine/save/TempDir.h"

namespace {

// Plays an innings in separate processes, twice with one seed and once with another, and compares
// the whole trace files as text. Counting events in the first trace shows that there was a real
// innings to compare.
int CountEvents(const std::string& trace, const std::string& ev) {
    int n = 0;
    std::istringstream in(trace);
    // A trace holds one JSON object a line; empty lines are skipped because parsing one would
    // throw.
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && nlohmann::json::parse(line)["ev"] == ev) ++n;
    return n;
}

TEST(DeterminismProcess, FiveOversInningsWithOneSeedTracesAlikeAndAnotherSeedDiffers) {
    testing_support::TempDir dir;
    auto play = [&](int seed, const std::string& name) {
        const std::string trace = dir.File(name);
        const testing_support::ProcessResult r =
            testing_support::RunCricket(dir.Path().string(), "--headless --bot 0.7 --seed " + std::to_string(seed) +
                                                                 " --mode FiveOversMatch --fast --trace " + trace);
        EXPECT_EQ(r.exitCode, 0) << r.output;
        return testing_support::ReadText(trace);
    };
    const std::string first = play(1, "a.jsonl");
    const std::string again = play(1, "b.jsonl");
    const std::string other = play(2, "c.jsonl");
    // Two traces cut short at the same place would also be equal, so the innings must first be
    // shown to have reached its result.
    EXPECT_EQ(CountEvents(first, "status"), 1) << "the innings was not played to its result";
    EXPECT_GE(CountEvents(first, "delivery"), 3);
    EXPECT_TRUE(first == again) << "the same seed played a different innings";
    // Without this, a game that ignored its seed would pass the check above.
    EXPECT_NE(first, other) << "the seed does not reach the game";
}

}  // namespace
