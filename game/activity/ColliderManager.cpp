/*
 * Decides drills by the tag of what its object touches. The finish line, a picked-up ball or a
 * broken wicket praises the player and schedules NextActivity, leaving time for the banner and
 * animation; a stop zone or a cone warns and asks GamePlayManager for a restart. Coins pay out
 * without ending the drill.
 */
#include "game/activity/ColliderManager.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/SphereCollider.h"
#include "game/activity/ActivityManager.h"
#include "game/activity/GamePlayManager.h"
#include "game/core/Constants.h"
#include "game/core/PrefKeys.h"
#include "game/core/SoundManager.h"
#include "game/economy/Coins.h"
#include "game/modes/UIManager.h"
#include "game/ui/MenuManager.h"

namespace {
void Sound(const char* id) {
    if (SoundManager* sound = SoundManager::instance.get()) sound->PlaySound(id);
}
GamePlayManager* Interface() { return GamePlayManager::instance.get(); }
void HideJoystick() {
    if (GamePlayManager* ui = Interface())
        if (ui->joystick) ui->joystick->SetActive(false);
}
void DisableBox(engine::GameObject& object) {
    if (auto* box = object.GetComponent<engine::BoxCollider>()) box->SetEnabled(false);
}
}  // namespace

// The delayed calls below find NextActivity by this exposed name, so the strings passed to Invoke
// must match it.
ColliderManager::ColliderManager() { Expose("NextActivity", &ColliderManager::NextActivity); }

void ColliderManager::NextActivity() {
    if (ActivityManager* activities = ActivityManager::instance.get()) activities->NextActivity();
}

void ColliderManager::OnTriggerEnter(engine::Collider& other) {
    engine::GameObject& zone = other.gameObject();
    GamePlayManager* ui = Interface();
    if (zone.CompareTag("FinishLine")) {
        Sound("check_point");
        // The zone's box and object are switched off at once, so the line cannot be crossed again
        // during the four seconds before the next drill.
        DisableBox(zone);
        zone.SetActive(false);
        HideJoystick();
        if (ui) ui->CheerBG();
        Invoke("NextActivity", kFinishDelay);
    } else if (zone.CompareTag("PickBall")) {
        if (ui) ui->CheerBG();
        DisableBox(zone);
        HideJoystick();
        if (ui && ui->joystickPlayer)
            if (auto* animator = ui->joystickPlayer->GetComponentInChildren<engine::Animator>())
                animator->SetTrigger("Pickup");
        // Any advance still pending is replaced, so two contacts never skip a drill. A second
        // pick-up one second after the first moves the change from 2.1 to 3.1 seconds.
        CancelInvoke("NextActivity");
        Invoke("NextActivity", kPickUpDelay);
    } else if (zone.CompareTag("STOP")) {
        // Repeated contact is harmless to the count: RestartGame ignores calls while a reload is
        // pending.
        if (ui) {
            ui->WarnBG("YOU JUST MISSED, LETS DO IT AGAIN");
            ui->RestartGame();
        }
    }
}

void ColliderManager::OnCollisionEnter(const engine::Collision& collision) {
    engine::GameObject* other = collision.gameObject.get();
    if (!other) return;
    GamePlayManager* ui = Interface();
    // A ball may hit several stumps in a row; oneTime lets the first hit alone count. The sphere
    // collider is then disabled, so the ball passes through whatever it meets next.
    if (other->CompareTag("Wicket") && oneTime) {
        Sound("wicket_break");
        oneTime = false;
        if (ui) ui->CheerBG();
        if (auto* sphere = gameObject().GetComponent<engine::SphereCollider>()) sphere->SetEnabled(false);
        Invoke("NextActivity", kWicketDelay);
    } else if (other->CompareTag("Cones")) {
        if (ui) {
            ui->WarnBG("DON'T COLLIDE WITH CONE");
            ui->RestartGame();
        }
    } else if (other->CompareTag("Coins")) {
        Sound("coins");
        // Hiding the coin keeps it from being collected twice.
        other->SetActive(false);
        if (ui && ui->coinsAdding) ui->coinsAdding->SetActive(true);
        Coins::Credit(1, "activity_coin");  // refreshes the coin labels
    }
}
