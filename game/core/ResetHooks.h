#pragma once
// The hooks that put back state kept by templates (one copy per kind, so no list can name
// them all): GameState::ResetAll runs them after the fields it knows by name.
#include <functional>

namespace GameState {

// Adds `reset` to what ResetAll does.
void OnResetAll(std::function<void()> reset);

// Runs every hook added so far, oldest first.
void RunResetHooks();

}  // namespace GameState
