#pragma once
// Sets up an innings from the command line, as a mode's entry would.
#include <optional>
#include <string>
#include <vector>

namespace app {

// The mode identifiers, in the order of MatchMode.
std::vector<std::string> ModeIds();

// Writes the mode, its ball limit and its target into the match state. With no mode,
// `balls` (when given) makes a practice innings of that many balls; otherwise the
// current mode is kept. `target` (when given) is the runs to win.
void SetUpInnings(const std::string& mode, std::optional<int> balls, std::optional<int> target);

}  // namespace app
