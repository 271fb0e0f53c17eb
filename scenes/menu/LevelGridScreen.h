#pragma once
// The level grid (registry 23): fifty level buttons, ten to a row, each with its
// number, padlock, boss or bonus badge and the advert-unlock badge, wired to the grid's
// LevelManager. The targets of the levels are set here.
namespace engine {
class GameObject;
}
class LevelManager;

namespace scenes::menu {

inline constexpr int kLevelButtons = 50;

// Runs to win level `level` (1-based) in six balls.
int LevelTarget(int level);

LevelManager& BuildLevelGrid(engine::GameObject& grid);

}  // namespace scenes::menu
