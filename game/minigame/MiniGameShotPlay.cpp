/*
 * Carries one delivery of the mini game from the bowler's run-up to the struck ball. The bowled
 * ball is spawned at the hand and pushed towards the tip; a strike then spawns a second ball,
 * drives it by the stored power and destroys the bowled one. A delayed call on the host leads from
 * the strike to the tracking of the flight. The steps share the two ball references, and the next
 * delivery has to be set up before it is bowled because that is where the tip is placed.
 */
#include "game/minigame/MiniGameShotPlay.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Templates.h"
#include "engine/core/Trace.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/Slider.h"
#include "game/core/Constants.h"
#include "game/core/SoundManager.h"
#include "game/minigame/BallManagerMiniGame.h"
#include "game/minigame/MiniGamePanel.h"
#include "game/minigame/MiniGameUpgradeShop.h"

using engine::GameObject;
using engine::Vec3;

namespace {

void Sound(std::string_view id) {
    if (SoundManager* sound = SoundManager::instance.get()) sound->PlaySound(id);
}

// Runs beside the flight without holding it up: a cheer after 0.25 s, the roar at 0.75 s, the end
// at 1 s. The range passed to the random pick has to stay in step with the three cheers listed.
engine::Sequence Crowd() {
    co_await engine::WaitForSeconds{0.25f};
    static const char* kCheers[] = {"perfect", "good", "crowd_clapping"};
    Sound(kCheers[engine::Random::Range(0, 3)]);
    co_await engine::WaitForSeconds{0.5f};
    Sound("crowd_six");
    co_await engine::WaitForSeconds{0.25f};
}

}  // namespace

MiniGameShotPlay::MiniGameShotPlay(engine::Component& host, MiniGamePanel& panel) : host_(host), panel_(panel) {}

engine::Animator* MiniGameShotPlay::BatsmanAnimator() const {
    return player ? player->GetComponent<engine::Animator>() : nullptr;
}

void MiniGameShotPlay::StartRunUp() {
    if (!bowler) return;
    if (auto* animator = bowler->GetComponent<engine::Animator>()) {
        // SetUpDelivery asks for Idle, and a request still pending could compete with the run-up,
        // so it is cleared first.
        animator->ResetTrigger("Idle");
        animator->SetTrigger("Bowl");
    }
}

void MiniGameShotPlay::Bowl() {
    if (!ballBowlPosition) return;
    GameObject* ball = engine::Templates::Instantiate(host_.world(), ballPrefabInBowlerHand,
                                                      ballBowlPosition->transform().position(), engine::kIdentity);
    if (!ball) return;
    ballClone = ball;
    if (auto* body = ball->GetComponent<engine::Rigidbody>()) {
        const Vec3 from = ball->transform().position();
        // With no tip the ball's own position stands in, so both sideways parts come to zero and
        // only the upward push is left.
        const Vec3 tip = tipPosition ? tipPosition->transform().position() : from;
        // The push grows with the distance to the tip but the lift does not: with p = 2 and a tip
        // 0.5 m across and 10 m along z, the impulse is (1, 1.62, 20).
        const float p = ballBowlPower;
        // As on the batting ground: p N s per metre towards the tip, a fixed 0.81 p N s up.
        body->AddForce({(tip.x - from.x) * p, p * 0.81f, (tip.z - from.z) * p}, engine::ForceMode::Impulse);
        body->AddTorque(ball->transform().up() * 100.0f, engine::ForceMode::Force);
    }
    Sound("bowler");
}

void MiniGameShotPlay::Swing() {
    if (engine::Animator* animator = BatsmanAnimator()) animator->SetTrigger("Shot");
}

void MiniGameShotPlay::ResetBatsman() {
    if (engine::Animator* animator = BatsmanAnimator()) animator->SetTrigger("Idle");
}

void MiniGameShotPlay::MoveBatsman() {
    // Only x follows the slider; the batsman keeps his height and his place along the pitch.
    if (!player || !panel_.battingSlider) return;
    Vec3 at = player->transform().position();
    at.x = panel_.battingSlider->value();
    player->transform().SetPosition(at);
}

void MiniGameShotPlay::Strike() {
    if (!ballPosition) return;
    GameObject* ball = engine::Templates::Instantiate(host_.world(), ballPrefab, ballPosition->transform().position(),
                                                      ballPosition->transform().rotation());
    if (!ball) return;
    // Stored before the delayed call is made, since TrackFlight finds the struck ball through this
    // reference.
    ballCloneAfterShot = ball;
    host_.Invoke("wait", kStrikeSettle);
    // A power stored below 0 (an old save) strikes nothing backwards.
    const int power = std::max(0, MiniGameUpgradeShop::StoredPower());
    // A stored 2300 gives fForce 2300 and uForce 328, which the push below turns into 1150 N
    // forward and 528 N up. Power 0 still lifts the ball with 200 N.
    fForce = static_cast<float>(power);
    uForce = static_cast<float>(power / 7);  // the lift: a seventh of the stored power, and 200 N more below
    panel_.ShowRaceBar(true);
    // The turn has to come before the force, whose forward direction is read from the ball's
    // rotation.
    ball->transform().SetEulerAngles({0, static_cast<float>(Constants::directionAngleForShot), 0});
    if (auto* body = ball->GetComponent<engine::Rigidbody>()) {
        const Vec3 force =
            ball->transform().forward() * (fForce * 0.5f) + ballPosition->transform().up() * (uForce + 200.0f);
        body->AddForce(force, engine::ForceMode::Force);
        // A hard spin about the ball's own sideways axis.
        body->AddRelativeTorque(engine::axis::Right * 9999.0f, engine::ForceMode::Force);
    }
    engine::Trace::Event(
        "mini", {{"op", "strike"}, {"value", static_cast<int>(fForce)}, {"angle", Constants::directionAngleForShot}});
    panel_.ShowFlight();
    Sound("hit_ball");
    panel_.FollowBall(*ball);
    host_.StartSequence(Crowd());
    // The bowled ball goes only once the struck one has taken its place; the early returns above
    // leave it in play.
    if (ballClone) host_.world().Destroy(*ballClone);
}

// Reached through the host's "wait" call, kStrikeSettle after the strike, so the bounce material
// is put on a ball already in flight. The first rival is shown even if the struck ball no longer
// exists.
void MiniGameShotPlay::TrackFlight() {
    if (ballCloneAfterShot) {
        if (auto* tracker = ballCloneAfterShot->GetComponent<BallManagerMiniGame>()) tracker->stopDistance = true;
        if (auto* collider = ballCloneAfterShot->GetComponent<engine::SphereCollider>())
            collider->SetSharedMaterial(ballPhysics);
    }
    panel_.ShowFirstRival();
}

void MiniGameShotPlay::SetUpDelivery() {
    panel_.ShowBetweenShots();
    if (bowler) {
        if (auto* animator = bowler->GetComponent<engine::Animator>()) {
            animator->SetEnabled(true);
            animator->SetTrigger("Idle");
            animator->ResetTrigger("Bowl");
        }
        bowler->transform().SetPosition(bowlerPos);
    }
    // The pitching target is drawn afresh for each delivery within the scene's bounds. It is set
    // as a local position, while Bowl reads the tip's world position, so moving the tip's parent
    // moves the whole pitching area.
    bowlingXPos = engine::Random::Range(xMinPos, xMaxPos);
    bowlingZPos = engine::Random::Range(zMinPos, zMaxPos);
    if (tipPosition) tipPosition->transform().SetLocalPosition({bowlingXPos, tipHeight, bowlingZPos});
    // Until this is set again, the swing event in PlayerAnimation_MiniGame strikes nothing, so a
    // hit zone reached in the last delivery can't count for this one.
    ballColliderMiniGame1 = false;
    panel_.ShowRaceBar(false);
    ResetBatsman();
    panel_.FollowRestPoint();
    panel_.HideStopFlag();
}

void MiniGameShotPlay::ClearBalls() {
    if (ballCloneAfterShot) host_.world().Destroy(*ballCloneAfterShot);
    if (ballClone) host_.world().Destroy(*ballClone);
}

void MiniGameShotPlay::MeasureTarget() {
    if (!distanceDetector || !player) return;
    // Measured along z alone and with its sign: a detector at z = 80 and a batsman at z = -5 give
    // 85, however far apart they stand sideways. With either of them missing, the former distance
    // stays.
    totalDistance = distanceDetector->transform().position().z - player->transform().position().z;
}

// This is the same material TrackFlight puts on the struck ball.
void MiniGameShotPlay::SetBounciness(float bounce) {
    if (ballPhysics) ballPhysics->SetBounciness(bounce);
}
