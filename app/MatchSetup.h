#pragma once
// Sets up an innings from the command line, as a mode's entry would.
#include <optional>
#include <string>

namespace app {

// The four mode identifiers.
bool IsModeId(const std::string& mode);

// Writes the mode, its ball limit and its target into the match state. An empty mode
// keeps the current one. `balls` (when given) is the innings' ball limit; `target`
// (when given) the runs to win.
void SetUpInnings(const std::string& mode, std::optional<int> balls, std::optional<int> target);

}  // namespace app
