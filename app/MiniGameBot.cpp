#include "app/MiniGameBot.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Button.h"
#include "game/minigame/JoystickForMiniGame.h"
#include "game/minigame/MiniGame1Manager.h"

namespace app {
namespace {

// The swing's strike comes this long after the release, and the bat meets the ball
// this far in front of the batsman (the middle of the hit zone).
constexpr float kStrikeDelay = 0.15f;
constexpr float kMeetZ = 0.6f;
constexpr float kWorstTiming = 0.12f;  // seconds early or late at skill 0
constexpr float kWorstAim = 0.8f;      // sideways deflection at skill 0

bool Active(const engine::Ref<engine::GameObject>& object) { return object && object->activeInHierarchy(); }

}  // namespace

bool MiniGameBot::Press(const char* name) const {
    for (engine::Button* button : world().FindObjectsOfType<engine::Button>())
        if (button->name() == name && button->IsInteractable()) return button->Click();
    return false;
}

void MiniGameBot::LateUpdate() {
    MiniGame1Manager* game = MiniGame1Manager::instance.get();
    if (!game || over_) return;
    if (Active(game->panel.levelCompletePopup) || Active(game->panel.levelFailedPopup)) {
        over_ = true;
        won_ = Active(game->panel.levelCompletePopup);
        if (quitWhenOver) world().RequestQuit();
        return;
    }
    if (engine::Time::timeScale() == 0) return;
    if (Active(game->panel.addPowerButtonFree)) {
        // Once: the free power starts the tutorial's first ball.
        if (!tookFreePower_) tookFreePower_ = Press("MiniPowerFree");
        if (!game->shot.ballClone) return;
    }
    if (Active(game->panel.tapToContinue) && !game->shot.ballClone && !game->shot.ballCloneAfterShot) {
        Press("MiniTapToPlay");
        return;
    }
    Bat();
}

void MiniGameBot::Bat() {
    MiniGame1Manager* game = MiniGame1Manager::instance.get();
    engine::GameObject* ball = game->shot.ballClone.get();
    auto* stick = game->panel.fixedJoyStick ? game->panel.fixedJoyStick->GetComponent<JoystickForMiniGame>() : nullptr;
    if (!ball || !stick || !Active(game->panel.fixedJoyStick) || ball == swungAt_.get()) return;
    if (ball != aimedAt_.get()) {
        aimedAt_ = ball;
        const float miss = 1 - skill;
        timingError_ = engine::Random::Range(-kWorstTiming, kWorstTiming) * miss;
        stick->Deflect({engine::Random::Range(-kWorstAim, kWorstAim) * miss, 1});
    }
    auto* body = ball->GetComponent<engine::Rigidbody>();
    const float z = ball->transform().position().z;
    const float speed = body ? -body->velocity().z : 0;
    // A ball held still in the hit zone (the tutorial's) is there to be hit now.
    const bool held = body && body->isKinematic();
    const float arrives = speed > 0.1f ? (z - kMeetZ) / speed : (held ? 0 : 1e9f);
    if (arrives - kStrikeDelay > timingError_) return;
    swungAt_ = ball;
    stick->Release();
}

}  // namespace app
