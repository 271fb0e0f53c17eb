#pragma once
// The prize wheel screen's template ("SpinWheel"), built over the menu canvas each time
// MenuHandler opens it.
#include <string>
#include <string_view>

#include "game/economy/SpinningWheelController.h"

namespace engine {
class World;
}

namespace scenes::menu {

void RegisterSpinWheelTemplate();

// The icon that pictures a prize of the wheel's kind ("Coins", "Keys", "Plane", "HoverBoard").
std::string_view PrizeIcon(std::string_view rewardType);
// What a segment says under its picture: a sum of coins, or how many of the thing.
std::string PrizeAmount(const SpinningWheelController::Prize& prize);

}  // namespace scenes::menu
