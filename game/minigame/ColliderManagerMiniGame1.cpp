/*
 * Reports to the shared `shot` whether the ball can be hit, and ends the delivery when the ball
 * strikes the collider. It also moves the stored tutorial stage from 1 to 2; JoystickForMiniGame
 * moves it on to 3 at the first press.
 */
#include "game/minigame/ColliderManagerMiniGame1.h"

#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/Constants.h"
#include "game/core/PrefKeys.h"
#include "game/core/SoundManager.h"
#include "game/minigame/MiniGame1Manager.h"

ColliderManagerMiniGame1::ColliderManagerMiniGame1() {
    Expose("Wait", &ColliderManagerMiniGame1::Wait);
    Expose("StopBallForTutorial", &ColliderManagerMiniGame1::StopBallForTutorial);
}

void ColliderManagerMiniGame1::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().CompareTag("Ball")) return;
    MiniGame1Manager* game = MiniGame1Manager::instance.get();
    if (!game) return;
    if (Constants::GetPref(PrefKeys::MiniGameTutorial) == 1) {
        // Stored at once, so a later ball entering the zone is not frozen again.
        Constants::SetPrefs(PrefKeys::MiniGameTutorial, 2);
        obj = &other.gameObject();
        // The short delay lets the ball travel on into the zone before it is stopped.
        Invoke(&ColliderManagerMiniGame1::StopBallForTutorial, kFreezeDelay);
        if (game->panel.fixedJoyStick)
            if (auto* hint = game->panel.fixedJoyStick->GetComponent<engine::Animator>()) hint->SetEnabled(true);
    }
    // Set for tutorial balls too, so the frozen one counts as inside the zone.
    game->shot.ballColliderMiniGame1 = true;
}

void ColliderManagerMiniGame1::OnTriggerExit(engine::Collider& other) {
    if (!other.gameObject().CompareTag("Ball")) return;
    if (MiniGame1Manager* game = MiniGame1Manager::instance.get()) game->shot.ballColliderMiniGame1 = false;
}

void ColliderManagerMiniGame1::OnCollisionEnter(const engine::Collision& collision) {
    if (!collision.gameObject || !collision.gameObject->CompareTag("Ball")) return;
    world().Destroy(*collision.gameObject);
    if (SoundManager* sound = SoundManager::instance.get()) sound->PlaySound("missed_shot");
    // Scheduled on this component, not on the ball, which has just been given up for destruction.
    Invoke("Wait", kMissedDelay);
}

void ColliderManagerMiniGame1::Wait() {
    MiniGame1Manager* game = MiniGame1Manager::instance.get();
    if (!game) return;
    if (game->panel.alphaImage) game->panel.alphaImage->SetActive(true);
    game->Restart();
}

void ColliderManagerMiniGame1::StopBallForTutorial() {
    if (!obj) return;
    // A kinematic body no longer moves under forces, so the ball hangs in place.
    if (auto* body = obj->GetComponent<engine::Rigidbody>()) body->SetKinematic(true);
}
