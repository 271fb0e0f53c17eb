#pragma once
// The practice scene's interface: the running joystick, the praise and warning
// banners, the coin pop-up, the instruction panel, and the pause menu's Restart
// and Home.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}
class ActivityManager;
class MovingBarManager;

class GamePlayManager : public engine::Component {
public:
    static constexpr float kRestartDelay = 1.75f;  // seconds from a failure to the drill again

    static inline engine::Ref<GamePlayManager> instance;

    engine::Ref<engine::GameObject> joystick;        // the running joystick
    engine::Ref<engine::GameObject> joystickPlayer;  // the running character (trigger "Pickup")
    engine::Ref<engine::GameObject> coinsAdding;     // the coin pop-up
    engine::Ref<engine::GameObject> cheerBG;         // banners whose first child holds the text
    engine::Ref<engine::GameObject> warnBG;
    std::vector<std::string> cheerText;
    engine::Ref<engine::GameObject> activityPanel;
    engine::Ref<engine::Text> activityText;
    engine::Ref<ActivityManager> activityManager;
    engine::Ref<MovingBarManager> movingBarManager;
    engine::Ref<engine::GameObject> controller;  // hidden when leaving for the real game

    GamePlayManager();

    void Awake() override;
    void OnDestroy() override;

    void CheerBG();
    void WarnBG(const std::string& text);
    // The same drill again, kRestartDelay seconds from now.
    void RestartGame();
    // The pause menu: the practice from its first drill, or the main menu.
    void Restart();
    void Home();
    void SetActivityText(const std::string& text);

private:
    void ReloadScene();
    static void SetBannerText(engine::GameObject& banner, const std::string& text);
};
