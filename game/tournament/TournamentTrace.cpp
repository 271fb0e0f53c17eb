/*
 * Writes the tournament's course as trace events, one JSON object for each call to Line. Start,
 * Fixture and Innings write one event each, while Finished writes the set that a completed match
 * brings: super over, result, group table, then the player's outcome. Nothing is kept between
 * calls: names, table and status are worked out from the Progress passed in, so it must already
 * hold the match's result when Finished is called.
 */
#include "game/tournament/TournamentTrace.h"

#include <cmath>

#include "engine/core/Trace.h"
#include "game/tournament/Standings.h"

namespace TournamentTrace {
namespace {

using nlohmann::ordered_json;
using namespace tournament;

// ordered_json keeps insertion order, so "op" leads and the fields follow as the caller wrote
// them. A field itself called "op" would replace the operation's name.
void Line(const char* op, ordered_json fields) {
    ordered_json line{{"op", op}};
    for (auto& [key, value] : fields.items()) line[key] = value;
    engine::Trace::Event("tournament", line);
}

// The braces become a JSON object because each inner pair starts with a string. side.team must be
// a valid index into `teams`.
ordered_json Side(const std::vector<Team>& teams, const SideScore& side) {
    return {{"team", side.team},
            {"name", teams[static_cast<size_t>(side.team)].name},
            {"runs", side.runs},
            {"balls", side.balls},
            {"all_out", side.allOut}};
}

// Three places, enough to check and short to read.
double Rounded(double rate) { return std::round(rate * 1000.0) / 1000.0; }

}  // namespace

void Start(const Progress& progress) {
    ordered_json teams = ordered_json::array();
    // Names go out in side order, so a position in this array is the number other lines give as
    // "team" or "winner".
    for (const Team& team : progress.Teams()) teams.push_back(team.name);
    Line("start",
         {{"tier", Rules(progress.tier).id}, {"overs", progress.overs}, {"seed", progress.seed}, {"teams", teams}});
}

// The type is written tournament::Fixture because this function's own name hides it inside the
// namespace. Both sides must be decided, as home and away index the teams directly.
void Fixture(const Progress& progress, const tournament::Fixture& fixture) {
    const std::vector<Team> teams = progress.Teams();
    Line("fixture", {{"fixture", fixture.index},
                     {"stage", StageId(fixture.stage)},
                     {"group", fixture.group},
                     {"home", teams[static_cast<size_t>(fixture.home)].name},
                     {"away", teams[static_cast<size_t>(fixture.away)].name},
                     {"player", fixture.Involves(kPlayerTeam)}});
}

void Innings(const Progress& progress, const tournament::Fixture& fixture, int team, const InningsCard& card) {
    Line("innings", {{"fixture", fixture.index},
                     {"team", team},
                     {"name", progress.Teams()[static_cast<size_t>(team)].name},
                     {"runs", card.runs},
                     {"wickets", card.wickets},
                     {"balls", card.balls},
                     {"quota", card.quota}});
}

// Finished calls this itself for a knockout with a super over, so a separate call for the same
// match would write the line twice.
void SuperOver(const Progress& progress, const MatchResult& result) {
    const std::vector<Team> teams = progress.Teams();
    Line("super_over", {{"fixture", result.fixture},
                        {"number", result.superOvers},
                        {"first", Side(teams, result.superFirst)},
                        {"second", Side(teams, result.superSecond)}});
}

void Finished(const Progress& progress, const MatchResult& result) {
    const std::vector<Team> teams = progress.Teams();
    // This may come back empty: the result is then still written, with an empty stage, but without
    // a table or super over line.
    const std::optional<tournament::Fixture> fixture = FixtureAt(result.fixture, progress.results);
    if (fixture && fixture->Knockout() && result.superOvers > 0) SuperOver(progress, result);
    Line("result", {{"fixture", result.fixture},
                    {"stage", fixture ? StageId(fixture->stage) : ""},
                    {"quota", result.quota},
                    {"first", Side(teams, result.first)},
                    {"second", Side(teams, result.second)},
                    {"winner", result.winner},
                    {"super_overs", result.superOvers}});
    // Knockouts have no table. The rows keep GroupTable's order, with the rate rounded: 1.23456
    // goes out as 1.235.
    if (fixture && fixture->stage == Stage::Group) {
        ordered_json rows = ordered_json::array();
        for (const TableRow& row : GroupTable(fixture->group, progress.results))
            rows.push_back({{"team", row.team},
                            {"name", teams[static_cast<size_t>(row.team)].name},
                            {"played", row.played},
                            {"won", row.won},
                            {"lost", row.lost},
                            {"tied", row.tied},
                            {"points", row.points},
                            {"nrr", Rounded(row.NetRunRate())}});
        Line("table", {{"group", fixture->group}, {"after", result.fixture}, {"rows", rows}});
    }
    // The status speaks for the player's side, while "after" names the match just traced.
    const Status status = progress.StatusNow();
    if (status == Status::Champion) Line("champion", {{"team", teams[0].name}, {"tier", Rules(progress.tier).id}});
    if (status == Status::Eliminated)
        Line("eliminated", {{"after", result.fixture}, {"stage", fixture ? StageId(fixture->stage) : ""}});
}

}  // namespace TournamentTrace
