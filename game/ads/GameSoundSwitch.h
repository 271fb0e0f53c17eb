#pragma once
// Mutes the game's sound while a full-screen advert is up and lets it go on after, as the
// advert controller's game-sound hook says.
#include "engine/core/Component.h"
#include "game/ads/AdHook.h"

class GameSoundSwitch : public engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;

private:
    AdHook<bool>::Token token_ = 0;
    bool subscribed_ = false;
};
