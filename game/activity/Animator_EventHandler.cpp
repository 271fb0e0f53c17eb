/*
 * One handler serves both moments of the throwing animation: 1 shows the held ball, and 0 hides it
 * and has MovingBarManager, reached through GamePlayManager, launch the drill's separate ball.
 */
#include "game/activity/Animator_EventHandler.h"

#include "game/activity/GamePlayManager.h"
#include "game/activity/MovingBarManager.h"

Animator_EventHandler::Animator_EventHandler() {
    Expose("Throw1", [this] { Throw(1); });
    Expose("Throw0", [this] { Throw(0); });
}

void Animator_EventHandler::Throw(int val) {
    if (val != 0) {
        if (ball) ball->SetActive(true);
        return;
    }
    if (ball) ball->SetActive(false);
    if (GamePlayManager* ui = GamePlayManager::instance.get())
        if (MovingBarManager* bar = ui->movingBarManager.get()) bar->ThroughBall();
}
