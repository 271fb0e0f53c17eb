/*
 * Listens to the controller's sound hook while enabled, muting on false and unmuting on true; the
 * flag prevents a second subscription, and the token removes this one on disable.
 */
#include "game/ads/GameSoundSwitch.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "game/ads/AdController.h"

void GameSoundSwitch::OnEnable() {
    if (subscribed_) return;
    engine::Ref<GameSoundSwitch> self(this);
    token_ = AdController::updateGameSoundMethod.Add([self](bool soundOn) {
        if (self) self->world().Service<engine::AudioSystem>().SetMuted(!soundOn);
    });
    subscribed_ = true;
}

void GameSoundSwitch::OnDisable() {
    if (!subscribed_) return;
    AdController::updateGameSoundMethod.Remove(token_);
    subscribed_ = false;
}
