#pragma once
// Screen 28: the tournament's set-up, hub, match cards and trophy (TournamentListner).
namespace engine {
class GameObject;
}

namespace scenes::menu {

void BuildTournamentScreen(engine::GameObject& screen);

}  // namespace scenes::menu
