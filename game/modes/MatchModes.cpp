/*
 * Holds the rules of the match modes as a constant table, with the functions that apply a row to
 * the match state and the display. A match starts with SelectMode, which writes the id and the
 * limits, followed by EnterMode, which finds the row again from Constants::selectedMode, prepares
 * the panel and settles the target. ShowScoredBall then refreshes that panel after each ball. The
 * table never changes at run time; the innings itself lives in Constants.
 */
#include "game/modes/MatchModes.h"

#include "engine/core/Random.h"
#include "game/core/Constants.h"
#include "game/core/PrefKeys.h"
#include "game/core/ScreenIds.h"
#include "game/modes/HudManager.h"

namespace {

constexpr int kSixBalls = 6;
// Five overs of six balls.
constexpr int kFiveOversBalls = 30;
// Beat-your-best has no limit a player could reach: only a wicket ends the innings. The
// objective screen shows both figures as they are.
constexpr int kBeatYourBestBalls = 1000090;
constexpr int kBeatYourBestTarget = 10000000;
// A challenge entered without a level plays the first level's target.
constexpr int kFirstLevelTarget = 12;
constexpr TargetRange kSingleWicketTargets{6, 19};
constexpr TargetRange kFiveOversTargets{35, 74};

// Range leaves out its upper bound, hence the + 1: for 6 to 19 it is called with 6 and 20, so 19
// can still be drawn.
int Draw(TargetRange range) { return engine::Random::Range(range.min, range.max + 1); }

constexpr float kWonScreenDelay = 6.0f;
constexpr float kLostScreenDelay = 5.0f;
constexpr float kOutScreenDelay = 6.0f;
// A dot ball in beat-your-best hands the controls back at once.
constexpr NextBallDelays kNextBallBeatYourBest{kNextBallDelays.fielded, kNextBallDelays.boundary, 0.1f};

// A row's position is its MatchMode value, so a new mode needs its enum value, its row at the same
// position and a higher kMatchModeCount. Modes without a fixed target give a drawnTarget range
// instead. Beat-your-best alone has neither a won nor a lost screen, which leaves the wicket as
// its only end.
constexpr ModeRules kModes[] = {
    {
        .mode = MatchMode::Chellenges,
        .id = "Chellenges",
        .balls = kSixBalls,
        .target = kFirstLevelTarget,
        .ballCells = true,
        .countsOvers = false,
        .keepsBest = false,
        .won = ResultScreen{ScreenId::kChallengeSuccess, kWonScreenDelay},
        .lost = ResultScreen{ScreenId::kLevelFailed, kLostScreenDelay},
        .out = {ScreenId::kLevelFailed, kOutScreenDelay},
        .recordsSingleWicketResult = false,
        .nextBall = kNextBallDelays,
        .display = &HudManager::HudUIChellenges,
        .showsTarget = true,
        .drawnTarget = std::nullopt,
        .drawsTargetAfterOpponent = false,
        .showsBothSides = false,
        .showsPauseButton = true,
        .armsBestBadge = false,
    },
    {
        .mode = MatchMode::BeatYourBest,
        .id = "BeatYourBest",
        .balls = kBeatYourBestBalls,
        .target = kBeatYourBestTarget,
        .ballCells = false,
        .countsOvers = false,
        .keepsBest = true,
        .won = std::nullopt,
        .lost = std::nullopt,
        .out = {ScreenId::kBeatYourBestResult, kOutScreenDelay},
        .recordsSingleWicketResult = false,
        .nextBall = kNextBallBeatYourBest,
        .display = &HudManager::HudUIBeatYourBest,
        .showsTarget = false,
        .drawnTarget = std::nullopt,
        .drawsTargetAfterOpponent = false,
        .showsBothSides = false,
        .showsPauseButton = false,
        .armsBestBadge = true,
    },
    {
        .mode = MatchMode::SingleWicket,
        .id = "SingleWicket",
        .balls = kSixBalls,
        .target = std::nullopt,
        .ballCells = true,
        .countsOvers = false,
        .keepsBest = false,
        .won = ResultScreen{ScreenId::kSingleWicketResult, kWonScreenDelay},
        .lost = ResultScreen{ScreenId::kSingleWicketResult, kLostScreenDelay},
        .out = {ScreenId::kSingleWicketResult, kOutScreenDelay},
        .recordsSingleWicketResult = true,
        .nextBall = kNextBallDelays,
        .display = &HudManager::HudUISingleWicket,
        .showsTarget = true,
        .drawnTarget = kSingleWicketTargets,
        .drawsTargetAfterOpponent = false,
        .showsBothSides = true,
        .showsPauseButton = false,
        .armsBestBadge = false,
    },
    {
        .mode = MatchMode::FiveOversMatch,
        .id = "FiveOversMatch",
        .balls = kFiveOversBalls,
        .target = std::nullopt,
        .ballCells = false,
        .countsOvers = true,
        .keepsBest = false,
        .won = ResultScreen{ScreenId::kFiveOversSuccess, kWonScreenDelay},
        .lost = ResultScreen{ScreenId::kLevelFailed, kLostScreenDelay},
        .out = {ScreenId::kLevelFailed, kOutScreenDelay},
        .recordsSingleWicketResult = false,
        .nextBall = kNextBallDelays,
        .display = &HudManager::HudUIFiveOvers,
        .showsTarget = true,
        .drawnTarget = kFiveOversTargets,
        .drawsTargetAfterOpponent = true,
        .showsBothSides = false,
        .showsPauseButton = false,
        .armsBestBadge = false,
    },
};

// Rules() indexes the table without searching, so two swapped rows would quietly give a mode the
// other's limits and screens. Checking at compile time stops the build instead.
constexpr bool RowsInEnumOrder() {
    for (size_t i = 0; i < std::size(kModes); ++i)
        if (static_cast<size_t>(kModes[i].mode) != i) return false;
    return true;
}
static_assert(RowsInEnumOrder() && std::size(kModes) == kMatchModeCount, "one row a mode, in the order of MatchMode");

}  // namespace

std::span<const ModeRules> AllModes() { return kModes; }

// `mode` must be one of the real modes, as the index is not checked.
const ModeRules& Rules(MatchMode mode) { return kModes[static_cast<size_t>(mode)]; }

const ModeRules* FindMode(std::string_view id) {
    // Compares the text and not the pointers, case included, so an id has to be spelled exactly as
    // in its row, "Chellenges" among them.
    for (const ModeRules& rules : kModes)
        if (id == rules.id) return &rules;
    return nullptr;
}

const ModeRules* CurrentMode() { return FindMode(Constants::selectedMode); }

void SetSelectedMode(const ModeRules& rules) { Constants::selectedMode = rules.id; }

void SelectMode(const ModeRules& rules) {
    SetSelectedMode(rules);
    // Five overs passes 30 balls and no target: the previous match's target stays in place until
    // EnterMode replaces it.
    SetInnings(rules.balls, rules.target);
}

// The order matters: the display function runs first because it may draw the opponent on which the
// target draw depends, then the target is settled, and only then is it shown.
void EnterMode(HudManager& hud, ModeEntry entry, std::optional<int> target) {
    const ModeRules* rules = CurrentMode();
    if (!rules) return;
    if (rules->armsBestBadge) Constants::highScoreIndicationOnce = true;
    (hud.*rules->display)();
    // Single wicket draws only when no target was given. Five overs draws whenever the panel drew
    // an opponent, even with a target given, and relies on the next call to overwrite the draw:
    // with 50 given, a drawn 41 is replaced by 50.
    if (rules->drawnTarget && (rules->drawsTargetAfterOpponent ? hud.DrewFiveOversOpponent() : !target))
        SetInnings(std::nullopt, Draw(*rules->drawnTarget));
    // An empty `target` changes nothing here, so the draw, or else the target already held,
    // stands.
    SetInnings(std::nullopt, target);
    // Read back from the match state, so the panel shows whichever of the writes above came last.
    if (rules->showsTarget) hud.Panel(rules->mode).SetTarget(Constants::totalTarget);
    if (rules->showsBothSides)
        hud.SetPlayerAvatarSingleWicket(Constants::GetPref(PrefKeys::SelectedPlayer),
                                        Constants::GetPref(PrefKeys::SelectedOpponent));
    if (rules->showsPauseButton) hud.PauseButtonHandler(true);
    // Entering from the menus arms the new-high-score sign for the records to come.
    if (rules->armsBestBadge && entry == ModeEntry::FromMenu && Constants::GetPref(PrefKeys::HighScoreOnce) == 1)
        Constants::SetPrefs(PrefKeys::HighScoreOnce, 2);
}

// Replaces the target alone: the opponent is not drawn again, and drawsTargetAfterOpponent is not
// consulted.
void DrawTarget(HudManager& hud, const ModeRules& rules) {
    if (!rules.drawnTarget) return;
    SetInnings(std::nullopt, Draw(*rules.drawnTarget));
    if (rules.showsTarget) hud.Panel(rules.mode).SetTarget(Constants::totalTarget);
}

// `runs` fills only the ball's cell. The total and the overs are read from Constants, so the ball
// must already have been added there.
void ShowScoredBall(HudManager& hud, const ModeRules& rules, int runs) {
    const ModeScoreboard& panel = hud.Panel(rules.mode);
    if (rules.ballCells) panel.SetBallScore(runs);
    // The total goes through the HudManager in a mode that keeps a best, and straight to the
    // mode's panel in the others.
    if (rules.keepsBest)
        hud.SetTotalRunsBeatYourBest(Constants::totalRuns);
    else
        panel.SetTotalRuns(Constants::totalRuns);
    if (rules.countsOvers) panel.SetOvers(Constants::ballNumber);
}
