#pragma once
// The selectable players, who are also the opponent pool of every mode.
class HudManager;

namespace scenes::menu {

// Fills the display's avatars and names, one entry a player.
void FillPlayerPool(HudManager& hud);

}  // namespace scenes::menu
