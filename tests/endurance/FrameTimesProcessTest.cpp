// --frame-times and the start-up line that the benchmarks read.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "tests/support/ProcessRun.h"
#include "tests/engine/save/TempDir.h"

namespace {

// Two child processes run against the same temporary directory. The first must exit with 0, or the
// test stops there, since the file checks would mean nothing after a failed run.
TEST(FrameTimesProcess, EveryFrameGetsALineAndTheFirstInteractiveFrameIsLogged) {
    testing_support::TempDir dir;
    const std::string file = dir.File("frames.txt");
    const testing_support::ProcessResult r = testing_support::RunCricket(
        dir.Path().string(), "--headless --bot 0.7 --seed 1 --mode FiveOversMatch --frames 90 --frame-times " + file);
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("First interactive frame "), std::string::npos) << r.output;

    std::istringstream in(testing_support::ReadText(file));
    std::string line;
    std::getline(in, line);
    EXPECT_EQ(line, "frame ms scene");
    int frames = 0, batting = 0;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        int frame = 0;
        double ms = -1;
        std::string scene;
        // A line with missing or unreadable numbers leaves 0 or -1 in these variables, and the
        // checks below reject both.
        fields >> frame >> ms >> scene;
        // The pre-increment counts the line and gives its expected number, so frames run from 1
        // and a gap or repeat fails here.
        EXPECT_EQ(frame, ++frames) << line;
        EXPECT_GT(ms, 0) << line;
        batting += scene == "Gameplay";
    }
    EXPECT_EQ(frames, 90);
    EXPECT_GT(batting, 30) << "the batting scene's frames are not marked";
    // The directory in this path does not exist, so the run must report failure through its exit
    // code.
    EXPECT_NE(testing_support::RunCricket(dir.Path().string(),
                                          "--headless --frames 5 --frame-times " + dir.File("no/such/dir/f.txt"))
                  .exitCode,
              0);
}

}  // namespace
