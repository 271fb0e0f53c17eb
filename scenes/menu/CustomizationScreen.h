#pragma once
// Screen 1: the players, kits and bats to buy, unlock by adverts and equip, with the
// player's picture in what he wears, the free coins and the deal packs.
namespace engine {
class GameObject;
}
class ScreenManager;

namespace scenes::menu {

void BuildCustomizationScreen(engine::GameObject& screen, ScreenManager& screens);

}  // namespace scenes::menu
