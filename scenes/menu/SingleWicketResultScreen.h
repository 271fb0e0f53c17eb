#pragma once
// The single-wicket result screen (registry 7), won or lost.
#include <vector>

#include "engine/ui/Sprite.h"

namespace engine {
class GameObject;
}

namespace scenes::menu {

// `avatars`: every selectable player, by stored "SelectedPlayer".
void BuildSingleWicketResultScreen(engine::GameObject& screen, const std::vector<engine::Sprite>& avatars);

}  // namespace scenes::menu
