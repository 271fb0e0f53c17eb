#pragma once
// Connects the events the lower pieces of the game raise to the pieces above that answer
// them: the match to the scoring and the display, the coin balance to the coin labels, the
// menu root's buttons to the tutorial and the rewards. The game's folders only ever
// include downwards; this is the one place that knows both ends.
namespace GameWiring {

// Safe to call again: the connections are made once per process. Called before the first
// scene is registered (scenes::RegisterAll) and by the test harness at start.
void Connect();

}  // namespace GameWiring
