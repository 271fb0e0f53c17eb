/*
 * Receives animation events under their exposed names and forwards them to the mini-game
 * controller, if there is one. The held ball is hidden at the release and stays hidden until
 * ResetBowler shows it.
 */
#include "game/minigame/PlayerAnimation_MiniGame.h"

#include "game/minigame/MiniGame1Manager.h"

PlayerAnimation_MiniGame::PlayerAnimation_MiniGame() {
    Expose("Shot", &PlayerAnimation_MiniGame::Shot);
    Expose("wait", &PlayerAnimation_MiniGame::wait);
    Expose("ResetBatsman", &PlayerAnimation_MiniGame::ResetBatsman);
    Expose("Bowl", &PlayerAnimation_MiniGame::Bowl);
    Expose("ResetBowler", &PlayerAnimation_MiniGame::ResetBowler);
}

void PlayerAnimation_MiniGame::Shot() {
    MiniGame1Manager* game = MiniGame1Manager::instance.get();
    // SetUpDelivery clears this flag for each delivery, so a swing that comes too early strikes
    // nothing.
    if (game && game->shot.ballColliderMiniGame1) game->Shot();
}

void PlayerAnimation_MiniGame::wait() {
    if (MiniGame1Manager* game = MiniGame1Manager::instance.get()) game->Shot();
}

void PlayerAnimation_MiniGame::ResetBatsman() {
    if (MiniGame1Manager* game = MiniGame1Manager::instance.get()) game->ResetBatsman();
}

void PlayerAnimation_MiniGame::Bowl() {
    if (ballInHand) ballInHand->SetActive(false);
    if (MiniGame1Manager* game = MiniGame1Manager::instance.get()) game->Bowling();
}

void PlayerAnimation_MiniGame::ResetBowler() {
    if (ballInHand) ballInHand->SetActive(true);
}
