/*
 * Keeps the reset hooks in one list that is built on first use, so a hook can register during
 * static initialisation.
 */
#include "game/core/ResetHooks.h"

#include <vector>

namespace GameState {
namespace {

std::vector<std::function<void()>>& Hooks() {
    static std::vector<std::function<void()>> hooks;
    return hooks;
}

}  // namespace

void OnResetAll(std::function<void()> reset) { Hooks().push_back(std::move(reset)); }

void RunResetHooks() {
    for (const auto& reset : Hooks()) reset();
}

}  // namespace GameState
