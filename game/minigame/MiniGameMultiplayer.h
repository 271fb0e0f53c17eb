#pragma once
// The opponent search before the mini game (screen 22). Nothing goes to a network: for
// each of three opponents in turn an avatar flickers through the list with a tick and
// settles on a name; then a spinner shows and the mini game loads through the loading
// screen. Leaving the screen calls the whole search off.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Sprite.h"

namespace engine {
class Image;
class Text;
class Button;
}  // namespace engine

class MiniGameMultiplayer : public engine::Component {
public:
    static constexpr float kFlickerStep = 0.1f;
    static constexpr float kSettle = 0.5f;
    static constexpr float kSpinner = 3.5f;
    static constexpr float kToScene = 0.5f;

    engine::Ref<engine::Image> playerAvatar;
    engine::Ref<engine::Image> opponent1Avatar, opponent1AvatarTemp;
    engine::Ref<engine::Image> opponent2Avatar, opponent2AvatarTemp;
    engine::Ref<engine::Image> opponent3Avatar, opponent3AvatarTemp;
    std::vector<engine::Sprite> allAvatars;
    engine::Ref<engine::GameObject> backButton, playMatchButton;
    engine::Ref<engine::GameObject> loadingText;
    engine::Ref<engine::GameObject> Circle;
    engine::Ref<engine::Button> settingsBtn;
    int stepsToPlay = 0;
    engine::Ref<engine::Text> opponent1Name, opponent2Name, opponent3Name;
    std::vector<std::string> opponentNames;
    int count = 0;
    int val = 0;

    MiniGameMultiplayer();
    void OnEnable() override;
    void OnDisable() override;

    void PlayButtonPressed();
    void PauseButtonPressed();
    void wait();
    void wait1();
    void LoadLoadingText();
    void LoadScene();

    // The opponent a search of `steps` flicker steps settles on, with `avatars` pictures.
    static int DrawnOpponent(int steps, int avatars);

private:
    engine::Sequence Search(int k);
    void StartSearch(int k);
};
