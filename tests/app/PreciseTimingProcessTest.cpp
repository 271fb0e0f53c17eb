// With precise timing a seeded bot innings grades every ball the same at 30, 60 and
// 144 frames a second, and every ball ends the same: the same fielder, runs and result.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "tests/engine/save/TempDir.h"
#include "tests/support/ProcessRun.h"

namespace {

// Plays the same seeded bot innings at three frame rates and compares the grade events ball by
// ball, so a result that depends on the frame rate shows up as a difference. Grades runs one
// innings and returns its events in trace order; the list at 60 is the reference for those at 30
// and 144. A separate test checks the frame rate option itself, which is refused without
// --headless or with a value that is no rate.
struct Graded {
    std::string grade;
    double d;
};

std::vector<Graded> Grades(const testing_support::TempDir& dir, int fps) {
    // The rate is part of the file name, so runs that share the folder keep separate traces, such
    // as t30.jsonl and t60.jsonl.
    const std::string trace = (dir.Path() / ("t" + std::to_string(fps) + ".jsonl")).string();
    const auto run = testing_support::RunCricket(dir.Path().string(),
                                                 "--headless --bot 0.7 --seed 11 --mode FiveOversMatch --fast "
                                                 "--precise-timing --fps " +
                                                     std::to_string(fps) + " --trace '" + trace + "'");
    // An EXPECT because gtest's ASSERT macros cannot be used in a function that returns a value.
    EXPECT_EQ(run.exitCode, 0) << run.output;
    std::vector<Graded> out;
    std::ifstream in(trace);
    for (std::string line; std::getline(in, line);)
        if (auto j = nlohmann::json::parse(line); j["ev"] == "grade") out.push_back({j["grade"], j["d"]});
    return out;
}

TEST(PreciseTimingProcess, ASeededInningsGradesEveryBallTheSameAtAnyFrameRate) {
    testing_support::TempDir dir;
    const std::vector<Graded> at60 = Grades(dir, 60);
    // A minimum count keeps the comparison from passing on empty lists.
    ASSERT_GE(at60.size(), 10u);
    for (int fps : {30, 144}) {
        const std::vector<Graded> other = Grades(dir, fps);
        ASSERT_EQ(other.size(), at60.size()) << fps << " fps";
        for (size_t i = 0; i < at60.size(); ++i) {
            EXPECT_EQ(other[i].grade, at60[i].grade) << "ball " << i + 1 << " at " << fps << " fps";
            // The grade must match exactly, but d is a floating-point value and may differ
            // slightly between runs.
            EXPECT_NEAR(other[i].d, at60[i].d, 1e-3) << "ball " << i + 1 << " at " << fps << " fps";
        }
    }
}

// How each ball of a seeded innings ended: its shot, outcome, score and status events,
// without their times.
std::vector<std::string> Endings(const testing_support::TempDir& dir, const std::string& mode, int seed, int fps) {
    const std::string trace =
        (dir.Path() / (mode + std::to_string(seed) + "-" + std::to_string(fps) + ".jsonl")).string();
    const auto run = testing_support::RunCricket(
        dir.Path().string(), "--headless --bot 0.7 --seed " + std::to_string(seed) + " --mode " + mode +
                                 " --fast --precise-timing --fps " + std::to_string(fps) + " --trace '" + trace + "'");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    std::vector<std::string> out;
    std::ifstream in(trace);
    for (std::string line; std::getline(in, line);) {
        nlohmann::json j = nlohmann::json::parse(line);
        const std::string ev = j["ev"];
        if (ev != "shot" && ev != "outcome" && ev != "score" && ev != "status") continue;
        j.erase("t");
        out.push_back(j.dump());
    }
    return out;
}

// Innings whose fielders, runs meter or struck ball once followed the frame rate: a
// different fielder gathered, the runs differed, or a four became a fielded ball.
TEST(PreciseTimingProcess, ASeededInningsEndsEveryBallTheSameAtAnyFrameRate) {
    testing_support::TempDir dir;
    for (const auto& [mode, seed] : {std::pair<std::string, int>{"FiveOversMatch", 24}, {"BeatYourBest", 13}}) {
        const std::vector<std::string> at60 = Endings(dir, mode, seed, 60);
        ASSERT_GE(at60.size(), 10u) << mode;
        for (int fps : {30, 120, 144})
            EXPECT_EQ(Endings(dir, mode, seed, fps), at60) << mode << " at " << fps << " fps";
    }
}

}  // namespace

namespace {

// The window keeps the display's own rate; a rate that is no rate is refused.
TEST(PreciseTimingProcess, FpsIsRefusedWhereItCannotApply) {
    testing_support::TempDir dir;
    for (const char* args : {"--fps 30 --frames 1", "--headless --fps 0 --frames 1", "--headless --fps fast"})
        EXPECT_EQ(testing_support::RunCricket(dir.Path().string(), args).exitCode, 2) << args;
}

}  // namespace
