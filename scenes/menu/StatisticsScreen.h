#pragma once
// Screen 27: the career statistics of each mode, with the timing settings and the
// statistics reset under them.
namespace engine {
class GameObject;
}

namespace scenes::menu {

void BuildStatisticsScreen(engine::GameObject& screen);

}  // namespace scenes::menu
