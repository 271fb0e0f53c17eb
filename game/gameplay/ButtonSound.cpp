/*
 * Plays the click sound when the button on the same object is clicked; Start makes the connection.
 */
#include "game/gameplay/ButtonSound.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/core/SoundManager.h"

ButtonSound::ButtonSound() { Expose("PlayButtonSound", &ButtonSound::PlayButtonSound); }

void ButtonSound::Start() {
    if (auto* button = gameObject().GetComponent<engine::Button>()) {
        engine::Ref<ButtonSound> self(this);
        // The listener tests its own Ref first, so a click does nothing once that is empty.
        button->onClick.AddListener([self] {
            if (self) self->PlayButtonSound();
        });
    }
}

void ButtonSound::PlayButtonSound() {
    if (SoundManager::instance) SoundManager::instance->PlaySound("button_clicked");
}
