#pragma once
// The pause screen, 4, over a frozen match: sound and music switches, Resume, Restart
// and Home. Whatever hides it restores time scale 1.
#include "engine/core/Component.h"
#include "game/ui/SwitchImages.h"

class PauseListner : public engine::Component {
public:
    static constexpr float kMenuMusicVolume = 0.3f;

    SwitchImages sound;  // soundImageOn / soundImageOff
    SwitchImages music;  // musicImageOn / musicImageOff

    PauseListner();
    void OnEnable() override;
    void OnDisable() override;

    void PressedSoundButton(bool isToggle);
    void PressedMusicButton(bool isToggle);
    void Resume();
    void Restart();
    void Home();
};
