#pragma once
// The menus' way into a batting match or another scene. A mode entry writes the match
// state (mode, ball limit, target), sets up the mode's display and shows the loading
// screen, which loads Constants::sceneName.
#include <optional>
#include <string>

#include "game/modes/MatchModes.h"

namespace MenuEntry {

// Chooses the scene the loading screen loads next; Constants::sceneName is written here alone.
void ChooseScene(const std::string& sceneName);

// Shows the loading screen for `sceneName` (it loads the scene once it is up) and
// hides `leaving`. No-op without a menu root.
void ShowLoading(const std::string& sceneName, int leaving);

// Enters `mode` with its own ball limit and target (or `target`), sets up its display
// as a menu entry does, reports the match start and shows the loading screen.
void EnterMatch(MatchMode mode, int leaving, std::optional<int> target = std::nullopt);

// The beat-your-best innings, from the main menu or from match selection alike: no
// ball limit or target a player could reach, and the new-high-score badge armed.
void EnterBeatYourBest(int leaving);

}  // namespace MenuEntry
