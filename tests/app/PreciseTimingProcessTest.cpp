// With precise timing a seeded bot innings grades every ball the same at 30, 60 and
// 144 frames a second.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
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

}  // namespace

namespace {

// The window keeps the display's own rate; a rate that is no rate is refused.
TEST(PreciseTimingProcess, FpsIsRefusedWhereItCannotApply) {
    testing_support::TempDir dir;
    for (const char* args : {"--fps 30 --frames 1", "--headless --fps 0 --frames 1", "--headless --fps fast"})
        EXPECT_EQ(testing_support::RunCricket(dir.Path().string(), args).exitCode, 2) << args;
}

}  // namespace
