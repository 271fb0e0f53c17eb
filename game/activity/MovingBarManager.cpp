/*
 * Turns one tap on a moving bar into a thrown ball. Enabling the object starts the bar and hides
 * the ball; the tap stops the bar and triggers the throw animation, and ThroughBall then shows,
 * turns and pushes the ball. The bar's reading passes between those two steps in movingBarvalue,
 * so the tap has to come before ThroughBall. A delayed call to wait finishes the throw by changing
 * cameras.
 */
#include "game/activity/MovingBarManager.h"

#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/FollowCamera.h"
#include "game/activity/TimingBar.h"
#include "game/core/ReducedMotion.h"

MovingBarManager::MovingBarManager() {
    Expose("TapButtonPressed", &MovingBarManager::TapButtonPressed);
    Expose("ThroughBall", &MovingBarManager::ThroughBall);
    Expose("wait", &MovingBarManager::wait);
}

void MovingBarManager::OnEnable() {
    timing_bar::Start(movingBar.get());
    if (ball) ball->SetActive(false);
}

void MovingBarManager::TapButtonPressed() {
    // One throw a drill: a second tap would push the ball again in mid-air.
    if (tapped_) return;
    tapped_ = true;
    movingBarvalue = timing_bar::Stop(movingBar.get(), movingPin.get());
    if (fielder)
        if (auto* animator = fielder->GetComponent<engine::Animator>()) animator->SetTrigger("Throw");
}

void MovingBarManager::ThroughBall() {
    Invoke("wait", kCameraDelay);
    engine::Time::SetTimeScale(reduced_motion::On() ? 1.0f : kSlowMotion);
    // The camera change is already scheduled and the time scale already set, so both happen even
    // without a ball.
    if (!ball) return;
    ball->SetActive(true);
    const engine::Quat q = ball->transform().rotation();
    engine::Vec3 euler{q.x, q.y, q.z};
    switch (ZoneOf(movingBarvalue)) {
        case BarZone::A:
            euler += engine::Vec3(2, 3, 0);
            break;
        case BarZone::B:
            euler += engine::Vec3(3, 0, 0);
            break;
        case BarZone::C:
            euler += engine::Vec3(6, 0, 0);
            break;
    }
    ball->transform().SetEulerAngles(euler);
    if (auto* body = ball->GetComponent<engine::Rigidbody>())
        body->AddRelativeForce(ball->transform().forward() * kThrowForce, engine::ForceMode::Force);
}

void MovingBarManager::wait() {
    if (camera)
        if (auto* follow = camera->GetComponent<engine::FollowCamera>()) follow->target = ball;
    // Switched on before the first camera goes off, so at no point are both inactive.
    if (camera2) camera2->SetActive(true);
    if (camera) camera->SetActive(false);
}
