#pragma once
// The customization screen's deal packs: a DEALS button opens a panel of deals, paged
// by arrows, each with its adverts counter and watch button.
namespace engine {
class GameObject;
}
class CustomizationScreenListner;

namespace scenes::menu {

void BuildDealPanel(engine::GameObject& screen, CustomizationScreenListner& listner);

}  // namespace scenes::menu
