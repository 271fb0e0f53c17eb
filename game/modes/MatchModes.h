#pragma once
// The four match modes and everything that differs between them, one row a mode: its
// id (the value of Constants::selectedMode), the innings it plays, what the display
// shows after each scored ball, how the innings is decided and which result screen
// opens how long after, and what entering the mode sets up. Delays are seconds of
// game time; screens are registry positions (ScreenIds.h).
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

#include "game/core/Innings.h"
#include "game/core/MatchMode.h"

class HudManager;

// A result screen and the seconds from the deciding ball to its opening.
struct ResultScreen {
    int screen;
    float delay;
};

// Seconds from a ball's end to the batting controls coming back, by how it ended.
struct NextBallDelays {
    float fielded;
    float boundary;
    float dotBall;
};

// The same in every mode but for beat-your-best's dot ball.
inline constexpr NextBallDelays kNextBallDelays{0.8f, 2.3f, 0.8f};

struct TargetRange {
    int min, max;  // runs, inclusive
};

struct ModeRules {
    MatchMode mode;
    const char* id;

    // --- the innings, as the mode's entry writes it ---
    int balls;                  // ball limit
    std::optional<int> target;  // runs to win; none: drawn on entry, or kept

    // --- the display after every scored ball, on the mode's panel (HudManager::Panel) ---
    bool ballCells;    // the ball's runs go into its cell
    bool countsOvers;  // the overs counter counts the ball
    // The total raises the stored best as it passes it, and runs may earn the
    // new-high-score badge.
    bool keepsBest;

    // --- the decision ---
    // Won at the target, lost at the last ball; none: the innings ends only at a wicket.
    std::optional<ResultScreen> won, lost;
    ResultScreen out;
    bool recordsSingleWicketResult;  // writes Constants::isWonSingleWicketMatch
    NextBallDelays nextBall;

    // --- the entry ---
    void (HudManager::*display)();           // the mode's panel, with its draws
    bool showsTarget;                        // on the mode's panel
    std::optional<TargetRange> drawnTarget;  // drawn on entry unless a target is given
    // The draw follows the opponent's, given target or not, and only when the display drew
    // one: the five-overs panel draws its opponent first.
    bool drawsTargetAfterOpponent;
    bool showsBothSides;  // the player's and the opponent's avatars and names
    bool showsPauseButton;
    bool armsBestBadge;  // a fresh innings may show the badge again
};

std::span<const ModeRules> AllModes();
const ModeRules& Rules(MatchMode mode);
// The row whose id is `id`; null when it names no mode.
const ModeRules* FindMode(std::string_view id);
// The row of Constants::selectedMode; null when it names no mode.
const ModeRules* CurrentMode();

// Constants::selectedMode is written here alone.
void SetSelectedMode(const ModeRules& rules);

// Selects `rules`' mode and writes its own limits: its ball limit, and its fixed target
// (a mode without one keeps the target for its entry to draw or be given).
void SelectMode(const ModeRules& rules);

// How a mode is entered: from the menus, or again from its result screen.
enum class ModeEntry { FromMenu, PlayAgain };

// Sets up the display for a fresh innings of the current mode as its entry does: the
// mode's panel, the opponent and the target (`target` when given, else a fresh draw in
// a mode that draws one, else the one the match state holds). The ball limit is left
// as it is. An id that names no mode sets up nothing.
void EnterMode(HudManager& hud, ModeEntry entry, std::optional<int> target = std::nullopt);

// What the display shows after a ball of `runs` scored in `rules`' mode: the ball's cell,
// the innings total (Constants::totalRuns) and the overs counter (Constants::ballNumber
// balls delivered), those the mode has.
void ShowScoredBall(HudManager& hud, const ModeRules& rules, int runs);

// A fresh draw of `rules`' target into the match state, shown on the display. No-op for a
// mode that draws none.
void DrawTarget(HudManager& hud, const ModeRules& rules);
