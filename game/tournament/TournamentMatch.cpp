/*
 * Drives the player's fixture through its phases, all held in one file-wide `state`. Prepare
 * simulates the opponent's innings and enters PreMatch, Play moves to Batting, and InningsEnded
 * either stores the result through Finish or, on a knockout tie, goes to SuperOver, from which
 * Play is called again. Play and InningsEnded ignore calls made in the wrong phase. The stored
 * tournament changes only in Prepare, for computer fixtures, and in Finish.
 */
#include "game/tournament/TournamentMatch.h"

#include "game/core/Constants.h"
#include "game/core/Innings.h"
#include "game/core/PrefKeys.h"
#include "game/core/SceneNames.h"
#include "game/core/ScreenIds.h"
#include "game/gameplay/VariedBowling.h"
#include "game/modes/HudManager.h"
#include "game/modes/MatchExit.h"
#include "game/modes/MatchModes.h"
#include "game/modes/MenuEntry.h"
#include "game/records/InningsLog.h"
#include "game/tournament/TournamentStore.h"
#include "game/tournament/TournamentTrace.h"
#include "game/ui/MenuManager.h"
#include "game/ui/ScreenManager.h"

namespace TournamentMatch {
namespace {

using namespace tournament;

// Reset by Prepare and Leave. Current hands out a reference to it, so a holder sees later phases,
// not a snapshot.
State state;

// Knockout fixtures have no table, so the result is empty for them.
std::vector<TableRow> FixtureTable(const Progress& progress, const Fixture& fixture) {
    if (fixture.stage != Stage::Group) return {};
    return GroupTable(fixture.group, progress.results);
}

void ShowCard(float delay) {
    if (ScreenManager* screens = MenuManager::Screens()) screens->ShowPanel(ScreenId::kTournament, delay);
}

// Undoes the two switches Play sets. They stay on between a tie and its super over, since only the
// ways out of a fixture come through here.
void Stop() {
    MatchHandOff::active = false;
    VariedBowling::forcedOn = false;
}

// The coins shown are the change in balance across the commit, so the balance has to be read
// first: 500 before and 600 after gives 100.
void Finish(const Progress& progress, float delay) {
    const int coinsBefore = Constants::GetPref(PrefKeys::TotalCash);
    TournamentStore::Commit(state.result, state.figures);
    state.coins = Constants::GetPref(PrefKeys::TotalCash) - coinsBefore;
    // Loaded again because `progress` was read before this result was stored, and the table after
    // the match has to include it.
    if (const std::optional<Progress> after = TournamentStore::Load())
        state.tableAfter = FixtureTable(*after, state.fixture);
    state.phase = Phase::PostMatch;
    Stop();
    ShowCard(delay);
}

}  // namespace

const State& Current() { return state; }

// One more than the opponent made: 42 asks for 43. The superOvers test covers the Batting phase of
// a super over, when the phase alone no longer tells it from the main chase.
int Target() {
    return (state.phase == Phase::SuperOver || state.superOvers > 0 ? state.superOver.runs : state.innings.runs) + 1;
}

// A five-over tournament gives 30 balls, a super over 6, and 0 means no tournament is stored.
int Balls() {
    const std::optional<Progress> progress = TournamentStore::Load();
    if (state.phase == Phase::SuperOver || state.superOvers > 0) return kSuperOverBalls;
    return progress ? progress->Quota() : 0;
}

// Progress is loaded only after the computer fixtures are stored, because each one adds a result
// and moves Next on. On false the state is left blank, in phase None.
bool Prepare() {
    Stop();
    state = State{};
    TournamentStore::PlayComputerFixtures();
    const std::optional<Progress> progress = TournamentStore::Load();
    if (!progress) return false;
    const std::optional<Fixture> next = progress->Next();
    if (!next) return false;
    state.phase = Phase::PreMatch;
    state.fixture = *next;
    state.innings = OpponentInnings(*progress, *next);
    state.tableBefore = FixtureTable(*progress, *next);
    TournamentTrace::Fixture(*progress, *next);
    TournamentTrace::Innings(*progress, *next, Opponent(*next), state.innings);
    return true;
}

void Play(int leaving) {
    if (state.phase != Phase::PreMatch && state.phase != Phase::SuperOver) return;
    const int balls = Balls();
    const int target = Target();
    // This has to be tested before the phase becomes Batting below.
    if (state.phase == Phase::SuperOver) {
        // The batting scene of the tied chase is still up: it loads afresh for the over.
        MatchExit::CancelPendingMatchShows();
        Constants::ResetGameplayScene();
    }
    state.phase = Phase::Batting;
    MatchHandOff::active = true;
    VariedBowling::forcedOn = true;
    // The same mode serves every length of innings; SetInnings supplies the actual balls and
    // target, for a super over too.
    SelectMode(Rules(MatchMode::FiveOversMatch));
    SetInnings(balls, target);
    if (HudManager* hud = MenuManager::Hud()) EnterMode(*hud, ModeEntry::FromMenu, target);
    MenuEntry::ShowLoading(SceneName::kGameplay, leaving);
}

// Leaving the Batting phase on the first call means a repeated end signal can't settle the innings
// twice.
void InningsEnded(const MatchHandOff::InningsEnd& end) {
    if (state.phase != Phase::Batting) return;
    const std::optional<Progress> progress = TournamentStore::Load();
    if (!progress) return Stop();
    const PlayerChase chase{end.runs, end.balls, end.out};
    // Zero super overs means the main chase has just ended. The figures are taken only here, so
    // runs and sixes hit in a super over stay out of the player's record.
    if (state.superOvers == 0) {
        state.result = PlayerResult(*progress, state.fixture, state.innings, chase);
        state.figures = {end.runs, end.balls, InningsLog::Current().sixes};
    } else {
        SettleSuperOver(state.result, state.superOver, chase, state.superOvers);
    }
    // Also reached after a super over that was itself level, so overs follow one another until one
    // is won. Nothing is stored in between.
    if (NeedsSuperOver(state.result, state.fixture)) {
        const int number = state.superOvers + 1;
        state.superOver = OpponentSuperOver(*progress, state.fixture, number);
        state.superOvers = number;
        state.phase = Phase::SuperOver;
        TournamentTrace::Innings(*progress, state.fixture, Opponent(state.fixture), state.superOver);
        ShowCard(end.delay);
        return;
    }
    Finish(*progress, end.delay);
}

void Leave() {
    Stop();
    state = State{};
}

}  // namespace TournamentMatch
