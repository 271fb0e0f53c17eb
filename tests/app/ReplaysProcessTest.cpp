// Instant replays on a real seeded innings: with --replays on every four, six and wicket
// gets one replay (a start and its end), and otherwise the match's events are those of
// the same innings with replays off, in the same order and at the same game times; off
// (the bots' default) adds nothing; a value that is neither is refused.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/engine/save/TempDir.h"
#include "tests/support/ProcessRun.h"

namespace {

std::vector<nlohmann::json> Trace(const testing_support::TempDir& dir, const std::string& name,
                                  const std::string& args) {
    const std::string trace = (dir.Path() / (name + ".jsonl")).string();
    const auto run =
        testing_support::RunCricket(dir.Path().string(), "--headless --bot 0.8 --seed 2 --mode FiveOversMatch --fast " +
                                                             args + " --trace '" + trace + "'");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    std::vector<nlohmann::json> out;
    std::ifstream in(trace);
    for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line));
    return out;
}

// The match's own events: the session's analytics milestones count real minutes,
// which a replay's held game time lets run on.
std::vector<std::string> MatchEvents(const std::vector<nlohmann::json>& trace) {
    std::vector<std::string> out;
    for (const auto& e : trace)
        if (e["ev"] != "replay" && e["ev"] != "analytics") out.push_back(e.dump());
    return out;
}

TEST(ReplaysProcess, EveryFourSixAndWicketIsShownAgainAndTheMatchIsTheSame) {
    testing_support::TempDir dir;
    const auto on = Trace(dir, "on", "--replays on");
    const auto off = Trace(dir, "off", "--replays off");
    const auto byDefault = Trace(dir, "default", "");

    std::vector<std::string> ended, replayed;
    std::string open;
    for (const auto& e : on) {
        if (e["ev"] == "outcome" && (e["kind"] == "four" || e["kind"] == "six" || e["kind"] == "wicket"))
            ended.push_back(e["kind"]);
        if (e["ev"] != "replay") continue;
        if (e["op"] == "start") {
            EXPECT_TRUE(open.empty()) << "a replay starts while another plays: " << e.dump();
            open = e["for"];
            replayed.push_back(open);
        } else {
            EXPECT_EQ(e["for"], open) << e.dump();
            EXPECT_TRUE(e["op"] == "end" || e["op"] == "skip") << e.dump();
            open.clear();
        }
    }
    EXPECT_TRUE(open.empty()) << "the last replay never ended";
    EXPECT_GE(ended.size(), 3u) << "the seeded innings has boundaries to show";
    EXPECT_EQ(replayed, ended);
    EXPECT_EQ(MatchEvents(on), MatchEvents(off));
    for (const auto* trace : {&off, &byDefault})
        for (const auto& e : *trace) EXPECT_NE(e["ev"], "replay") << e.dump();
    EXPECT_EQ(MatchEvents(off), MatchEvents(byDefault));
}

// A bot or script on a save of its own (--store) is still a bot: no replays unless asked,
// though the save has the players' setting (on while never stored).
TEST(ReplaysProcess, ABotOnAStoredSaveHasNoneUnlessAsked) {
    testing_support::TempDir dir;
    const std::string store = " --store '" + (dir.Path() / "save.db").string() + "'";
    for (const auto& e : Trace(dir, "stored", store)) EXPECT_NE(e["ev"], "replay") << e.dump();
    int starts = 0;
    for (const auto& e : Trace(dir, "asked", store + " --replays on"))
        starts += e["ev"] == "replay" && e["op"] == "start";
    EXPECT_GT(starts, 0);
}

TEST(ReplaysProcess, AValueThatIsNeitherOnNorOffIsRefused) {
    testing_support::TempDir dir;
    for (const char* args : {"--replays yes", "--replays"}) {
        const auto run = testing_support::RunCricket(dir.Path().string(), std::string("--headless --frames 1 ") + args);
        EXPECT_EQ(run.exitCode, 2) << args << "\n" << run.output;
    }
}

}  // namespace
