#pragma once
// What the in-match screen shows about the ball just played: the shot banner, the
// runs popup, the running-runs meter, the new-high-score badge, and the button that
// bowls a stuck delivery again.
namespace engine {
class GameObject;
}
class UIManager;

namespace scenes::menu {

void BuildInMatchIndicators(engine::GameObject& inMatchScreen, UIManager& ui);

}  // namespace scenes::menu
