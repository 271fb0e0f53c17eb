#pragma once
// The in-match screen (registry 13): the display of each mode, the pause and
// customization buttons, the coin balance, the batting controls, what the screen shows
// about the ball just played, and the 3-2-1 countdown. It lies under every other
// screen of the canvas.
namespace engine {
class GameObject;
}
class MenuManager;
class ScreenManager;
class HudManager;
class UIManager;

namespace scenes::menu {

void BuildInMatchScreen(engine::GameObject& screen, MenuManager& menu, ScreenManager& screens, HudManager& hud,
                        UIManager& ui);

}  // namespace scenes::menu
