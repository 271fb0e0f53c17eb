#pragma once
// The prize wheel screen's template ("SpinWheel"), built over the menu canvas each time
// MenuHandler opens it.
namespace engine {
class World;
}

namespace scenes::menu {

void RegisterSpinWheelTemplate();

}  // namespace scenes::menu
