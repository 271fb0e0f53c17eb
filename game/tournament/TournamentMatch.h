#pragma once
// The player's fixture as it is played: the pre-match card (the computer sides' fixtures
// before it are played and stored first), the chase in the batting scene, a knockout tie's
// super overs, and the result stored the moment the innings is decided, before any card
// shows. Nothing of a fixture is stored until it is finished, so leaving or losing a match
// half-way plays the same fixture, with the same opponent's innings, again.
#include <optional>
#include <vector>

#include "game/modes/MatchHandOff.h"
#include "game/tournament/Standings.h"
#include "game/tournament/Tournament.h"
#include "game/tournament/TournamentStore.h"

namespace TournamentMatch {

enum class Phase {
    None,       // no fixture under way: the hub
    PreMatch,   // the opponent's innings is in; the chase is next
    Batting,    // the chase (or a super over) is being played
    SuperOver,  // a knockout tie: the opponent's over is in; the player's is next
    PostMatch,  // the result is stored
};

struct State {
    Phase phase = Phase::None;
    tournament::Fixture fixture;
    tournament::InningsCard innings;                            // the opponent's
    tournament::InningsCard superOver;                          // the opponent's over of the super over being played
    int superOvers = 0;                                         // played so far
    tournament::MatchResult result;                             // the chase's, then settled by the super overs
    std::vector<tournament::TableRow> tableBefore, tableAfter;  // the fixture's group
    TournamentStore::PlayerFigures figures;                     // the player's chase
    int coins = 0;                                              // paid for the result
};

const State& Current();

// The player's next fixture on its pre-match card; false (and the hub) when the tournament
// is over or none is stored.
bool Prepare();

// Plays the chase or the super over shown on the card: the batting scene loads for an innings
// of its balls against its target, with varied bowling. `leaving` hides as it loads.
void Play(int leaving);

// The hand-off's answer: the innings is decided.
void InningsEnded(const MatchHandOff::InningsEnd& end);

// Back to the hub: the fixture under way is given up (stored results stay as they are).
void Leave();

// Runs the chase needs and balls it has.
int Target();
int Balls();

}  // namespace TournamentMatch
