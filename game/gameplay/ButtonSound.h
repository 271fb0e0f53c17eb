#pragma once
// Gives the button on its object a click sound.
#include "engine/core/Component.h"

class ButtonSound : public engine::Component {
public:
    ButtonSound();
    void Start() override;
    // Plays "button_clicked" when the scene has a sound manager.
    void PlayButtonSound();
};
