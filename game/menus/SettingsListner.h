#pragma once
// The settings screen, 9: sound, music and commentary switches (stored at once and
// heard at once), and the store links to rate the game and see the maker's others.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/ui/SwitchImages.h"

class SettingsListner : public engine::Component {
public:
    SettingsListner();
    static constexpr float kMenuMusicVolume = 0.3f;
    // The game's own package on the Android store, as the rate button passes it.
    static constexpr const char* kAppId = "com.desktop.cricketnets";

    SwitchImages sound;
    SwitchImages music;
    SwitchImages commentary;
    engine::Ref<engine::GameObject> rateUs;
    engine::Ref<engine::GameObject> moreGames;

    void OnEnable() override;

    // The switches' faces from the stored settings, and the store links shown.
    void Setting();
    void PressedSoundButton(bool isToggle);
    void PressedMusicButton(bool isToggle);
    void PressedCommentaryButton(bool isToggle);
    void RateUs(const std::string& str);
    void RateUsIOS();
    void MoreGames();
};
