#pragma once
// The avatars of the mini game and its opponent search, one symbol each, by number.
#include <vector>

#include "engine/ui/Sprite.h"

namespace scenes::minigame {

std::vector<engine::Sprite> AvatarSprites();

}  // namespace scenes::minigame
