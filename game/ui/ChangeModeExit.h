#pragma once
// How a change-mode popup over an innings leaves it for another mode: the game runs
// again, the innings is forgotten, and `destination` shows over the main menu while the
// menu scene loads.
namespace ChangeModeExit {

void LeaveInningsFor(int destination, int popup);
// Closes the popup and lets the innings run on.
void Close(int popup);

}  // namespace ChangeModeExit
