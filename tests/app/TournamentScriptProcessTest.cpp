// `cricket --script tests/data/tournament.script`: a tournament played from the main menu to
// its end by the bot, headless. Every table in the trace must agree with the results before
// it (points, and net run rate recomputed from their runs and balls), every tied knockout
// must have had its super over, the tournament must end won or lost, and the save must hold
// the results the trace told of. One seed here; TOURNAMENT_SEEDS="1 2 ..." runs more (see
// tools/tournament-seeds.sh).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "engine/save/SqlitePrefStore.h"
#include "game/tournament/Standings.h"
#include "game/tournament/Tournament.h"
#include "tests/engine/save/TempDir.h"
#include "tests/support/ProcessRun.h"

namespace {

using nlohmann::json;

// Plays a whole tournament in a child process for each seed, then replays its line-by-line JSON
// trace against figures worked out here. Results pile up in trace order, so a table event is
// checked, through Expected and Figures, against just the results read before it. The preference
// write comes before the scripted run because both work on the same store file. That file is
// opened here after the run has exited, and its results and tables are compared with the ones
// collected from the trace.
const std::string kScript = std::string(CRICKET_SOURCE_DIR) + "/tests/data/tournament.script";

// With the variable unset the list is the single seed 5. Reading stops at the first word that is
// not an integer, so "1 2 x 3" gives 1 and 2.
std::vector<int> Seeds() {
    const char* list = std::getenv("TOURNAMENT_SEEDS");
    std::vector<int> seeds;
    std::istringstream in(list ? list : "5");
    for (int seed; in >> seed;) seeds.push_back(seed);
    return seeds;
}

// One team's running totals in a group, with innings length kept in balls so that part overs need
// no special handling.
struct Figures {
    int points = 0, runsFor = 0, ballsFaced = 0, runsAgainst = 0, ballsBowled = 0;
    // Runs per six balls scored, less runs per six balls conceded. 120 runs off 30 balls against
    // 90 off 30 is 24 - 18 = 6. A side of the sum with no balls counts as 0, so a team yet to play
    // has a rate of 0.
    double Rate() const {
        return (ballsFaced ? runsFor * 6.0 / ballsFaced : 0) - (ballsBowled ? runsAgainst * 6.0 / ballsBowled : 0);
    }
};

// A side that was all out is charged its full quota: out after 24 balls of a 30-ball quota, it
// counts as 30. Otherwise the balls it really faced are used.
int RateBalls(const json& side, int quota) { return side["all_out"].get<bool>() ? quota : side["balls"].get<int>(); }

// What a table should say from the group results before it.
std::map<int, Figures> Expected(const std::vector<json>& results, int group) {
    std::map<int, Figures> table;
    for (const json& r : results) {
        // Knockout results never count towards a group table.
        if (r["stage"] != "group") continue;
        const json& a = r["first"];
        const json& b = r["second"];
        // Team numbers fall into groups of four: 0 to 3 are group 0, 4 to 7 are group 1. Looking
        // at the first side alone is enough as long as both sides of a group match share a group.
        if (a["team"].get<int>() / 4 != group) continue;
        const int quota = r["quota"];
        const int winner = r["winner"];
        // Each result is booked twice with the roles swapped, so the runs one side scored are the
        // runs the other conceded.
        for (const auto& [own, other] : {std::pair(a, b), std::pair(b, a)}) {
            Figures& f = table[own["team"].get<int>()];
            // A negative winner means nobody won, and both sides get 1 point; otherwise the winner
            // gets 2 and the loser 0.
            f.points += winner < 0 ? 1 : winner == own["team"].get<int>() ? 2 : 0;
            f.runsFor += own["runs"].get<int>();
            f.ballsFaced += RateBalls(own, quota);
            f.runsAgainst += other["runs"].get<int>();
            f.ballsBowled += RateBalls(other, quota);
        }
    }
    return table;
}

TEST(TournamentScriptProcess, TablesAgreeWithTheResultsAndTheSaveWithTheTrace) {
    for (const int seed : Seeds()) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        // A directory for each seed keeps one tournament's save and trace away from the next.
        testing_support::TempDir dir;
        const std::string trace = dir.File("t.jsonl");
        const std::string store = dir.File("prefs.db");
        // A new save past the tutorial.
        ASSERT_EQ(
            testing_support::RunCricket(dir.Path().string(), "--store " + store + " --prefs-set TutorialManager int 5")
                .exitCode,
            0);
        const auto r = testing_support::RunCricket(dir.Path().string(),
                                                   "--headless --fast --seed " + std::to_string(seed) + " --store " +
                                                       store + " --script " + kScript + " --trace " + trace,
                                                   "SDL_AUDIODRIVER=dummy");
        // Only the last 3000 characters of the output are shown on failure.
        ASSERT_EQ(r.exitCode, 0) << r.output.substr(r.output.size() > 3000 ? r.output.size() - 3000 : 0);

        std::vector<json> results;
        std::map<int, json> lastTable;
        std::map<int, int> superOvers;  // fixture: super overs traced
        std::string end;
        int tables = 0;
        std::istringstream lines(testing_support::ReadText(trace));
        for (std::string line; std::getline(lines, line);) {
            const json j = json::parse(line);
            if (j["ev"] != "tournament") continue;
            const std::string op = j["op"];
            // `end` is set at the bottom of the loop, so the closing event itself passes here and
            // a later tournament event fails.
            EXPECT_TRUE(end.empty()) << "an event after the end: " << line;
            if (op == "super_over") ++superOvers[j["fixture"].get<int>()];
            if (op == "result") {
                const json& a = j["first"];
                const json& b = j["second"];
                if (j["stage"] != "group") {
                    EXPECT_GE(j["winner"].get<int>(), 0) << line;
                    // Level scores in a knockout need a super over already counted, so its event
                    // has to come before the result in the trace.
                    if (a["runs"] == b["runs"]) EXPECT_GT(superOvers[j["fixture"].get<int>()], 0) << "tie " << line;
                }
                results.push_back(j);
            }
            if (op == "table") {
                ++tables;
                const int group = j["group"];
                const std::map<int, Figures> expected = Expected(results, group);
                for (const json& row : j["rows"]) {
                    const int team = row["team"];
                    // A team without a group result so far is missing from the map and is expected
                    // to show zeros.
                    const Figures f = expected.contains(team) ? expected.at(team) : Figures{};
                    EXPECT_EQ(row["points"].get<int>(), f.points) << "team " << team << " " << line;
                    // The margin admits a rate rounded to three decimals, which is off by at most
                    // 0.0005.
                    EXPECT_NEAR(row["nrr"].get<double>(), f.Rate(), 0.0006) << "team " << team << " " << line;
                }
                lastTable[group] = j;
            }
            if (op == "champion" || op == "eliminated") end = op;
        }
        EXPECT_FALSE(end.empty()) << "the tournament did not end";
        int supers = 0;
        for (const auto& [fixture, count] : superOvers) supers += count;
        std::cout << "seed " << seed << ": " << end << " after " << results.size() << " results, " << supers
                  << " super overs\n";
        // Without this a trace with no table events would pass with its table checks never run.
        EXPECT_GT(tables, 0);

        // The save holds what the trace told of.
        engine::SqlitePrefStore saved(store);
        const std::optional<tournament::Progress> progress =
            tournament::FromJson(saved.GetString("TournamentProgress", ""));
        ASSERT_TRUE(progress);
        ASSERT_EQ(progress->results.size(), results.size());
        for (size_t i = 0; i < results.size(); ++i) {
            const tournament::MatchResult& m = progress->results[i];
            EXPECT_EQ(m.first.runs, results[i]["first"]["runs"].get<int>()) << i;
            EXPECT_EQ(m.second.runs, results[i]["second"]["runs"].get<int>()) << i;
            EXPECT_EQ(m.second.balls, results[i]["second"]["balls"].get<int>()) << i;
            EXPECT_EQ(m.winner, results[i]["winner"].get<int>()) << i;
        }
        // The save holds the results of the whole tournament, so only the last table traced for a
        // group can be compared with one built from it.
        for (const auto& [group, table] : lastTable) {
            const auto rows = tournament::GroupTable(group, progress->results);
            ASSERT_EQ(rows.size(), table["rows"].size());
            for (size_t i = 0; i < rows.size(); ++i) {
                EXPECT_EQ(rows[i].team, table["rows"][i]["team"].get<int>()) << "group " << group << " place " << i;
                EXPECT_EQ(rows[i].points, table["rows"][i]["points"].get<int>());
            }
        }
        // Both sides are booleans: a saved champion must match a traced one, and an elimination
        // must not be saved as a title.
        EXPECT_EQ(progress->StatusNow() == tournament::Status::Champion, end == "champion");
    }
}

}  // namespace
