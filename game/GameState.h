#pragma once
// The game's process-wide state: the shared match fields (Constants), the advert fields
// (AdConstants), the counters and hooks kept in statics, and the `instance` handles the
// managers publish. The game never resets them; the test harness does before every test
// case, so cases run one after another in one process each start as a new process would.
#include "game/core/ResetHooks.h"  // OnResetAll

namespace GameState {

// Every process-wide field of the game back to its new-process value, and every published
// instance forgotten. Stored preferences are not touched.
void ResetAll();

}  // namespace GameState
