#include "game/gameplay/BroadcastCameras.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "game/core/Constants.h"
#include "game/core/ReducedMotion.h"
#include "game/gameplay/GameManager.h"

namespace {

using engine::Vec3;

constexpr Vec3 kBehindBowler{0.8f, 2.6f, 7.5f};  // from the running bowler
constexpr float kSideOnDistance = 9.0f;          // metres square of the batsman
constexpr float kSideOnHeight = 1.4f;
constexpr float kSideOnFollow = 0.3f;  // how far from the batsman towards the ball it looks
// The high view rides above and behind the ball, looking down on its flight.
constexpr float kHighAbove = 11.0f;        // metres above the ball
constexpr float kHighLowest = 16.0f;       // metres above the field at the least
constexpr float kHighBack = 13.0f;         // metres back along its flight
constexpr float kHighFieldOfView = 26.0f;  // degrees: closer in on the small ball
constexpr float kFieldOfView = 42.0f;      // the other views

}  // namespace

BroadcastView BroadcastCameras::Choose(const Moment& m, BroadcastView current) const {
    if (!m.ballStruck)
        return m.bowlerRunningIn && m.bowlerZ > cutBackZ ? BroadcastView::BehindBowler : BroadcastView::Match;
    if (m.sinceShot < sideOnSeconds) return BroadcastView::SideOn;
    const float out = glm::length(Vec3(m.ball.x, 0, m.ball.z));
    if (out > ropeRadius) return BroadcastView::Match;
    if (m.ball.y > highFrom || (current == BroadcastView::High && m.ball.y > highUntil)) return BroadcastView::High;
    return BroadcastView::Match;
}

void BroadcastCameras::LateUpdate() {
    const float dt = world().clock().deltaTime();
    Moment m;
    if (bowler) {
        const float z = bowler->transform().position().z;
        if (dt > 0) runningIn_ = z < lastBowlerZ_ - 1e-3f;  // the bowler runs in towards -z
        lastBowlerZ_ = z;
        m.bowlerZ = z;
        m.bowlerRunningIn = runningIn_;
    }
    GameManager* game = GameManager::instance.get();
    engine::GameObject* ball = game ? game->ballCloneToDestroy.get() : nullptr;
    if (ball && ball->pendingDestroy()) ball = nullptr;
    m.ballStruck = ball && Constants::isBallPlayed;
    const double now = world().clock().time();
    if (m.ballStruck) {
        if (!shotAt_) {
            shotAt_ = now;
            contact_ = ball->transform().position();
        }
        m.sinceShot = now - *shotAt_;
        m.ball = ball->transform().position();
    } else {
        shotAt_.reset();
    }
    // Reduced motion keeps the one batting camera: no cuts.
    view_ = reduced_motion::On() ? BroadcastView::Match : Choose(m, view_);
    Frame(view_, m.ball);
}

void BroadcastCameras::Frame(BroadcastView view, const Vec3& ball) {
    if (!camera) return;
    if (view == BroadcastView::Match) {
        if (camera->activeSelf()) camera->SetActive(false);
        return;
    }
    if (!camera->activeSelf()) camera->SetActive(true);
    Vec3 eye{0}, look{0};
    switch (view) {
        case BroadcastView::BehindBowler: {
            const Vec3 b = bowler ? bowler->transform().position() : Vec3(0, 0, cutBackZ);
            eye = b + kBehindBowler;
            look = batsman + Vec3(0, 0.8f, 0);
            break;
        }
        case BroadcastView::SideOn:
            eye = batsman + Vec3(-kSideOnDistance, kSideOnHeight, 1.0f);
            // The batsman stays in the picture as the struck ball leaves him.
            look = glm::mix(batsman + Vec3(0, 1.0f, 0), ball, kSideOnFollow);
            break;
        case BroadcastView::High: {
            Vec3 away = Vec3(ball.x - contact_.x, 0, ball.z - contact_.z);
            const float len = glm::length(away);
            away = len > 1e-3f ? away / len : Vec3(0, 0, 1);
            eye = ball - away * kHighBack;
            eye.y = std::max(ball.y + kHighAbove, kHighLowest);
            look = ball;
            break;
        }
        case BroadcastView::Match:
            break;
    }
    if (auto* lens = camera->GetComponent<engine::Camera>())
        lens->fieldOfView = view == BroadcastView::High ? kHighFieldOfView : kFieldOfView;
    engine::Transform& t = camera->transform();
    t.SetPosition(eye);
    if (glm::length(look - eye) > 1e-4f) t.SetRotation(engine::LookRotation(look - eye));
}
