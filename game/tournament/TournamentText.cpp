/*
 * Builds the tournament screens' strings from a Progress without changing it. The functions that
 * print team names fetch the sides once and resolve indices against that local vector. Fixtures
 * and Bracket walk the fixture numbers in order, ask FixtureAt who plays given the results so far,
 * then look for a stored result. Fixtures prints both scores from it, while Bracket hands it to
 * ResultLine for the wording.
 */
#include "game/tournament/TournamentText.h"

#include <cmath>
#include <cstdio>

namespace TournamentText {
namespace {

using namespace tournament;

// The reference leads either into `teams` or to the static string, so it must not outlive the
// caller's vector. The static is what lets an index out of range return a reference at all.
const std::string& Name(const std::vector<Team>& teams, int team) {
    static const std::string kUnknown = "TBC";
    return team >= 0 && team < static_cast<int>(teams.size()) ? teams[static_cast<size_t>(team)].name : kUnknown;
}

// Null means no result is stored for the fixture. The pointer leads into progress.results, so it
// must not be kept across a change to that vector.
const MatchResult* ResultOf(const Progress& progress, int fixture) {
    for (const MatchResult& r : progress.results)
        if (r.fixture == fixture) return &r;
    return nullptr;
}

std::string StageName(const Fixture& f) {
    if (f.stage == Stage::Group) return f.group == 0 ? "GROUP A" : "GROUP B";
    return f.stage == Stage::Semi ? "SEMI-FINAL" : "FINAL";
}

}  // namespace

// All out takes precedence over the wicket count, and the default of -1 leaves wickets off: 45
// runs from 27 balls gives "45 (4.3)", with 3 wickets "45/3 (4.3)".
std::string Score(const SideScore& side, int wickets) {
    std::string s = std::to_string(side.runs);
    if (side.allOut)
        s += " all out";
    else if (wickets >= 0)
        s += "/" + std::to_string(wickets);
    return s + " (" + OversText(side.balls) + ")";
}

std::string Rate(double rate) {
    char text[32];
    // Values that would round to zero become exactly 0.0, so -0.0004 prints "+0.000" rather than
    // "-0.000"; -0.0006 still prints "-0.001".
    std::snprintf(text, sizeof text, "%+.3f", std::abs(rate) < 0.0005 ? 0.0 : rate);
    return text;
}

std::string ResultLine(const Progress& progress, const MatchResult& r) {
    const std::vector<Team> teams = progress.Teams();
    std::string line;
    if (r.winner < 0) {
        line = "Tied";
    } else if (r.superOvers > 0) {
        // Tested before the run margin, because the main innings of a match that went to a super
        // over give no margin to report.
        line = Name(teams, r.winner) + " won the super over";
    } else if (r.winner == r.first.team) {
        const int margin = r.first.runs - r.second.runs;
        line = Name(teams, r.winner) + " won by " + std::to_string(margin) + (margin == 1 ? " run" : " runs");
    } else {
        // The side batting second won, so the margin is what it left of the quota: 30 balls
        // allowed and 27 used gives "3 balls left".
        line = Name(teams, r.winner) + " won with " + std::to_string(r.quota - r.second.balls) + " balls left";
    }
    return line;
}

std::string Fixtures(const Progress& progress) {
    const std::vector<Team> teams = progress.Teams();
    const std::optional<Fixture> next = progress.Next();
    std::string out;
    for (int i = 0; i < kFixtures; ++i) {
        const std::optional<Fixture> f = FixtureAt(i, progress.results);
        // A knockout whose sides are not known has no Fixture to name its stage, so the index
        // decides: 13 is still a semi-final, 14 is the final and prints as "15."
        std::string line =
            std::to_string(i + 1) + ". " + (f ? StageName(*f) : std::string(i < 14 ? "SEMI-FINAL" : "FINAL")) + "  ";
        if (!f) {
            out += line + "to be decided\n";
            continue;
        }
        line += Name(teams, f->home) + " v " + Name(teams, f->away);
        if (const MatchResult* r = ResultOf(progress, i)) {
            // The team numbers in a stored result must be valid indices, since shortName is read
            // straight from the vector and not through Name.
            line += "   " + teams[static_cast<size_t>(r->first.team)].shortName + " " + Score(r->first) + ", " +
                    teams[static_cast<size_t>(r->second.team)].shortName + " " + Score(r->second);
        } else if (next && next->index == i) {
            line += f->Involves(kPlayerTeam) ? "   < YOUR NEXT MATCH" : "   < next";
        }
        out += line + "\n";
    }
    return out;
}

std::array<std::string, kTableColumns> TableColumns(const Progress& progress, const std::vector<TableRow>& rows) {
    const std::vector<Team> teams = progress.Teams();
    std::array<std::string, kTableColumns> c = {"TEAM", "P", "W", "L", "T", "PTS", "NRR"};
    // Every column gains one line per row, so the same line of each column belongs to the same
    // side. The order is the caller's.
    for (const TableRow& row : rows) {
        c[0] += "\n" + Name(teams, row.team);
        c[1] += "\n" + std::to_string(row.played);
        c[2] += "\n" + std::to_string(row.won);
        c[3] += "\n" + std::to_string(row.lost);
        c[4] += "\n" + std::to_string(row.tied);
        c[5] += "\n" + std::to_string(row.points);
        c[6] += "\n" + Rate(row.NetRunRate());
    }
    return c;
}

std::string Bracket(const Progress& progress) {
    const std::vector<Team> teams = progress.Teams();
    std::string out;
    // Indexed by distance from kGroupFixtures, so there can be no more than three knockout
    // fixtures, in this order.
    const char* labels[] = {"SEMI-FINAL 1 (A1 v B2)", "SEMI-FINAL 2 (B1 v A2)", "FINAL"};
    for (int i = kGroupFixtures; i < kFixtures; ++i) {
        out += std::string(labels[i - kGroupFixtures]) + "\n";
        const std::optional<Fixture> f = FixtureAt(i, progress.results);
        if (!f) {
            out += "    to be decided\n\n";
            continue;
        }
        out += "    " + Name(teams, f->home) + " v " + Name(teams, f->away) + "\n";
        if (const MatchResult* r = ResultOf(progress, i)) out += "    " + ResultLine(progress, *r) + "\n";
        out += "\n";
    }
    // Champion status concerns side 0, the player's; another winner shows only in the final's
    // result line.
    if (progress.StatusNow() == Status::Champion) out += "CHAMPIONS: " + teams[0].name + "\n";
    return out;
}

// Only `team` ties the card to a side: an index out of range heads it "TBC".
std::string Scorecard(const Progress& progress, const InningsCard& card, int team) {
    const std::vector<Team> teams = progress.Teams();
    std::string out = Name(teams, team) + "\n";
    for (const BatterLine& b : card.batters)
        out += "  " + b.name + "  " + std::to_string(b.runs) + " (" + std::to_string(b.balls) + ")" +
               (b.out ? "  " + b.howOut : std::string("  not out")) + "\n";
    out += "TOTAL " + std::to_string(card.runs) + "/" + std::to_string(card.wickets) + " (" + OversText(card.balls) +
           " overs)\n\nBOWLING\n";
    for (size_t o = 0; o < card.overs.size(); ++o) {
        const OverLine& over = card.overs[o];
        out += "  Over " + std::to_string(o + 1) + ": " + over.bowler + " (" + Bowler(over.kind).id + ") " +
               std::to_string(over.runs) + "-" + std::to_string(over.wickets) + "\n";
    }
    return out;
}

}  // namespace TournamentText
