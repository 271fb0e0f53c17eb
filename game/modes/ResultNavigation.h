#pragma once
// Where the result screens' buttons lead, and the end-of-match advert every result screen
// asks for. Leaving a match never leaves it behind: the time scale is 1 again and no
// result screen the match still had scheduled pops up over the menus.
#include <initializer_list>

namespace engine {
class World;
}

namespace ResultNavigation {

// Back to the menus from result screen `from`: the menu music, a fresh match state, the
// in-match joystick away, the screens `show` up and `from` (with the world rank on top
// of it) hidden, then the menu scene loads.
void ToMenus(engine::World& world, int from, std::initializer_list<int> show);
// The same match again: a fresh match state and the batting scene (Constants::sceneName)
// loads anew; its start hides every screen.
void Restart(engine::World& world);
// The innings summary over the result screen.
void ShowSummary();
// Stops every delayed show of a screen still pending (a result screen due after a decision).
void CancelMatchShows();

// The advert at a result screen, once per result screen shown: the 2nd, 4th and 6th of
// the run ask for a rating when "RATE_KEY" reads 0 (absent counts as 0); otherwise an
// end-of-match interstitial when one is still due.
void ShowAd();

}  // namespace ResultNavigation
