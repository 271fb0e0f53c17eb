/*
 * Follows one ball from its creation to the verdict on the shot. Awake draws the opponents'
 * factors and counts the shot; Track then runs from Update or FixedUpdate while `stopDistance` is
 * true, and schedules one of wait, Restart or LevelFailed. The strike count, the target and the
 * grounded and completed flags live in MiniGame1Manager's `shot`, outside the ball. The opponents'
 * race is for show: the verdict rests on distance, ground contact and speed.
 */
#include "game/minigame/BallManagerMiniGame.h"

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Trace.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/FollowCamera.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "game/core/Constants.h"
#include "game/core/PrefKeys.h"
#include "game/gameplay/GameManager.h"
#include "game/minigame/MiniGame1Manager.h"
#include "game/minigame/MiniGameLevelManager.h"

using engine::Random;

namespace {

// A height at or past the top is skipped, not clamped, so the marker stays at its last place below
// the top. The check is on the unscaled height; `scale` applies only to the placing.
void Raise(const engine::Ref<engine::GameObject>& marker, float height, float scale) {
    if (!marker || height >= BallManagerMiniGame::kProgressTop) return;
    if (auto* rect = marker->GetComponent<engine::UiRect>())
        rect->SetAnchoredPosition({rect->anchoredPosition().x, height * scale});
}

void Report(const char* op, double value) { engine::Trace::Event("mini", {{"op", op}, {"value", value}}); }

}  // namespace

BallManagerMiniGame::BallManagerMiniGame() {
    Expose("Restart", &BallManagerMiniGame::Restart);
    Expose("LevelFailed", &BallManagerMiniGame::LevelFailed);
    Expose("wait", &BallManagerMiniGame::wait);
}

void BallManagerMiniGame::Awake() { CheckOpponentToWin(); }

void BallManagerMiniGame::CheckOpponentToWin() {
    MiniGame1Manager* game = MiniGame1Manager::instance.get();
    if (!game) return;
    // The count before this shot is added: 0 to 2 for the first three balls, 3 for the fourth.
    const int n = game->shot.levelFailedCount;
    const float v = Random::Range(0.0f, 1.0f);
    // Track divides the player's progress by these factors, so above 1 an opponent trails and
    // below 1 it leads. At a progress of 400, a factor of 2 puts the marker at 200 and 0.8 puts it
    // at 500.
    if (n < kStrikesPerVisit - 1) {
        if (v < 0.5f) {
            tempOpponentVal = Random::Range(1.9f, 2.7f);
            tempOpponent2Val = Random::Range(2.1f, 2.5f);
        } else {
            tempOpponent2Val = Random::Range(2.2f, 2.8f);
            tempOpponentVal = Random::Range(1.99f, 2.4f);
        }
    } else if (Constants::GetPref(PrefKeys::PowerManager) < game->shot.requiredForceInthislevel) {
        tempOpponentVal = Random::Range(0.7f, 0.8f);
        tempOpponent2Val = Random::Range(0.7f, 0.8f);
    } else {
        const float r = Random::Range(1.3f, 2.7f);
        tempOpponentVal = v < 0.5f ? r : r / 0.9f;
        tempOpponent2Val = v < 0.5f ? r / 0.9f : r;
    }
    // A smaller factor is a faster marker, so the third opponent runs ahead of the second.
    tempOpponent3Val = tempOpponent2Val - 0.2f;
    // Raised after the draw, so Track sees 1 to 4 with the present shot included.
    game->shot.levelFailedCount += 1;
}

void BallManagerMiniGame::Update() {
    // The two callbacks test opposite settings, so a shot is not tracked by both at once.
    if (stopDistance && !GameManager::PreciseTiming()) Track();
}

void BallManagerMiniGame::FixedUpdate() {
    if (stopDistance && GameManager::PreciseTiming()) Track();
}

void BallManagerMiniGame::Track() {
    MiniGame1Manager* game = MiniGame1Manager::instance.get();
    if (!game) return;
    MiniGameShotPlay& shot = game->shot;
    MiniGamePanel& panel = game->panel;
    const engine::Vec3 from =
        shot.startDistancePosition ? shot.startDistancePosition->transform().position() : engine::Vec3(0);
    // A straight line that includes height, measured from the world origin if no start object is
    // set.
    distance = glm::length(transform().position() - from);
    // Whole metres feed the text and the markers, while the winning test below uses the exact
    // `distance`.
    shot.distance = static_cast<float>(static_cast<int>(distance));
    if (panel.distanceText) panel.distanceText->text = std::to_string(static_cast<int>(shot.distance)) + " m";

    // The target is measured a moment after the screen shows; until then there is no race to run.
    if (shot.totalDistance > 0) {
        // Scales the share of the target to the 800-high bar: 60 m of 120 m gives 0.5 * 100 * 8 =
        // 400.
        const float progress = shot.distance / shot.totalDistance * 100 * 8;
        Raise(panel.player1, progress, panel.markerScale);
        Raise(panel.player2, progress / tempOpponentVal, panel.markerScale);
        Raise(panel.player3, progress / tempOpponent2Val, panel.markerScale);
        Raise(panel.player4, progress / tempOpponent3Val, panel.markerScale);
        if (distance >= shot.totalDistance && shot.isGrounded) {
            // Ends the tracking, so the won step is scheduled once.
            stopDistance = false;
            wonScheduled_ = true;
            Report("distance", shot.distance);
            Invoke("wait", kWonDelay);
        }
    }
    // A ball that stops as it passes the target has already won: no restart after that.
    if (wonScheduled_) return;
    auto* body = gameObject().GetComponent<engine::Rigidbody>();
    // This check also runs while the target is still unmeasured. A ball without a body is never
    // judged to be at rest.
    if (!body || glm::length(body->velocity()) >= kRestSpeed || shot.isLevelCompleted) return;
    // Holds the ball where it stopped, so the flag placed next to it stays right during the delay.
    body->SetKinematic(true);
    const int n = shot.levelFailedCount;
    SetFlag();
    Report("distance", shot.distance);
    // Counts 1 to 3 lead to another delivery; the fourth ball ends the visit.
    Invoke(n < kStrikesPerVisit ? "Restart" : "LevelFailed", kEndDelay);
    stopDistance = false;
}

void BallManagerMiniGame::SetFlag() {
    MiniGame1Manager* game = MiniGame1Manager::instance.get();
    if (!game) return;
    if (game->panel.mainCamera) game->panel.mainCamera->followDistance = MiniGamePanel::kFlagOrbit;
    if (game->panel.distanceFlag) {
        game->panel.distanceFlag->transform().SetPosition(transform().position() + engine::Vec3(-0.5f, -0.35f, 0));
        game->panel.distanceFlag->SetActive(true);
    }
    if (game->panel.distanceText3D) game->panel.distanceText3D->SetActive(true);
}

void BallManagerMiniGame::Restart() {
    if (MiniGame1Manager* game = MiniGame1Manager::instance.get()) game->Restart();
}

void BallManagerMiniGame::LevelFailed() {
    MiniGame1Manager* game = MiniGame1Manager::instance.get();
    if (!game) return;
    Report("failed", Constants::GetPref(PrefKeys::MiniGame1LevelManager));
    game->LevelFailed();
    if (game->panel.levelFailedPopup) game->panel.levelFailedPopup->SetActive(true);
}

void BallManagerMiniGame::wait() {
    MiniGame1Manager* game = MiniGame1Manager::instance.get();
    if (!game) return;
    game->LevelComplete();
    // Keeps Track from judging a ball at rest once the level is won.
    game->shot.isLevelCompleted = true;
    const int level = Constants::GetPref(PrefKeys::MiniGame1LevelManager);
    const int last = MiniGameLevelManager::kLevelCount - 1;
    // Moves to the next level but not past the last: with ten levels, 8 becomes 9 and 9 stays 9.
    Constants::SetPrefs(PrefKeys::MiniGame1LevelManager, level > last - 1 ? last : level + 1);
    Report("won", level);
}

// Track needs this flag for a win, so a ball still in its first flight past the target has not won
// yet.
void BallManagerMiniGame::OnCollisionEnter(const engine::Collision& collision) {
    if (!collision.gameObject || !collision.gameObject->CompareTag("Ground")) return;
    if (MiniGame1Manager* game = MiniGame1Manager::instance.get()) game->shot.isGrounded = true;
}
