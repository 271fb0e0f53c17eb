#include "app/MatchSetup.h"

#include "game/core/Constants.h"
#include "game/modes/MatchModes.h"

namespace app {

std::vector<std::string> ModeIds() {
    std::vector<std::string> ids;
    for (const ModeRules& rules : AllModes()) ids.emplace_back(rules.id);
    return ids;
}

void SetUpInnings(const std::string& mode, std::optional<int> balls, std::optional<int> target) {
    if (const ModeRules* rules = FindMode(mode)) {
        SelectMode(*rules);
    } else if (mode.empty() && balls) {
        // No mode: a practice innings of exactly that many balls, played as beat your
        // best (no target in reach; a wicket is answered by the revive).
        const ModeRules& practice = Rules(MatchMode::BeatYourBest);
        SetSelectedMode(practice);
        SetInnings(*balls, practice.target);
    }
    SetInnings(std::nullopt, target);
}

}  // namespace app
