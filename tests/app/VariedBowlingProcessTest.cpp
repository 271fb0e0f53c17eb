// The bowling options on a real run: varied bowling names its bowler and his ball in the
// trace, --bowler keeps one kind all innings, classic bowling adds nothing, and values that
// name no bowling, difficulty or bowler are refused.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/engine/save/TempDir.h"
#include "tests/support/ProcessRun.h"

namespace {

// Plays a five-over match with the bot in a child process and looks at the delivery events it
// traces. The seed and the bot's skill are fixed in Deliveries, so two runs differ only in the
// options under test. Each run writes the same trace path, which is why the events are read into
// memory before the next run starts. Refused options are checked by exit code alone, with no
// trace.
std::vector<nlohmann::json> Deliveries(const testing_support::TempDir& dir, const std::string& args) {
    const std::string trace = (dir.Path() / "t.jsonl").string();
    const auto run =
        testing_support::RunCricket(dir.Path().string(), "--headless --bot 0.7 --seed 2 --mode FiveOversMatch --fast " +
                                                             args + " --trace '" + trace + "'");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    std::vector<nlohmann::json> out;
    std::ifstream in(trace);
    for (std::string line; std::getline(in, line);)
        if (auto j = nlohmann::json::parse(line); j["ev"] == "delivery") out.push_back(j);
    return out;
}

TEST(VariedBowlingProcess, OneKindOfBowlerAllInningsAndClassicAddsNothing) {
    testing_support::TempDir dir;
    const std::vector<nlohmann::json> spin = Deliveries(dir, "--bowler off_spin --difficulty normal");
    // Stops here if there is less than an over to look at, since the loop below would prove little
    // on a short list and nothing on an empty one.
    ASSERT_GE(spin.size(), 6u);
    for (const nlohmann::json& d : spin) {
        EXPECT_EQ(d["bowler"], "off_spin") << d.dump();
        EXPECT_GE(d["speed_kmh"].get<double>(), 80) << d.dump();
        EXPECT_LE(d["speed_kmh"].get<double>(), 90) << d.dump();
        EXPECT_GT(d["turn_deg"].get<double>(), 0) << d.dump();
        EXPECT_EQ(d["swing_deg"].get<double>(), 0) << d.dump();
        for (const char* field : {"length", "line"}) EXPECT_TRUE(d.contains(field)) << d.dump();
    }
    for (const nlohmann::json& d : Deliveries(dir, "--bowling classic"))
        EXPECT_FALSE(d.contains("bowler")) << "the classic bowler's ball is as it was: " << d.dump();
}

TEST(VariedBowlingProcess, ValuesThatNameNothingAreRefused) {
    testing_support::TempDir dir;
    // The last entry gives the option with no value after it, which must be refused like an
    // unknown name.
    for (const char* args : {"--bowling random", "--difficulty extreme", "--bowler swing", "--bowler"}) {
        const auto run = testing_support::RunCricket(dir.Path().string(), std::string("--headless --frames 1 ") + args);
        // The exact code tells a refusal from a normal end, which is 0, and from other failures.
        EXPECT_EQ(run.exitCode, 2) << args << "\n" << run.output;
    }
}

}  // namespace
