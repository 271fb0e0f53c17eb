#pragma once
// What the tournament's screens say, as plain text: the fixtures, a group's table in
// columns, the bracket, a scorecard and a result, from the progress alone.
#include <array>
#include <string>
#include <vector>

#include "game/tournament/Standings.h"
#include "game/tournament/Tournament.h"

namespace TournamentText {

// One line a fixture, played ones with their scores, the next one marked.
std::string Fixtures(const tournament::Progress& progress);

// A table's columns, each one line a side under its heading: side, P, W, L, T, PTS, NRR.
inline constexpr int kTableColumns = 7;
std::array<std::string, kTableColumns> TableColumns(const tournament::Progress& progress,
                                                    const std::vector<tournament::TableRow>& rows);

// The semi-finals and the final, with the sides once known and the results once played.
std::string Bracket(const tournament::Progress& progress);

// The batters with their runs and balls, the total, and each over's bowler and kind.
std::string Scorecard(const tournament::Progress& progress, const tournament::InningsCard& card, int team);

// "ASHA XI won by 6 wickets", "Harbour Gulls won by 12 runs", "Tied"; with the super over.
std::string ResultLine(const tournament::Progress& progress, const tournament::MatchResult& result);

// The score as cricket writes it: "45/3 (4.3)".
std::string Score(const tournament::SideScore& side, int wickets = -1);

// A net run rate with its sign and three places: "+1.250".
std::string Rate(double rate);

}  // namespace TournamentText
