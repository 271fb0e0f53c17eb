#pragma once
// `--mode Tournament`: once the menu root is up, the tournament screen opens on the
// pre-match card of the stored tournament's next fixture (a new club tournament of five
// overs when none is stored or the stored one is over). With --bot and no --script, the
// bot plays it to its end as the `tournament SKILL` script step does.
#include <optional>

namespace engine {
class World;
}

namespace app {

inline constexpr const char* kTournamentMode = "Tournament";

void LaunchTournament(engine::World& world);

}  // namespace app
