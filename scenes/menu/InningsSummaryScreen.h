#pragma once
// Screen 26: where the runs of the innings just played went, over the screen that opened it.
namespace engine {
class GameObject;
}

namespace scenes::menu {

void BuildInningsSummaryScreen(engine::GameObject& screen);

}  // namespace scenes::menu
