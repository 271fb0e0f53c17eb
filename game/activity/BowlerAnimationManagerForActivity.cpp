/*
 * Turns animation events of the bowler's run-up into a delivery. Ball shows the ball in his hand,
 * and Bowling or Bowling2 works out an impulse from the release point to the target and passes it
 * to Deliver, which swaps the held ball for a flying one.
 */
#include "game/activity/BowlerAnimationManagerForActivity.h"

#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/SoundManager.h"

BowlerAnimationManagerForActivity::BowlerAnimationManagerForActivity() {
    Expose("Bowling", &BowlerAnimationManagerForActivity::Bowling);
    Expose("Bowling2", &BowlerAnimationManagerForActivity::Bowling2);
    Expose("Ball", &BowlerAnimationManagerForActivity::Ball);
    Expose("TimeScale", &BowlerAnimationManagerForActivity::TimeScale);
}

// The vector is not normalised, so a farther target gets a stronger impulse. An offset of (2, 0,
// 10) becomes (0.5, 0, 10) after the side shift and (0.575, 0, 11.5) after scaling.
void BowlerAnimationManagerForActivity::Bowling() {
    if (!directionOfBall || !instantiatePosition) return;
    const engine::Vec3 d = directionOfBall->transform().position() - instantiatePosition->transform().position();
    Deliver(engine::Vec3(d.x - kSideOffset, d.y, d.z) * kBowlingScale);
}

void BowlerAnimationManagerForActivity::Bowling2() {
    if (!directionOfBall || !instantiatePosition) return;
    Deliver((directionOfBall->transform().position() - instantiatePosition->transform().position()) * kBowling2Scale);
}

// Needs instantiatePosition to be set, which both callers check. The hand is emptied and the sound
// played even when no ball could be made from the template.
void BowlerAnimationManagerForActivity::Deliver(const engine::Vec3& impulse) {
    engine::GameObject* ball = engine::Templates::Instantiate(
        world(), ballPrefab, instantiatePosition->transform().position(), engine::kIdentity);
    if (ball)
        if (auto* body = ball->GetComponent<engine::Rigidbody>()) body->AddForce(impulse, engine::ForceMode::Impulse);
    if (ballInHand) ballInHand->SetActive(false);
    if (SoundManager* sound = SoundManager::instance.get()) sound->PlaySound("bowler");
}

void BowlerAnimationManagerForActivity::Ball() {
    if (ballInHand) ballInHand->SetActive(true);
}

// Nothing in this class restarts time; whoever takes the player's aim has to set the scale back.
void BowlerAnimationManagerForActivity::TimeScale() {
    if (swipingTutorialImage) swipingTutorialImage->SetActive(true);
    engine::Time::SetTimeScale(0);
}
