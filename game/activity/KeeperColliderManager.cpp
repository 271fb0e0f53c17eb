/*
 * Completes the keeping drill when a delivered ball reaches the keeper. The batsman's swing and
 * the keeper's catch are triggered together with the sound and the praise, the ball is hidden, and
 * wait asks ActivityManager for the next drill 1.5 seconds later.
 */
#include "game/activity/KeeperColliderManager.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/activity/ActivityManager.h"
#include "game/activity/GamePlayManager.h"
#include "game/activity/KeeperCatchManager.h"
#include "game/core/SoundManager.h"

namespace {
void Trigger(engine::GameObject* object, const char* name) {
    if (object)
        if (auto* animator = object->GetComponent<engine::Animator>()) animator->SetTrigger(name);
}
}  // namespace

KeeperColliderManager::KeeperColliderManager() { Expose("wait", &KeeperColliderManager::wait); }

void KeeperColliderManager::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().CompareTag("ball")) return;
    ActivityManager* activities = ActivityManager::instance.get();
    // The drill link is needed for the two animations alone; without it the sound, the praise and
    // the delayed advance still follow.
    KeeperCatchManager* drill = activities ? activities->_keeperCatchManager.get() : nullptr;
    if (drill) Trigger(drill->batsman.get(), "Bat");
    if (SoundManager* sound = SoundManager::instance.get()) sound->PlaySound("bat_swipe");
    if (drill) Trigger(drill->keeper.get(), "KeeperCatch");
    if (GamePlayManager* ui = GamePlayManager::instance.get()) ui->CheerBG();
    other.gameObject().SetActive(false);
    Invoke("wait", kNextDrillDelay);
}

void KeeperColliderManager::wait() {
    if (ActivityManager* activities = ActivityManager::instance.get()) activities->NextActivity();
}
