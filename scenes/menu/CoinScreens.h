#pragma once
// The coin economy's small screens: the store (screen 8) with its free coin packs, the
// insufficient-coins popup (18) with its offer and the remove-adverts popup (24).
namespace engine {
class GameObject;
}
class ScreenManager;

namespace scenes::menu {

void BuildStoreScreen(engine::GameObject& screen, ScreenManager& screens);
void BuildInsufficientCoinsScreen(engine::GameObject& screen, ScreenManager& screens);
void BuildRemoveAdsScreen(engine::GameObject& screen, ScreenManager& screens);

}  // namespace scenes::menu
