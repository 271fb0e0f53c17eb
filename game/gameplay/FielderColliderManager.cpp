/*
 * Turns a ball's entry into a fielder's zone into a chase, a gather and the next delivery.
 * OnTriggerEnter stores the ball and raises a static flag; Chase closes in until Gather takes the
 * ball out of play, lowers the flag and emits ballFielded. Gather then schedules ResetBowlers,
 * which readies the next ball through GameManager. The flag is shared by all instances, so one
 * fielder's chase can be ended by another's gather.
 */
#include "game/gameplay/FielderColliderManager.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Trace.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/FollowCamera.h"
#include "game/core/CommentarySystem.h"
#include "game/core/Constants.h"
#include "game/core/MatchMode.h"
#include "game/core/ScreenIds.h"
#include "game/gameplay/FielderFigure.h"
#include "game/gameplay/FieldngManager.h"
#include "game/gameplay/GameManager.h"
#include "game/gameplay/MatchEvents.h"
#include "game/ui/MenuManager.h"
#include "game/ui/ScreenManager.h"

FielderColliderManager::FielderColliderManager() {
    Expose("ResetBowlers", &FielderColliderManager::ResetBowlers);
    Expose("Wait", &FielderColliderManager::Wait);
    Expose("CheckIsShowPopup", &FielderColliderManager::CheckIsShowPopup);
}

engine::Animator* FielderColliderManager::Model() const {
    return fielder ? fielder->GetComponent<engine::Animator>() : nullptr;
}

void FielderColliderManager::Start() {
    if (engine::Animator* model = Model()) {
        model->ResetTrigger("Run");
        model->ResetTrigger("Pick");
        model->ResetTrigger("Idle");
    }
}

void FielderColliderManager::OnTriggerEnter(engine::Collider& other) {
    // A ball over the rope is "Untagged" and no longer worth chasing.
    if (!other.gameObject().CompareTag("Ball")) return;
    // The flag alone does not move him: Chase also waits for isBallPlayed and needs a live target.
    Constants::isFielderRunning = true;
    target = other.gameObject();
    isRun = true;
    if (engine::Animator* model = Model()) {
        model->ResetTrigger("Idle");
        model->ResetTrigger("Pick");
        model->SetTrigger("Run");
    }
}

void FielderColliderManager::OnCollisionEnter(const engine::Collision& collision) {
    engine::GameObject* ball = collision.gameObject.get();
    if (!ball || !ball->CompareTag("Ball")) return;
    if (auto* body = ball->GetComponent<engine::Rigidbody>()) body->SetMass(kBallMassOnFielder);
}

void FielderColliderManager::Update() {
    // The same setting is tested the opposite way in FixedUpdate, so only one of the two moves him
    // and he does not run at double speed.
    if (!GameManager::PreciseTiming()) Chase();
}

void FielderColliderManager::FixedUpdate() {
    if (GameManager::PreciseTiming()) Chase();
}

void FielderColliderManager::Chase() {
    // Every chasing fielder tests the shared flag, so one gather stops them all.
    if (!Constants::isBallPlayed || !Constants::isFielderRunning) return;
    engine::GameObject* ball = target.get();
    if (!ball) return;
    engine::Transform& self = transform();
    const engine::Vec3 b = ball->transform().position();
    // Looking at the ball's x and z but at his own height keeps his forward direction level, so
    // the run neither climbs towards a ball in the air nor sinks to one on the ground.
    self.LookAt({b.x, self.position().y, b.z});
    // Scaled by the time step: at 5 m/s a step of 0.02 s moves him 0.1 m.
    self.SetPosition(self.position() + self.forward() * (Speed * engine::Time::deltaTime()));
    const auto* body = ball->GetComponent<engine::Rigidbody>();
    const float speed = body ? glm::length(body->velocity()) : 0.0f;
    // The distance includes height, unlike the run: a ball 0.6 m above his root is not gathered
    // even when he is right under it. A ball with no Rigidbody counts as speed 0, so distance
    // alone decides.
    if (glm::distance(self.position(), b) < kGatherDistance && speed < kGatherSpeed) Gather();
}

void FielderColliderManager::Gather() {
    // The ball is in his hands: it stops, and like a ball over the rope it is out of
    // play, so rolling on over the rope it cannot score again as a boundary.
    if (engine::GameObject* ball = target.get()) {
        if (engine::GameObject* model = fielder.get())
            if (auto* figure = model->GetComponent<FielderFigure>()) figure->Gather(*ball);
        // OnTriggerEnter tests this tag, so without it the ball cannot set another fielder
        // running.
        ball->SetTag("Untagged");
        if (auto* body = ball->GetComponent<engine::Rigidbody>()) {
            body->SetVelocity(engine::Vec3(0));
            body->SetAngularVelocity(engine::Vec3(0));
        }
    }
    isRun = false;
    Constants::isFielderRunning = false;
    if (FieldngManager* fielding = FieldngManager::instance.get()) fielding->ResetFieldersAnimation();
    if (CommentarySystem* commentary = CommentarySystem::instance.get())
        commentary->PlayCommentrySound("fielding" + std::to_string(GameManager::fielding));
    // Flips the commentary number for the next gather, whoever makes it: "fielding1" is followed
    // by "fielding2", and any value but 1 goes back to 1.
    GameManager::fielding = GameManager::fielding == 1 ? 2 : 1;
    if (engine::Animator* model = Model()) {
        model->ResetTrigger("Run");
        model->ResetTrigger("Idle");
        model->SetTrigger("Idle");
    }
    MatchEvents::ballFielded.Emit(gameObject().name());
    // Found by the name given to Expose in the constructor, so the two strings must stay the same.
    Invoke("ResetBowlers", kResetBowlersDelay);
}

// The checks run when the delay ends, not at the gather, so a result reached in those 0.3 s still
// stops the next ball.
void FielderColliderManager::ResetBowlers() {
    // A decided innings bowls no more.
    if (GameManager::InningsOver() || Constants::matchDecided) return;
    GameManager* game = GameManager::instance.get();
    if (!game) return;
    game->ResetBowler();
    if (game->ballFollowCamera)
        if (auto* follow = game->ballFollowCamera->GetComponent<engine::FollowCamera>()) follow->SetEnabled(true);
    game->PrepareNextDelivery();
}

void FielderColliderManager::Wait() {
    GameManager* game = GameManager::instance.get();
    if (!game || !game->ballFollowCamera) return;
    if (auto* follow = game->ballFollowCamera->GetComponent<engine::FollowCamera>()) follow->target = gameObject();
}

void FielderColliderManager::CheckIsShowPopup() {
    // From the fifth ball of a beat-your-best innings: the world rank or the challenges
    // popup, drawn at random, over a frozen match.
    if (Constants::ballNumber <= 4 || !IsMode(MatchMode::BeatYourBest)) return;
    const int screen = engine::Random::Range(ScreenId::kWorldRank, ScreenId::kChallengesPopup + 1);
    if (MenuManager* menu = MenuManager::instance.get())
        if (menu->_screenManager) menu->_screenManager->ShowPanel(screen);
    engine::Time::SetTimeScale(0);
}
