#include "app/BattingBot.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/Random.h"
#include "engine/core/Trace.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "game/gameplay/BallManager.h"
#include "game/gameplay/Constants.h"
#include "game/gameplay/DistanceDetector.h"
#include "game/gameplay/GameManager.h"
#include "game/modes/UIManager.h"

namespace app {
namespace {
constexpr double kFirstBallDelay = 0.5;   // scene up to the first run-up
constexpr float kRestSpeed = 0.3f;        // m/s: below this the ball is at rest
constexpr double kRestBeforeReset = 3.0;  // seconds at rest before the bowler is reset
constexpr double kGiveUpAfter = 25.0;     // a delivery that never ends is reset after this
constexpr double kQuitDelay = 0.5;
constexpr double kReviveDelay = 3.0;  // seconds between a wicket and the revive in a practice innings

// A standard normal draw from the game's random source.
float Normal() {
    const float u1 = std::max(engine::Random::Value(), 1e-6f);
    const float u2 = engine::Random::Value();
    return std::sqrt(-2.0f * std::log(u1)) * std::cos(6.2831853f * u2);
}

struct Band {
    float share;  // how often the bot picks it
    float stick;  // |x| + |y| that lands in it
};
constexpr Band kBands[] = {{0.45f, 1.0f}, {0.2f, 0.7f}, {0.15f, 0.5f}, {0.1f, 0.3f}, {0.1f, 0.1f}};
}  // namespace

void BattingBot::PlanBall() {
    swung_ = false;
    overCounted_ = false;
    restingSince_ = -1;
    // A badly read ball: the swing comes far too soon or far too late, as often one as
    // the other. Otherwise the ball moves about 0.35 m a physics step near the bat, so
    // the swing lands up to a step short of the distance picked: aim a little long of
    // the window's centre.
    const float misread = 0.5f * (1 - skill);
    if (engine::Random::Value() < misread)
        swingAt_ = engine::Random::Value() < 0.5f ? engine::Random::Range(3.5f, 5.5f) : engine::Random::Range(0.2f, 1.0f);
    else
        swingAt_ = 1.75f + (0.2f + 1.1f * (1 - skill)) * Normal();
    float r = engine::Random::Value();
    float stick = kBands[0].stick;
    for (const Band& band : kBands) {
        stick = band.stick;
        if (r < band.share) break;
        r -= band.share;
    }
    stickX_ = engine::Random::Range(-0.5f, 0.5f) * stick;
    stickY_ = stick - std::abs(stickX_);
}

void BattingBot::Aim() const {
    // What the batting joystick does every frame while it is held.
    if (auto* ui = world().FindObjectOfType<UIManager>()) ui->SetShotNumber(stickX_, stickY_);
    Constants::directionAngleForShot = static_cast<int>(stickX_ * (stickY_ < 0 ? -70.0f : 70.0f));
}

bool BattingBot::BallOver() const {
    engine::GameObject* ball = ball_.get();
    if (!ball || ball->pendingDestroy()) return true;
    if (ball->CompareTag("Untagged")) return true;  // over the rope
    if (auto* manager = ball->GetComponent<BallManager>(); manager && !manager->enabled()) return true;  // missed
    return false;
}

void BattingBot::ResetForNextBall() {
    GameManager* game = GameManager::instance.get();
    if (!game) return;
    // The steps of the bowler-reset button that exist so far.
    engine::Trace::Event("bowler_reset", {{"ball", Constants::ballNumber}});
    game->ResetBowler();
    game->ResetConstants();
    game->StartBowling();
    game->SwitchToMainCamera();
    game->DestroyCurrentBall();
}

// True when nothing more is to be bowled: the bot then quits (or, in a practice
// innings, takes the revive after a wicket a few seconds later).
bool BattingBot::EndOfInnings(double now) {
    if (ballsOver_ >= balls) {
        quitAt_ = now + kQuitDelay;
        return true;
    }
    if (!GameManager::InningsOver()) return false;
    GameManager* game = GameManager::instance.get();
    if (reviveAfterWicket && game && game->wicketDown)
        reviveAt_ = now + kReviveDelay;
    else
        quitAt_ = now + kQuitDelay;
    return true;
}

void BattingBot::LateUpdate() {
    GameManager* game = GameManager::instance.get();
    const double now = world().clock().time();
    if (quitAt_ >= 0) {
        if (now >= quitAt_) world().RequestQuit();
        return;
    }
    if (!game) return;
    if (reviveAt_ >= 0) {
        if (now < reviveAt_) return;
        reviveAt_ = -1;
        engine::Trace::Event("revive", {{"ball", Constants::ballNumber}});
        game->ResetBeatYourBest();  // puts the stumps back and bowls the next ball
        return;
    }
    if (!started_) {
        if (sceneSeenAt_ < 0) sceneSeenAt_ = now;
        if (now - sceneSeenAt_ < kFirstBallDelay) return;
        started_ = true;
        PlanBall();
        game->StartBowling();
        return;
    }

    if (Constants::ballNumber != ballSeen_) {
        ballSeen_ = Constants::ballNumber;
        ball_ = game->ballCloneToDestroy;
        deliveredAt_ = now;
        PlanBall();
    }
    if (ballSeen_ == 0) {
        Aim();
        return;
    }

    if (!swung_) {
        Aim();
        const DistanceDetector* detector = game->_distanceDetector.get();
        if (game->ballClone && Constants::isFindDistance && detector && detector->distance <= swingAt_) {
            swung_ = true;
            if (auto* ui = world().FindObjectOfType<UIManager>()) ui->ClickedShotButton();
        }
    }

    if (!overCounted_ && BallOver()) {
        overCounted_ = true;
        ++ballsOver_;
        EndOfInnings(now);
        return;
    }
    if (overCounted_) return;

    // A struck ball that stops in the field: nothing else will end this delivery.
    engine::GameObject* ball = ball_.get();
    auto* body = ball ? ball->GetComponent<engine::Rigidbody>() : nullptr;
    const bool resting = body && Constants::isBallPlayed && glm::length(body->velocity()) < kRestSpeed;
    if (resting && restingSince_ < 0) restingSince_ = now;
    if (!resting) restingSince_ = -1;
    const bool rested = restingSince_ >= 0 && now - restingSince_ >= kRestBeforeReset;
    if (rested || now - deliveredAt_ >= kGiveUpAfter) {
        overCounted_ = true;
        ++ballsOver_;
        if (EndOfInnings(now)) return;
        ResetForNextBall();
    }
}

}  // namespace app
