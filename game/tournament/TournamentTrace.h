#pragma once
// The tournament's lines in the trace, {"ev":"tournament","op":...}: "start", "fixture",
// "innings", "result", "table", "super_over", "eliminated" and "champion".
#include "game/tournament/Tournament.h"

namespace TournamentTrace {

void Start(const tournament::Progress& progress);
void Fixture(const tournament::Progress& progress, const tournament::Fixture& fixture);
void Innings(const tournament::Progress& progress, const tournament::Fixture& fixture, int team,
             const tournament::InningsCard& card);
void SuperOver(const tournament::Progress& progress, const tournament::MatchResult& result);
// The result, the table of its group (group matches) and the end, when it brings one.
void Finished(const tournament::Progress& progress, const tournament::MatchResult& result);

}  // namespace TournamentTrace
