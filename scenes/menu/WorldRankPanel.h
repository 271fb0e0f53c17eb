#pragma once
// The world-rank screen (registry 19): the leaderboard climb over a result screen.
namespace engine {
class GameObject;
}

namespace scenes::menu {

void BuildWorldRankScreen(engine::GameObject& screen);

}  // namespace scenes::menu
