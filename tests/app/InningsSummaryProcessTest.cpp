// A seeded bot innings: its summary in the trace adds up to the balls it played.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/engine/save/TempDir.h"
#include "tests/support/ProcessRun.h"

namespace {

// Plays seeded bot innings in a separate process, rebuilds the totals from the single trace events
// and compares them with the summaries the game wrote. Read loads the whole trace in file order.
// The first test keeps only the last summary and compares it with totals over the whole trace. The
// second checks each summary as it comes, against the score events before it, so there the order
// of the lines is part of what is tested.
std::vector<nlohmann::json> Read(const std::string& file) {
    std::vector<nlohmann::json> out;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line));
    return out;
}

TEST(InningsSummaryProcess, TheSummaryOfASeededInningsAddsUpItsBalls) {
    testing_support::TempDir dir;
    const std::string trace = (dir.Path() / "t.jsonl").string();
    const auto run = testing_support::RunCricket(
        dir.Path().string(), "--headless --bot 0.8 --seed 4 --mode FiveOversMatch --fast --trace '" + trace + "'");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    int runs = 0, fours = 0, sixes = 0, scoringShots = 0, lastBall = 0;
    std::map<std::string, int> grades;
    nlohmann::json summary;
    for (const nlohmann::json& e : Read(trace)) {
        if (e["ev"] == "score") {
            // totalRuns is a running total, so it is assigned, not added.
            runs = e["totalRuns"];
            lastBall = e["ballNumber"];
            if (e["runs"].get<int>() > 0) ++scoringShots;
        }
        if (e["ev"] == "outcome" && e["kind"] == "four") ++fours;
        if (e["ev"] == "outcome" && e["kind"] == "six") ++sixes;
        // A wicket proves that at least one ball was bowled, even if no score event has come yet.
        // This makes lastBall a lower bound, which is why the summary's ball count is compared
        // with >= below.
        if (e["ev"] == "outcome" && e["kind"] == "wicket") lastBall = std::max(lastBall, 1);
        if (e["ev"] == "grade") ++grades[e["grade"].get<std::string>()];
        if (e["ev"] == "summary") summary = e;
    }
    // summary stays a JSON null until a summary event is read.
    ASSERT_TRUE(summary.is_object()) << "no summary in the trace";
    EXPECT_EQ(summary["mode"], "FiveOversMatch");
    EXPECT_EQ(summary["runs"], runs);
    EXPECT_GE(summary["balls"].get<int>(), lastBall);
    EXPECT_EQ(summary["fours"], fours);
    EXPECT_EQ(summary["sixes"], sixes);
    for (const auto& [grade, count] : grades) EXPECT_EQ(summary["grades"][grade], count) << grade;
    // One line a scoring shot, and the lines' runs are the innings' runs.
    ASSERT_EQ(summary["shots"].size(), static_cast<size_t>(scoringShots));
    int shotRuns = 0;
    float best = 0;
    for (const auto& shot : summary["shots"]) {
        shotRuns += shot["runs"].get<int>();
        best = std::max(best, shot["m"].get<float>());
        EXPECT_LE(std::abs(shot["angle"].get<float>()), 180.0f);
    }
    EXPECT_EQ(shotRuns, runs);
    EXPECT_NEAR(summary["best"].get<float>(), best, 0.11f);
    // 100.0 keeps the division in floating point: 47 runs off 30 balls give 156.67, where integers
    // would give 156. A rate written to one decimal, 156.7, is then 0.03 away and within the
    // tolerance.
    const double rate = 100.0 * runs / summary["balls"].get<int>();
    EXPECT_NEAR(summary["strikeRate"].get<double>(), rate, 0.06);
}

// A practice innings goes on after each wicket, as a revive does, and each wicket writes a
// summary: the totals so far, and only the scoring shots no earlier summary wrote.
TEST(InningsSummaryProcess, AnInningsRevivedAgainAndAgainWritesEachShotOnce) {
    testing_support::TempDir dir;
    const std::string trace = (dir.Path() / "t.jsonl").string();
    const auto run = testing_support::RunCricket(
        dir.Path().string(), "--headless --bot 0.5 --seed 3 --balls 120 --fast --trace '" + trace + "'");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    int scoringShots = 0, runs = 0, summaries = 0, shotRuns = 0, summedRuns = 0;
    size_t written = 0;
    for (const nlohmann::json& e : Read(trace)) {
        if (e["ev"] == "score") {
            runs = e["totalRuns"];
            if (e["runs"].get<int>() > 0) ++scoringShots;
        }
        if (e["ev"] != "summary") continue;
        ++summaries;
        // written still counts only the shots of earlier summaries here, so it must be raised
        // after this check. If the first summary holds 4 shots, it reports 0 before it and the
        // second reports 4.
        EXPECT_EQ(e["shotsBefore"].get<size_t>(), written) << "summary " << summaries;
        written += e["shots"].size();
        for (const auto& shot : e["shots"]) shotRuns += shot["runs"].get<int>();
        // This needs the ball's score event to stand before the summary in the trace.
        EXPECT_EQ(written, static_cast<size_t>(scoringShots)) << "summary " << summaries << " is one ball behind";
        EXPECT_EQ(e["runs"], runs);
        // Holds the total as of the latest summary. Runs scored after the last wicket may be in no
        // summary: with 52 at the last one and 60 at the end, the shot lines must add up to 52.
        summedRuns = runs;
    }
    // Several summaries are needed for the carry-over of shots from one to the next to be tested
    // at all.
    ASSERT_GE(summaries, 3) << "the innings was not carried on after its wickets";
    EXPECT_EQ(shotRuns, summedRuns) << "every run of the innings is in one shot line";
}

}  // namespace
