// Headless matches from the command line: the bot, the mode set-up and the trace.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "tests/engine/save/TempDir.h"

namespace {

// Each test runs the game through the shell with its output discarded, so the exit code and the
// trace file are all that tell how the match went. Cricket waits for the process to end, and only
// then may Count or Balls read TraceFile. Count tallies the values of one field, the event name by
// default, while Balls collects the distinct delivery numbers.
class HeadlessMatch : public ::testing::Test {
protected:
    int Cricket(const std::string& args) {
        const std::string cmd =
            "XDG_DATA_HOME='" + dir.Path().string() + "' " CRICKET_BINARY " " + args + " >/dev/null 2>&1";
        const int status = std::system(cmd.c_str());
        // std::system returns a wait status, not the exit code itself, so it has to be unpacked.
        // -1 stands for a status that holds no normal exit.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::map<std::string, int> Count(const std::string& file, const std::string& field = "ev") {
        std::map<std::string, int> out;
        std::ifstream in(file);
        for (std::string line; std::getline(in, line);) {
            auto j = nlohmann::json::parse(line);
            EXPECT_TRUE(j.contains("t"));
            // Events without the field are skipped. The field must hold a string, as get throws on
            // a number.
            if (j.contains(field)) ++out[j[field].get<std::string>()];
        }
        return out;
    }
    // Deliveries by number: a stuck ball bowled again keeps its number.
    std::set<int> Balls(const std::string& file) {
        std::set<int> balls;
        std::ifstream in(file);
        for (std::string line; std::getline(in, line);) {
            auto j = nlohmann::json::parse(line);
            if (j["ev"] == "delivery") balls.insert(j["ball"].get<int>());
        }
        return balls;
    }
    std::string TraceFile() const { return (dir.Path() / "t.jsonl").string(); }

    testing_support::TempDir dir;
};

TEST_F(HeadlessMatch, BotInningsStopsAfterItsBallsAndTracesThem) {
    ASSERT_EQ(Cricket("--headless --bot 0.7 --seed 1 --balls 12 --fast --trace " + TraceFile()), 0);
    const auto events = Count(TraceFile());
    const std::set<int> balls = Balls(TraceFile());
    // A repeated number adds nothing to the set, so twelve entries with 12 as the largest means
    // the innings really moved on through twelve balls.
    ASSERT_EQ(balls.size(), 12u);
    EXPECT_EQ(*balls.rbegin(), 12);
    EXPECT_GE(events.at("grade"), 10);
    EXPECT_GE(events.at("sound"), 12);
    const auto channels = Count(TraceFile(), "channel");
    EXPECT_GE(channels.at("effects"), 12);
    EXPECT_GE(channels.at("music"), 1);
}

TEST_F(HeadlessMatch, ModeSetsTheInningsBallLimit) {
    // A target out of reach: the match goes to its sixth ball (or ends early on a wicket).
    ASSERT_EQ(Cricket("--headless --bot 1 --seed 2 --mode SingleWicket --target 500 --balls 100 --fast --trace " +
                      TraceFile()),
              0);
    const auto events = Count(TraceFile());
    // The --balls value of 100 lies far above six, so stopping by ball 6 shows the mode's own
    // limit at work. Six sixes make only 36, so the target of 500 cannot end the match first.
    ASSERT_EQ(events.at("status"), 1);
    EXPECT_LE(*Balls(TraceFile()).rbegin(), 6);
    if (Count(TraceFile(), "kind").count("wicket") == 0) EXPECT_EQ(*Balls(TraceFile()).rbegin(), 6);
}

TEST_F(HeadlessMatch, UnknownModeIsRefused) { EXPECT_NE(Cricket("--headless --mode Quickie --frames 10"), 0); }

}  // namespace
