/*
 * Turns a handful of stored facts (tier, overs, seed, player details, results so far) into
 * everything else a tournament needs, and converts those facts to and from JSON. Sides are redrawn
 * and computer innings simulated again on demand, with seeds built from the tournament seed, so
 * the same Progress gives the same match. Results sit in fixture order, so their count is the
 * index of the next fixture. Computer fixtures run whole in SimulateFixture; the player's is
 * assembled from OpponentInnings, PlayerResult and, while NeedsSuperOver holds, OpponentSuperOver
 * followed by SettleSuperOver.
 */
#include "game/tournament/Tournament.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace tournament {
namespace {

constexpr int kMostSuperOvers = 5;  // then a toss settles a computer sides' tie

// Gives each innings its own seed by putting the tournament seed, the fixture and the part in
// separate bit ranges: seed 1, fixture 3, part 2 gives 1048576 + 768 + 2 = 1049346. Part must stay
// below 256 or it runs into the fixture's bits. Widening to 64 bits before the shift keeps the top
// bits of the seed.
uint64_t InningsSeed(const Progress& progress, int fixture, int part) {
    return (static_cast<uint64_t>(progress.seed) << 20) ^ (static_cast<uint64_t>(fixture) << 8) ^
           static_cast<uint64_t>(part);
}

// The player's side has a fixed strength, the same value DrawTeams puts in its entry.
float Strength(const std::vector<Team>& teams, int team) {
    return team == kPlayerTeam ? kPlayerSideStrength : teams[static_cast<size_t>(team)].strength;
}

// The setup points into `teams`, so that vector has to outlive the Simulate call; a temporary
// passed as the argument does, as it lasts to the end of the caller's full expression. An empty
// `target` means the side bats first.
InningsCard Bat(const Progress& progress, const std::vector<Team>& teams, int batting, int bowling, int quota,
                std::optional<int> target, int wickets, int fixture, int part) {
    return Simulate(InningsSetup{.batting = &teams[static_cast<size_t>(batting)],
                                 .bowlingStrength = Strength(teams, bowling),
                                 .bowling = &teams[static_cast<size_t>(bowling)],
                                 .quota = quota,
                                 .target = target,
                                 .wicketsAllowed = wickets,
                                 .seed = InningsSeed(progress, fixture, part)});
}

SideScore ScoreOf(int team, const InningsCard& card) { return {team, card.runs, card.balls, card.allOut}; }

// Only runs decide: 40 for two wickets and 40 all out are level and give -1, which callers read as
// a tie.
int WinnerOf(const SideScore& first, const SideScore& second) {
    if (first.runs == second.runs) return -1;
    return first.runs > second.runs ? first.team : second.team;
}

// A side is saved as a plain array, so position carries the meaning: team, runs, balls, all out.
// SideFrom must read the same order, and a short array or wrong type throws there, which FromJson
// catches.
nlohmann::json SideJson(const SideScore& s) { return {s.team, s.runs, s.balls, s.allOut}; }
SideScore SideFrom(const nlohmann::json& j) {
    return {j.at(0).get<int>(), j.at(1).get<int>(), j.at(2).get<int>(), j.at(3).get<bool>()};
}

}  // namespace

const char* StatusId(Status status) {
    switch (status) {
        case Status::Playing:
            return "playing";
        case Status::Eliminated:
            return "eliminated";
        case Status::Champion:
            return "champion";
    }
    return "";
}

std::string PlayerTeamName(const std::string& playerName) { return playerName + " XI"; }

std::vector<Team> Progress::Teams() const { return DrawTeams(tier, seed, playerTeam, playerName, playerKit); }

// Works the status out from the results instead of storing it. One lost knockout match ends the
// run and a won final makes the champion. A knockout result whose winner is still -1 counts as a
// loss here, so a tie has to be settled before it joins the results.
Status Progress::StatusNow() const {
    for (const MatchResult& r : results) {
        const std::optional<Fixture> f = FixtureAt(r.fixture, results);
        if (f && f->Knockout() && r.Involves(kPlayerTeam)) {
            if (r.winner != kPlayerTeam) return Status::Eliminated;
            if (f->stage == Stage::Final) return Status::Champion;
        }
    }
    // The result count is checked as well because a side outside the first two can still climb
    // while group fixtures remain.
    if (const auto top = GroupTopTwo(GroupOf(kPlayerTeam), results);
        top && top->first != kPlayerTeam && top->second != kPlayerTeam) {
        // Out once the group stage is over and the side is not in its first two.
        if (static_cast<int>(results.size()) >= kGroupFixtures) return Status::Eliminated;
    }
    return Status::Playing;
}

// With three results stored the next fixture is index 3. Once the player is out or champion there
// is none, so the computer sides' remaining fixtures are not played.
std::optional<Fixture> Progress::Next() const {
    if (StatusNow() != Status::Playing) return std::nullopt;
    return FixtureAt(static_cast<int>(results.size()), results);
}

// Expects a fixture the player is in; for any other it simply returns the home side.
int Opponent(const Fixture& fixture) { return fixture.home == kPlayerTeam ? fixture.away : fixture.home; }

// The home side bats first, in the main innings and in each super over alike, and the away side
// chases one more than it made.
MatchResult SimulateFixture(const Progress& progress, const Fixture& fixture) {
    const std::vector<Team> teams = progress.Teams();
    const int quota = progress.Quota();
    MatchResult result{.fixture = fixture.index, .quota = quota};
    const InningsCard first = Bat(progress, teams, fixture.home, fixture.away, quota, std::nullopt,
                                  InningsCard::kAllOutWickets, fixture.index, 0);
    const InningsCard second = Bat(progress, teams, fixture.away, fixture.home, quota, first.runs + 1,
                                   InningsCard::kAllOutWickets, fixture.index, 1);
    result.first = ScoreOf(fixture.home, first);
    result.second = ScoreOf(fixture.away, second);
    result.winner = WinnerOf(result.first, result.second);
    // Super over n uses parts 2n and 2n + 1, so the first takes 2 and 3 and none reuses the main
    // innings' 0 and 1. Each pass overwrites the super over scores, leaving the last one played,
    // while the tied main scores stay as they were. A group tie skips the loop and keeps winner
    // -1.
    while (fixture.Knockout() && result.winner < 0) {
        const int n = ++result.superOvers;
        const InningsCard a = Bat(progress, teams, fixture.home, fixture.away, kSuperOverBalls, std::nullopt,
                                  kSuperOverWickets, fixture.index, 2 * n);
        const InningsCard b = Bat(progress, teams, fixture.away, fixture.home, kSuperOverBalls, a.runs + 1,
                                  kSuperOverWickets, fixture.index, 2 * n + 1);
        result.superFirst = ScoreOf(fixture.home, a);
        result.superSecond = ScoreOf(fixture.away, b);
        result.winner = WinnerOf(result.superFirst, result.superSecond);
        // A winner is assigned after a fifth level super over, which bounds the loop.
        if (result.winner < 0 && n >= kMostSuperOvers)
            result.winner = (InningsSeed(progress, fixture.index, 99) & 1) ? fixture.home : fixture.away;
    }
    return result;
}

// The opponent bats first whether it is home or away. The seed depends only on the progress seed,
// the fixture and part 0, so replaying the fixture brings back the same innings.
InningsCard OpponentInnings(const Progress& progress, const Fixture& fixture) {
    return Bat(progress, progress.Teams(), Opponent(fixture), kPlayerTeam, progress.Quota(), std::nullopt,
               InningsCard::kAllOutWickets, fixture.index, 0);
}

// Numbers start at 1, giving parts 2, 4, 6 and so on; 0 would repeat the seed of the main innings.
// The odd parts go unused because the player bats the reply himself.
InningsCard OpponentSuperOver(const Progress& progress, const Fixture& fixture, int number) {
    return Bat(progress, progress.Teams(), Opponent(fixture), kPlayerTeam, kSuperOverBalls, std::nullopt,
               kSuperOverWickets, fixture.index, 2 * number);
}

// The opponent is `first` and the player `second` even when the player is the home side, matching
// who batted first. A lost wicket is recorded as all out, so for net run rate the chase counts as
// the full quota: out after 9 balls of 12 counts as 12.
MatchResult PlayerResult(const Progress& progress, const Fixture& fixture, const InningsCard& innings,
                         const PlayerChase& chase) {
    MatchResult result{.fixture = fixture.index, .quota = progress.Quota()};
    result.first = ScoreOf(Opponent(fixture), innings);
    result.second = {kPlayerTeam, chase.runs, chase.balls, chase.out};
    result.winner = WinnerOf(result.first, result.second);
    return result;
}

// A level group match needs nothing more, since a tie is a valid result there.
bool NeedsSuperOver(const MatchResult& result, const Fixture& fixture) {
    return fixture.Knockout() && result.winner < 0;
}

// Replaces any earlier super over and leaves the tied main scores alone. The winner may still be
// -1 afterwards, so NeedsSuperOver has to be asked again.
void SettleSuperOver(MatchResult& result, const InningsCard& over, const PlayerChase& chase, int number) {
    result.superOvers = number;
    result.superFirst = ScoreOf(result.first.team, over);
    result.superSecond = {kPlayerTeam, chase.runs, chase.balls, chase.out};
    result.winner = WinnerOf(result.superFirst, result.superSecond);
}

// The tier is written as its text id, which TierFromId matches on loading. The keys here and in
// FromJson must change together, as a missing key makes the whole save unreadable.
std::string ToJson(const Progress& progress) {
    nlohmann::json results = nlohmann::json::array();
    for (const MatchResult& r : progress.results)
        results.push_back({{"fixture", r.fixture},
                           {"quota", r.quota},
                           {"first", SideJson(r.first)},
                           {"second", SideJson(r.second)},
                           {"winner", r.winner},
                           {"superOvers", r.superOvers},
                           {"superFirst", SideJson(r.superFirst)},
                           {"superSecond", SideJson(r.superSecond)}});
    return nlohmann::json{{"tier", Rules(progress.tier).id},
                          {"overs", progress.overs},
                          {"seed", progress.seed},
                          {"team", progress.playerTeam},
                          {"name", progress.playerName},
                          {"kit", progress.playerKit},
                          {"results", results}}
        .dump();
}

// Yields a complete Progress or nothing. Text that doesn't parse comes back as a discarded value
// instead of an exception, while a missing key or wrong type throws and is caught below. An
// unknown tier id is not refused: it loads as the club tier.
std::optional<Progress> FromJson(const std::string& text) {
    const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return std::nullopt;
    try {
        Progress p;
        p.tier = TierFromId(j.at("tier").get<std::string>());
        p.overs = j.at("overs").get<int>();
        if (std::find(std::begin(kOverChoices), std::end(kOverChoices), p.overs) == std::end(kOverChoices))
            return std::nullopt;
        p.seed = j.at("seed").get<uint32_t>();
        p.playerTeam = j.at("team").get<std::string>();
        p.playerName = j.at("name").get<std::string>();
        p.playerKit = j.at("kit").get<int>();
        for (const nlohmann::json& r : j.at("results")) {
            MatchResult m;
            m.fixture = r.at("fixture").get<int>();
            m.quota = r.at("quota").get<int>();
            m.first = SideFrom(r.at("first"));
            m.second = SideFrom(r.at("second"));
            m.winner = r.at("winner").get<int>();
            m.superOvers = r.at("superOvers").get<int>();
            m.superFirst = SideFrom(r.at("superFirst"));
            m.superSecond = SideFrom(r.at("superSecond"));
            // Positions in the list double as fixture indices, so a gap or repeat, such as
            // fixtures 0 then 2, rejects the save.
            if (m.fixture != static_cast<int>(p.results.size())) return std::nullopt;
            p.results.push_back(m);
        }
        return p;
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

}  // namespace tournament
