/*
 * Moves the visible ball in and out of the bowler's hand around each delivery: Bowling has
 * GameManager bowl and hides the held ball, and ball returns the bowler to his stored mark and
 * shows it again. Each return also schedules ad, which checks whether an over is complete.
 */
#include "game/gameplay/BowlerAnimationManager.h"

#include "game/core/Constants.h"
#include "game/core/Innings.h"
#include "game/core/ScreenIds.h"
#include "game/gameplay/GameManager.h"
#include "game/gameplay/PlayerAnimationManager.h"
#include "game/ui/MenuManager.h"
#include "game/ui/ScreenManager.h"

BowlerAnimationManager::BowlerAnimationManager() {
    Expose("Bowling", &BowlerAnimationManager::Bowling);
    Expose("ball", &BowlerAnimationManager::ball);
    Expose("Reset", &BowlerAnimationManager::Reset);
    Expose("ad", &BowlerAnimationManager::ad);
}

void BowlerAnimationManager::Bowling() {
    if (GameManager* game = GameManager::instance.get()) game->BallBowling();
    if (ballInHand) ballInHand->SetActive(false);
}

void BowlerAnimationManager::ball() {
    if (GameManager* game = GameManager::instance.get())
        if (game->_playerAnimationManager) game->_playerAnimationManager->Reset();
    transform().SetPosition(bowlerPosition);
    transform().SetEulerAngles(bowlerRotation);
    if (ballInHand) ballInHand->SetActive(true);
    // Dropping a pending call first means two quick returns leave a single check, one second after
    // the later one.
    CancelInvoke("ad");
    Invoke("ad", 1);  // a second after the bowler is back at his mark
}

void BowlerAnimationManager::Reset() {
    if (auto* animator = gameObject().GetComponent<engine::Animator>()) animator->SetTrigger("Idle");
}

void BowlerAnimationManager::ad() {
    // Six deliveries make an over: the over-completed popup, when the remote switch is on.
    if (Constants::ballCountForOverAd == 6 && Constants::isOverAdJson) {
        // The count restarts even if there is no menu or screen manager to show the popup.
        RestartOverCount();
        Constants::gameOverAd = false;
        if (MenuManager* menu = MenuManager::instance.get())
            if (menu->_screenManager) menu->_screenManager->ShowPanel(ScreenId::kOverCompletedPopup);
    }
}
