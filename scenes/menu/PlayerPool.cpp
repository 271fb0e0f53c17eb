/*
 * Copies the selectable players into the display's two parallel lists. Entry n of each list is the
 * same player, so both must grow together.
 */
#include "scenes/menu/PlayerPool.h"

#include <string>

#include "engine/ui/Sprite.h"
#include "game/modes/HudManager.h"
#include "scenes/menu/ItemSettings.h"

namespace scenes::menu {

// The avatar is the player's generated face (assets/ui/faces/).
void FillPlayerPool(HudManager& hud) {
    const auto players = items::Players();
    for (int n = 0; n < static_cast<int>(players.size()); ++n) {
        // Appends without clearing, so the pool should be filled once per display.
        hud.playerAvatars.push_back(
            engine::Sprite::File("avatar-" + std::to_string(n), items::AvatarFile(n), engine::Vec2(128)));
        hud.playerNames.emplace_back(players[static_cast<size_t>(n)].name);
    }
}

}  // namespace scenes::menu
