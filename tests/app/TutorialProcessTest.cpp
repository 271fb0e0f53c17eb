// The first-run tutorial as the real game plays it on a save file: the bot's first
// session is the tutorial from its first step to its last, with each first-time step
// reported once; the next session on the same file has no tutorial and reports none.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "tests/engine/save/TempDir.h"
#include "tests/support/ProcessRun.h"

namespace {

using Json = nlohmann::json;

class TutorialProcess : public ::testing::Test {
public:
    std::string Store() const { return dir.File("S"); }
    testing_support::ProcessResult Cricket(const std::string& args, bool errors = true) {
        return testing_support::RunCricket(dir.Path().string(), args, "SDL_AUDIODRIVER=dummy", errors);
    }
    // One session of the bot on the store; the stored tutorial steps it traced, in order.
    std::vector<int> Session(const std::string& trace) {
        const auto r = Cricket("--headless --store " + Store() + " --bot 0.8 --fast --trace " + dir.File(trace) +
                               " --frames 20000");
        EXPECT_EQ(r.exitCode, 0) << r.output;
        return TracedSteps(trace);
    }
    std::vector<int> TracedSteps(const std::string& trace) {
        std::vector<int> steps;
        std::istringstream in(testing_support::ReadText(dir.File(trace)));
        for (std::string line; std::getline(in, line);)
            if (Json j = Json::parse(line); j["ev"] == "tutorial") steps.push_back(j["step"].get<int>());
        return steps;
    }
    int Sent(const std::string& state) {
        const auto r = Cricket("--events-dump --store " + Store(), false);
        EXPECT_EQ(r.exitCode, 0);
        int n = 0;
        std::istringstream in(r.output);
        for (std::string line; std::getline(in, line);) {
            const Json e = Json::parse(line);
            n += e["name"] == "User_Behavior" && e["params"]["state"] == state;
        }
        return n;
    }

protected:
    testing_support::TempDir dir;
};

TEST_F(TutorialProcess, AFreshSavePlaysTheTutorialOnceAndReportsEachStepOnce) {
    const std::vector<int> first = Session("first.jsonl");
    ASSERT_GE(first.size(), 4u);
    EXPECT_EQ(std::vector<int>(first.begin(), first.begin() + 4), (std::vector<int>{0, 1, 2, 3}));
    for (const char* step : {"Tutoiral_Step1", "Tutoiral_Step2", "Tutoiral_Step3"}) EXPECT_EQ(Sent(step), 1) << step;

    const std::vector<int> second = Session("second.jsonl");
    for (int step : second) EXPECT_GT(step, 3) << "the tutorial came back";
    for (const char* step : {"Tutoiral_Step1", "Tutoiral_Step2", "Tutoiral_Step3"}) EXPECT_EQ(Sent(step), 1) << step;
}

// The game with no arguments opens a fresh save on the tutorial; a mode asked for by
// name is played as asked and the tutorial is not offered again.
TEST_F(TutorialProcess, ANamedModeSkipsTheTutorialAndNoArgumentsStartIt) {
    auto r = Cricket("--headless --store " + Store() + " --frames 120 --trace " + dir.File("plain.jsonl"));
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(TracedSteps("plain.jsonl"), std::vector<int>{0});

    const std::string other = dir.File("Other");
    r = Cricket("--headless --store " + other + " --mode FiveOversMatch --frames 120 --trace " +
                dir.File("mode.jsonl"));
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_TRUE(TracedSteps("mode.jsonl").empty());
    r = Cricket("--prefs-dump --store " + other, false);
    EXPECT_NE(r.output.find(R"("TutorialManager")"), std::string::npos) << r.output;
    r = Cricket("--headless --store " + other + " --frames 120 --trace " + dir.File("after.jsonl"));
    EXPECT_TRUE(TracedSteps("after.jsonl").empty());
}

}  // namespace
