#pragma once
// Leaving a batting match, for the menus or for a fresh start of the same match. The
// persistent canvas outlives the match, so nothing the match scheduled on it (a result
// screen due seconds after the decision, the next-ball controls, a change-mode popup)
// may fire afterwards, and the game runs at time scale 1 again.
namespace engine {
class World;
}

namespace MatchExit {

// Cancels what the match left scheduled on the canvas and restores time scale 1.
void CancelPendingMatchShows();

// Home: the commentary stops, the menu music plays, the match state is reset, every
// screen but the main menu hides and the menu scene loads in the background.
void Home(engine::World& world);

// The same match again: the match state is reset and the batting scene reloads.
void Restart(engine::World& world);

}  // namespace MatchExit
