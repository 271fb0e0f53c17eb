#pragma once
// Builders of the hub's screens around the matches, one file each.
namespace engine {
class GameObject;
}
class HudManager;

namespace scenes::menu {

void BuildMatchSelectionScreen(engine::GameObject& screen);                       // 10
void BuildSingleWicketScreen(engine::GameObject& screen, const HudManager& hud);  // 11
void BuildOverCompletedPopup(engine::GameObject& screen);                         // 25
void BuildPauseScreen(engine::GameObject& screen);                                // 4
void BuildSettingsScreen(engine::GameObject& screen);                             // 9
void BuildLoadingScreen(engine::GameObject& screen);                              // 6

}  // namespace scenes::menu
