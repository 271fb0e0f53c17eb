/*
 * Completes the catching drill when a tagged ball enters the fielder's hands. The catch animation,
 * sound and praise start at once and the ball disappears, while the move to the next drill waits
 * 1.5 seconds so they can be seen.
 */
#include "game/activity/FielderCatchColliderManager.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/activity/ActivityManager.h"
#include "game/activity/FielderCatchManager.h"
#include "game/activity/GamePlayManager.h"
#include "game/core/SoundManager.h"

FielderCatchColliderManager::FielderCatchColliderManager() { Expose("wait", &FielderCatchColliderManager::wait); }

void FielderCatchColliderManager::OnTriggerEnter(engine::Collider& other) {
    // While the advance is pending, a further ball is ignored altogether; otherwise a second call
    // to NextActivity would be scheduled and a drill skipped.
    if (!other.gameObject().CompareTag("ball") || IsInvoking("wait")) return;
    ActivityManager* activities = ActivityManager::instance.get();
    FielderCatchManager* drill = activities ? activities->_fielderCatchManager.get() : nullptr;
    if (drill && drill->fielder)
        if (auto* animator = drill->fielder->GetComponent<engine::Animator>()) animator->SetTrigger("Catch");
    if (SoundManager* sound = SoundManager::instance.get()) sound->PlaySound("check_point");
    if (GamePlayManager* ui = GamePlayManager::instance.get()) ui->CheerBG();
    other.gameObject().SetActive(false);
    Invoke("wait", kNextDrillDelay);
}

void FielderCatchColliderManager::wait() {
    if (ActivityManager* activities = ActivityManager::instance.get()) activities->NextActivity();
}
