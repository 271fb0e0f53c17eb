/*
 * Handles both trigger zones of the catching drill, told apart by isShotCollider. At the batsman
 * the delivered ball is swapped for the drill's own ball, the camera changes to the fielder, and
 * Shot launches that ball after a short delay. The zone farther on opens the tap interface and
 * freezes the game.
 */
#include "game/activity/CatchColliderManager.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/activity/ActivityManager.h"
#include "game/activity/FielderCatchManager.h"

namespace {
FielderCatchManager* Drill() {
    ActivityManager* activities = ActivityManager::instance.get();
    return activities ? activities->_fielderCatchManager.get() : nullptr;
}
void Trigger(engine::GameObject* object, const char* name) {
    if (object)
        if (auto* animator = object->GetComponent<engine::Animator>()) animator->SetTrigger(name);
}
}  // namespace

CatchColliderManager::CatchColliderManager() { Expose("Shot", &CatchColliderManager::Shot); }

void CatchColliderManager::Start() {
    if (FielderCatchManager* drill = Drill()) Trigger(drill->bowler.get(), "FastBowl");
}

void CatchColliderManager::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().CompareTag("ball")) return;
    FielderCatchManager* drill = Drill();
    if (!drill) return;
    if (isShotCollider) {
        if (&other.gameObject() == drill->ball.get()) return;  // the struck ball leaving the bat
        if (drill->fielderCam) drill->fielderCam->SetActive(true);
        if (drill->camera) drill->camera->SetActive(false);
        other.gameObject().SetActive(false);
        if (drill->ball) drill->ball->SetActive(true);
        Trigger(drill->batsman.get(), "Bat");
        Invoke(&CatchColliderManager::Shot, kShotDelay);
    } else {
        // Activating the object runs FielderCatchManager::OnEnable, which starts the timing bar.
        // Time then stands still until TapButtonPressed sets the scale back to 1.
        drill->gameObject().SetActive(true);
        engine::Time::SetTimeScale(0);
    }
}

// Switching the zone off first means it strikes one delivery per scene load. Gravity comes on
// together with the impulse along the ball's own forward axis, so the ball's rotation in the scene
// sets the direction of the shot.
void CatchColliderManager::Shot() {
    gameObject().SetActive(false);
    FielderCatchManager* drill = Drill();
    engine::GameObject* ball = drill ? drill->ball.get() : nullptr;
    if (!ball) return;
    if (auto* body = ball->GetComponent<engine::Rigidbody>()) {
        body->SetUseGravity(true);
        body->AddForce(ball->transform().forward() * kShotImpulse, engine::ForceMode::Impulse);
    }
}
